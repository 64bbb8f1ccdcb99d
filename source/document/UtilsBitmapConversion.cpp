/*
 * Turns renderer bitmaps into toolkit images, pads a square icon to a wider face and composites an
 * image over a solid colour. Both converters share one walk over rows and pixels and differ only
 * in the function that makes a straight-alpha pixel from four source bytes. The icon padding
 * builds on the plain RGBA converter, while the compositing starts from a toolkit image. Failure
 * travels as an invalid image, so a result needs an IsOk test before its buffers are touched.
 */
#include "UtilsBitmapConversion.h"

#include "document.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The zero defaults count: a converter that sets no colour, as the premultiplied one does for
// alpha 0, yields transparent black.
struct StraightPixel {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;
    unsigned char alpha = 0;
};

// An image of the bitmap's size, every pixel made by `convert` from the four bytes the bitmap
// holds for it in memory order. An invalid image for a bitmap without pixels.
template <typename Convert>
wxImage imageFromPixels(const wxlunasvg::Bitmap& bitmap, Convert convert)
{
    const int width = bitmap.width();
    const int height = bitmap.height();
    if (bitmap.isNull() || bitmap.data() == nullptr || width < 1 || height < 1)
        return wxImage();
    // The buffer is not cleared, because the loop below writes each pixel of it.
    wxImage image(width, height, false);
    if (!image.IsOk())
        return wxImage();
    // Allocates the alpha buffer; before this call GetAlpha would return null.
    image.SetAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    for (int y = 0; y < height; ++y) {
        // Each row is located by the stride, so padding bytes after a row's last pixel are never
        // taken for pixels.
        const uint8_t* source = bitmap.data() + size_t(y) * size_t(bitmap.stride());
        for (int x = 0; x < width; ++x, source += 4, rgb += 3, ++alpha) {
            const StraightPixel pixel = convert(source);
            rgb[0] = pixel.red;
            rgb[1] = pixel.green;
            rgb[2] = pixel.blue;
            *alpha = pixel.alpha;
        }
    }
    return image;
}

// Needs a non-zero alpha, which the caller ensures by branching first. Channel 64 at alpha 128
// gives 16320 / 128, cut down to 127.
unsigned char unpremultiplyExactly(unsigned channel, unsigned alpha)
{
    return static_cast<unsigned char>(std::min(255u, channel * 255u / alpha));
}

// Rounds to the nearest integer: channel 0 at alpha 128 over background 255 gives 127.
unsigned char mixChannel(unsigned char background, unsigned char channel, float t)
{
    return static_cast<unsigned char>(std::lround((1.0f - t) * background + t * channel));
}

}  // namespace

wxImage ConvertLunaSVGARGBBitmapToWxImage_slow(const wxlunasvg::Bitmap& bitmap)
{
    return imageFromPixels(bitmap, [](const uint8_t* bytes) {
        // One 32-bit ARGB value in the machine's byte order.
        uint32_t argb = 0;
        // Copying the bytes avoids reading through a cast pointer, which would depend on alignment
        // and break aliasing rules.
        std::memcpy(&argb, bytes, sizeof argb);
        const unsigned alpha = argb >> 24;
        const unsigned red = (argb >> 16) & 0xFF;
        const unsigned green = (argb >> 8) & 0xFF;
        const unsigned blue = argb & 0xFF;
        StraightPixel pixel;
        pixel.alpha = static_cast<unsigned char>(alpha);
        if (alpha == 255) {
            pixel.red = static_cast<unsigned char>(red);
            pixel.green = static_cast<unsigned char>(green);
            pixel.blue = static_cast<unsigned char>(blue);
        } else if (alpha != 0) {
            pixel.red = unpremultiplyExactly(red, alpha);
            pixel.green = unpremultiplyExactly(green, alpha);
            pixel.blue = unpremultiplyExactly(blue, alpha);
        }
        return pixel;
    });
}

wxImage ConvertLunaSVGBitmapToWxImage(const wxlunasvg::Bitmap& rgbaBitmap)
{
    return imageFromPixels(rgbaBitmap, [](const uint8_t* rgba) {
        StraightPixel pixel;
        pixel.red = rgba[0];
        pixel.green = rgba[1];
        pixel.blue = rgba[2];
        pixel.alpha = rgba[3];
        return pixel;
    });
}

wxImage PlaceIconInDropDownImage(const wxlunasvg::Bitmap& rgbaIcon, int width)
{
    const int side = rgbaIcon.height();
    // A face narrower than its icon has no room for it (the copy would run past its rows).
    if (side < 1 || rgbaIcon.width() != side || width < side)
        return wxImage();
    const wxImage icon = ConvertLunaSVGBitmapToWxImage(rgbaIcon);
    if (!icon.IsOk())
        return wxImage();
    wxImage face(width, side, true);
    if (!face.IsOk())
        return wxImage();
    face.SetAlpha();
    // SetAlpha without data leaves the new buffer's contents unset, so the columns right of the
    // icon must be made transparent here.
    std::memset(face.GetAlpha(), 0, size_t(width) * size_t(side));
    for (int y = 0; y < side; ++y) {
        // Offsets count pixels, so they are tripled for RGB and used as they are for alpha. With
        // side 16 and width 24, row 2 goes from pixel 32 to pixel 48.
        const size_t from = size_t(y) * size_t(side);
        const size_t to = size_t(y) * size_t(width);
        std::memcpy(face.GetData() + to * 3, icon.GetData() + from * 3, size_t(side) * 3);
        std::memcpy(face.GetAlpha() + to, icon.GetAlpha() + from, size_t(side));
    }
    return face;
}

wxImage FlattenImage(const wxImage& image, const wxColour& colour)
{
    if (!image.IsOk() || !image.HasAlpha())
        return image;
    // Images share their pixel data when assigned, so a deep copy keeps the caller's image
    // unchanged by the writes below.
    wxImage flat = image.Copy();
    unsigned char* rgb = flat.GetData();
    const unsigned char* alpha = flat.GetAlpha();
    const size_t pixels = size_t(flat.GetWidth()) * size_t(flat.GetHeight());
    const unsigned char background[3] = {colour.Red(), colour.Green(), colour.Blue()};
    for (size_t i = 0; i < pixels; ++i, rgb += 3) {
        if (alpha[i] == 255)
            continue;
        const float t = alpha[i] / 255.0f;
        for (int c = 0; c < 3; ++c)
            rgb[c] = alpha[i] == 0 ? background[c] : mixChannel(background[c], rgb[c], t);
    }
    // Frees the buffer that `alpha` points into, so it has to follow the loop.
    flat.ClearAlpha();
    return flat;
}
