#include "UtilsFlatten.h"

#include <cstdlib>

namespace {

unsigned char blend(unsigned c, unsigned a, unsigned b)
{
    return static_cast<unsigned char>((c * a + (255 - a) * b) / 255);
}

// Replaces the image by an opaque one whose pixels `flatten(rgb in, alpha, rgb out)` gives.
template <typename Flatten>
bool flattenImage(wxImage& image, Flatten flatten)
{
    if (!image.IsOk())
        return false;
    if (!image.HasAlpha())
        return true;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const size_t pixels = size_t(width) * size_t(height);
    // wxImage takes ownership of a buffer from malloc.
    auto* rgb = static_cast<unsigned char*>(std::malloc(pixels * 3));
    if (rgb == nullptr)
        return false;
    const unsigned char* source = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    for (size_t i = 0; i < pixels; ++i)
        flatten(source + i * 3, alpha[i], rgb + i * 3);
    image = wxImage(width, height, rgb);
    return image.IsOk();
}

}  // namespace

bool ConvertTo24bppImage(wxImage& image, const wxColour& background)
{
    if (!background.IsOk())
        return false;
    const unsigned char b[3] = {background.Red(), background.Green(), background.Blue()};
    return flattenImage(image, [&](const unsigned char* in, unsigned a, unsigned char* out) {
        for (int c = 0; c < 3; ++c)
            out[c] = blend(in[c], a, b[c]);
    });
}

bool ConvertTo24bppTransparentImage(wxImage& image, const wxColour& transparency, const wxColour& matte, int threshold)
{
    if (!transparency.IsOk() || !matte.IsOk())
        return false;
    const unsigned char key[3] = {transparency.Red(), transparency.Green(), transparency.Blue()};
    const unsigned char m[3] = {matte.Red(), matte.Green(), matte.Blue()};
    return flattenImage(image, [&](const unsigned char* in, unsigned a, unsigned char* out) {
        const bool transparent = int(a) <= threshold;
        for (int c = 0; c < 3; ++c)
            out[c] = transparent ? key[c] : blend(in[c], a, m[c]);
    });
}
