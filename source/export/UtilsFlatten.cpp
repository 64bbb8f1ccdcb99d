#include "UtilsFlatten.h"

#include <cstdlib>

namespace {

unsigned char blend(unsigned c, unsigned a, unsigned b)
{
    return static_cast<unsigned char>((c * a + (255 - a) * b) / 255);
}

// The opaque image whose pixels `flatten(rgb in, alpha, rgb out)` gives, made in one pass from
// `image`, which is only read; a copy for an image without alpha; invalid on failure.
template <typename Flatten>
wxImage flattenedImage(const wxImage& image, Flatten flatten)
{
    if (!image.IsOk())
        return wxImage();
    if (!image.HasAlpha())
        return image.Copy();
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const size_t pixels = size_t(width) * size_t(height);
    // wxImage takes ownership of a buffer from malloc.
    auto* rgb = static_cast<unsigned char*>(std::malloc(pixels * 3));
    if (rgb == nullptr)
        return wxImage();
    const unsigned char* source = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    for (size_t i = 0; i < pixels; ++i)
        flatten(source + i * 3, alpha[i], rgb + i * 3);
    return wxImage(width, height, rgb);
}

// Replaces the image by its flattened form; an image without alpha stays as it is.
bool replaceBy(wxImage& image, const wxImage& flat)
{
    if (!flat.IsOk())
        return false;
    if (image.HasAlpha())
        image = flat;
    return true;
}

}  // namespace

wxImage To24bppImage(const wxImage& image, const wxColour& background)
{
    if (!background.IsOk())
        return wxImage();
    const unsigned char b[3] = {background.Red(), background.Green(), background.Blue()};
    return flattenedImage(image, [&](const unsigned char* in, unsigned a, unsigned char* out) {
        for (int c = 0; c < 3; ++c)
            out[c] = blend(in[c], a, b[c]);
    });
}

wxImage To24bppTransparentImage(const wxImage& image, const wxColour& transparency, const wxColour& matte,
                                int threshold)
{
    if (!transparency.IsOk() || !matte.IsOk())
        return wxImage();
    const unsigned char key[3] = {transparency.Red(), transparency.Green(), transparency.Blue()};
    const unsigned char m[3] = {matte.Red(), matte.Green(), matte.Blue()};
    return flattenedImage(image, [&](const unsigned char* in, unsigned a, unsigned char* out) {
        const bool transparent = int(a) <= threshold;
        for (int c = 0; c < 3; ++c)
            out[c] = transparent ? key[c] : blend(in[c], a, m[c]);
    });
}

bool ConvertTo24bppImage(wxImage& image, const wxColour& background)
{
    return replaceBy(image, To24bppImage(image, background));
}

bool ConvertTo24bppTransparentImage(wxImage& image, const wxColour& transparency, const wxColour& matte, int threshold)
{
    return replaceBy(image, To24bppTransparentImage(image, transparency, matte, threshold));
}
