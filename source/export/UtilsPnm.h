#pragma once
// The PNM writer: an image as a binary PPM (magic P6), the flat format of the single-bitmap
// export.
#include <wx/image.h>

#include <vector>

// `image` as one PPM file in `out` (replacing what it held): "P6\n", the width and the height in
// decimal separated by a blank, "\n255\r", then red, green and blue of every pixel, rows from
// the top, no padding. Alpha is not written (flatten first). False, with `out` empty, for an
// invalid image.
bool EncodePnm(const wxImage& image, std::vector<unsigned char>& out);
