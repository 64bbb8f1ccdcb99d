#pragma once
// The ICNS writer: one Apple icon file holding several images.
#include "UtilsIcnsElements.h"
#include "UtilsPng.h"

#include <wx/image.h>
#include <wx/string.h>

#include <vector>

// Writes the elements MakeIcnsElements makes of `images` into one ICNS file at `path`: "icns"
// and the file's length, then per element its type code, its length (payload + 8) and its
// payload; lengths big-endian. `encodePng` makes the PNG elements. The file appears whole or
// not at all (SafeFileWriter). False, writing nothing, when no image gives an element, an
// image is invalid, a PNG or an encoding cannot be made, the file would pass the format's
// 32-bit length, or any write fails; WriteIcns says which.
bool SaveICNS(const std::vector<wxImage>& images, const wxString& path, const IcnsPngEncoder& encodePng = EncodePng);
// SaveICNS with the reason of a failure: the images, or what the file writer reports.
Result<> WriteIcns(const std::vector<wxImage>& images, const wxString& path,
                   const IcnsPngEncoder& encodePng = EncodePng);
