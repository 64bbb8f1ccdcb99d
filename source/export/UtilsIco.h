#pragma once
// The ICO writer: one Windows icon file holding several images.
#include "Result.h"
#include "UtilsPng.h"

#include <wx/image.h>
#include <wx/string.h>

#include <vector>

// Writes `images` in their order into one ICO file at `path` (little-endian): the 6-byte
// ICONDIR, one 16-byte entry per image (32 bits, size and offset of its data), then the data:
// images narrower than 256 pixels as BMP ICO entries (SaveAsBmp with icoEntry), the others as
// PNG streams (made by `encodePng`), their width and height bytes 0. An image without alpha is written as opaque.
// The file appears whole or not at all (SafeFileWriter). False for no images, more than the
// format's 65535, an invalid image, or when any entry or write fails; WriteIco says which.
bool SaveICO(const std::vector<wxImage>& images, const wxString& path, const PngEncoder& encodePng = EncodePng);
// SaveICO with the reason of a failure: the images, or what the file writer reports.
Result<> WriteIco(const std::vector<wxImage>& images, const wxString& path, const PngEncoder& encodePng = EncodePng);
