#pragma once
// The reasons the export writers give when the image itself is at fault, worded once so that
// every format says it the same way; what goes wrong with the file comes from SafeFileWriter.
#include "Result.h"

#include <wx/string.h>

// An image without pixels (never made, or a scale that failed).
Failure InvalidImageFailure();
// An image the format (`format`: "BMP", "PNG", "ICO", "ICNS") cannot hold: too large for its
// size fields or its encoder.
Failure ImageTooLargeFailure(const wxString& format);
