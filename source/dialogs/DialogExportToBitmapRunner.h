#pragma once
// The main window's multiple-bitmap export as a function of the window its dialog belongs to
// (the canvas) and the open document: the settings read from the configuration, the dialog,
// the settings written back after OK, the export under a busy window that shows how much is
// done, then one message naming
// everything that failed, or "Export Successful" when every file was written.
#include <functional>

class qbSvgDocument;
class wxWindow;

void runExportMultipleBitmaps(wxWindow* parent, qbSvgDocument* document);

// Called while the busy window is up, just before the files are written; for the tests, which
// look for the window there. Empty by default.
extern std::function<void()> gWhileExportBusy;
// Called each time the busy window has shown a new part done; for the tests. Empty by default.
extern std::function<void()> gWhileExportProgress;
