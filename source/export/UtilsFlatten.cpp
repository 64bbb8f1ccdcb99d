#include "UtilsFlatten.h"

#include <cstdlib>

namespace {

// The opaque image `flatten` gives, made in one pass from `image`, which is only read; a copy
// for an image without alpha; invalid on failure.
wxImage flattenedImage(const wxImage& image, const PixelFlattening& flatten)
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
        flatten.apply(source + i * 3, alpha[i], rgb + i * 3);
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

bool PixelFlattening::setOver(const wxColour& background)
{
    if (!background.IsOk())
        return false;
    m_matte[0] = background.Red();
    m_matte[1] = background.Green();
    m_matte[2] = background.Blue();
    m_threshold = -1;
    return true;
}

bool PixelFlattening::setKeyed(const wxColour& transparency, const wxColour& matte, int threshold)
{
    if (!transparency.IsOk() || !setOver(matte))
        return false;
    m_key[0] = transparency.Red();
    m_key[1] = transparency.Green();
    m_key[2] = transparency.Blue();
    m_threshold = threshold;
    return true;
}

wxImage To24bppImage(const wxImage& image, const wxColour& background)
{
    PixelFlattening over;
    if (!over.setOver(background))
        return wxImage();
    return flattenedImage(image, over);
}

wxImage To24bppTransparentImage(const wxImage& image, const wxColour& transparency, const wxColour& matte,
                                int threshold)
{
    PixelFlattening keyed;
    if (!keyed.setKeyed(transparency, matte, threshold))
        return wxImage();
    return flattenedImage(image, keyed);
}

bool ConvertTo24bppImage(wxImage& image, const wxColour& background)
{
    return replaceBy(image, To24bppImage(image, background));
}

bool ConvertTo24bppTransparentImage(wxImage& image, const wxColour& transparency, const wxColour& matte, int threshold)
{
    return replaceBy(image, To24bppTransparentImage(image, transparency, matte, threshold));
}
