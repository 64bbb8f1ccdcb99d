#pragma once
// Flattening of images with alpha into 24 bits, for formats without an alpha channel.
#include <wx/colour.h>
#include <wx/image.h>

// One flattening of straight-alpha pixels into opaque ones, pixel by pixel: over a colour, or
// over a matte with a key colour for the pixels at or below a threshold of alpha.
class PixelFlattening {
public:
    // False when a colour is invalid.
    bool setOver(const wxColour& background);
    bool setKeyed(const wxColour& transparency, const wxColour& matte, int threshold);

    // The opaque red, green and blue of the pixel `in` (red, green, blue) with alpha `a`.
    void apply(const unsigned char* in, unsigned a, unsigned char* out) const
    {
        if (int(a) <= m_threshold) {
            out[0] = m_key[0];
            out[1] = m_key[1];
            out[2] = m_key[2];
            return;
        }
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<unsigned char>((in[c] * a + (255 - a) * m_matte[c]) / 255);
    }

private:
    unsigned char m_key[3] = {0, 0, 0};
    unsigned char m_matte[3] = {0, 0, 0};
    int m_threshold = -1;  // below every alpha: no key colour
};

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
