#pragma once
// The BMP writer: an image as a Windows bitmap file, or as the bitmap part of one ICO entry.
#include "Result.h"
#include "UtilsFlatten.h"

#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

class SafeFileWriter;

// Writes `image` in one of these flavours, all little-endian, rows bottom-up:
// - an image with alpha: 32 bits (blue, green, red, alpha) under the 14-byte file header and
//   the 40-byte BITMAPINFOHEADER, four zero bytes where alpha is 0; or, with `headerV4`,
//   under the 108-byte BITMAPV4HEADER with bit-field masks, colour kept under alpha 0;
// - an image without alpha: 24 bits (blue, green, red), rows padded with zeros to 4 bytes;
// - with `icoEntry`: no file header, the 40-byte header with twice the height and no
//   resolution, 32-bit rows as above, then the AND mask (a set bit where alpha is 0, rows
//   bottom-up, each padded to 4 bytes). `headerV4` is ignored.
// `resolutionPpi` is in pixels per inch, 0 meaning gDefaultSaveBitmapPPI, stored as
// ppi * 3937 / 100 pixels per metre.
// With `file` null the result goes to `path` through a SafeFileWriter (whole or not at all);
// otherwise `path` is ignored and the bytes go to `file` at its position, which it keeps open.
// False when the image is invalid, an ICO entry has no alpha, the resolution is negative or
// too large, the data would pass the format's 32-bit size fields, or a write fails; WriteBmp
// says which.
bool SaveAsBmp(const wxImage& image, const wxString& path, int resolutionPpi, bool headerV4, SafeFileWriter* file,
               bool icoEntry);
// SaveAsBmp with the reason of a failure: the image, or what the file writer reports.
Result<> WriteBmp(const wxImage& image, const wxString& path, int resolutionPpi, bool headerV4, SafeFileWriter* file,
                  bool icoEntry);

// The whole BMP file WriteBmp would write to a path for `image`, made in `out` (replacing what it
// held) for one write of its own; the reasons of WriteBmp for the image and the resolution.
Result<> EncodeBmp(const wxImage& image, int resolutionPpi, bool headerV4, std::vector<unsigned char>& out);

// The 24-bit file EncodeBmp makes of `image` flattened by `flatten` (an image without alpha as
// it is), written straight from the image's pixels without a flattened copy of them.
Result<> EncodeFlatBmp(const wxImage& image, const PixelFlattening& flatten, int resolutionPpi,
                       std::vector<unsigned char>& out);

// Bytes of the ICO-entry flavour for a `width` x `height` image: header, colour rows and mask.
// 0 when that would not fit the format's 32-bit size fields.
uint32_t BmpIcoEntrySize(int width, int height);
