#pragma once
// The PNG writer, over zlib. Streams are built in memory, so no temporary file is involved and
// a failure leaves nothing behind.
#include "Result.h"

#include <wx/image.h>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <vector>

class SafeFileWriter;

// `image` as one complete PNG stream in `out` (replacing what it held): 8 bits per channel,
// RGBA when the image has alpha (colour under alpha 0 kept), RGB otherwise. Images up to
// 256 x 256 pixels are compressed as small as the encoder can, larger ones for speed. The
// bytes depend on the image alone. False, with `out` empty, for an invalid image, one too
// large for the encoder, or when encoding fails.
bool EncodePng(const wxImage& image, std::vector<unsigned char>& out);

// Makes one complete PNG stream of an image, as EncodePng does; a caller that has the stream
// already (an export sharing it between files) hands its own.
using PngEncoder = std::function<bool(const wxImage& image, std::vector<unsigned char>& out)>;

// With `file` null, writes the PNG to `path` through a SafeFileWriter (whole or not at all).
// Otherwise `path` is ignored and the stream is appended at `file`'s position; `bytesWritten`,
// when not null, is set to 0 and then to the stream's length once it was written in full, so
// the file ends positioned at the old position plus that count. The resolution is not used.
// False when encoding or writing fails; WritePng says why.
bool SaveAsPng(const wxImage& image, const wxString& path, int resolutionPpi, SafeFileWriter* file,
               uint32_t* bytesWritten);
// SaveAsPng with the reason of a failure: an invalid image, one the encoder cannot take, or
// what the file writer reports (a full disk, a read-only file, a missing folder). The stream
// comes from `encodePng`.
Result<> WritePng(const wxImage& image, const wxString& path, SafeFileWriter* file, uint32_t* bytesWritten,
                  const PngEncoder& encodePng = EncodePng);
