#pragma once
// Flattening of images with alpha into 24 bits, for formats without an alpha channel.
#include <wx/colour.h>
#include <wx/image.h>

// Blends every pixel over `background` (its alpha is not used) and drops the alpha channel:
// c' = (c * a + (255 - a) * b) / 255, truncated. An image without alpha is left as it is.
// False, with the image unchanged, when it or the colour is invalid or memory fails.
bool ConvertTo24bppImage(wxImage& image, const wxColour& background);

// Like ConvertTo24bppImage over `matte`, except that a pixel whose alpha is at or below
// `threshold` becomes exactly `transparency`, the key colour readers take as transparent.
bool ConvertTo24bppTransparentImage(wxImage& image, const wxColour& transparency, const wxColour& matte, int threshold);

// The same flattenings made into a new image in one pass, `image` only read (several threads may
// read one image at once); a copy for an image without alpha; an invalid image on failure.
wxImage To24bppImage(const wxImage& image, const wxColour& background);
wxImage To24bppTransparentImage(const wxImage& image, const wxColour& transparency, const wxColour& matte,
                                int threshold);
