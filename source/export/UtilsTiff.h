#pragma once
// The TIFF writer of the single-bitmap export: a baseline RGB or RGBA TIFF whose fourth sample
// is declared as unassociated alpha, so that every reader (not only the lenient ones) keeps the
// transparency, and the colour under it stays as the image has it.
#include <wx/image.h>

#include <cstddef>
#include <vector>

// `image` as one little-endian TIFF file in `out` (replacing what it held): 8 bits per sample,
// chunky red, green, blue and, when the image has alpha, an alpha sample tagged ExtraSamples = 2
// (unassociated); PackBits-compressed strips of about 8 KB of pixels; the resolution in pixels
// per inch (`resolutionPpi`, at least 1). False, with `out` empty, for an invalid image or one
// that would pass the format's 32-bit offsets.
bool EncodeTiff(const wxImage& image, int resolutionPpi, std::vector<unsigned char>& out);

// The PackBits form of `size` bytes at `data`, appended to `out`: runs of three or more equal
// bytes as one repeat code, everything else as literal blocks, at most 128 bytes per code.
void AppendPackBits(const unsigned char* data, size_t size, std::vector<unsigned char>& out);
