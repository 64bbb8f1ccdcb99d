/*
 * Builds toolkit bitmaps and icons in steps: the SVG functions first render their text, a
 * conversion turns the renderer's bitmap into a wxImage, and one shared helper makes the wxBitmap.
 * A step that fails hands on an invalid image, which ends as a null result, so callers need to
 * test only the final IsOk().
 */
#include "UtilsBitmaps.h"

#include "SvgTextUtils.h"
#include "UtilsBitmapConversion.h"
#include "UtilsSvgRender.h"

namespace {

// Depth from the image, scale factor 1: the bundles pick among sizes themselves.
wxBitmap bitmapFromImage(const wxImage& image)
{
    // Stops an invalid image here, because the toolkit's bitmap constructor asserts on one.
    if (!image.IsOk())
        return wxBitmap();
    return wxBitmap(image, -1, 1.0);
}

}  // namespace

wxBitmap ConvertLunaSVGARGBBitmapToWxBitmap(const wxlunasvg::Bitmap& bitmap)
{
    return bitmapFromImage(ConvertLunaSVGARGBBitmapToWxImage(bitmap));
}

wxBitmap ConvertLunaSVGARGBBitmapToWxBitmap_slow(const wxlunasvg::Bitmap& bitmap)
{
    return bitmapFromImage(ConvertLunaSVGARGBBitmapToWxImage_slow(bitmap));
}

wxBitmap ConvertLunaSVGBitmapToWxBitmap(const wxlunasvg::Bitmap& rgbaBitmap)
{
    return bitmapFromImage(ConvertLunaSVGBitmapToWxImage(rgbaBitmap));
}

wxBitmap CreateBitmapFromSvgResource(const wxString& svg, int width, int height, uint32_t background)
{
    return ConvertLunaSVGARGBBitmapToWxBitmap(RenderSvgResource(svg, width, height, background));
}

wxIcon CreateIconFromSvgResource(const wxString& svg, int size)
{
    const wxImage image = ConvertLunaSVGARGBBitmapToWxImage(RenderSvgResource(svg, size, size, 0));
    wxIcon icon;
    if (image.IsOk())
        icon.CopyFromBitmap(bitmapFromImage(image));
    return icon;
}

wxBitmap FlattenBitmap(const wxBitmap& bitmap, const wxColour& colour)
{
    if (!bitmap.IsOk())
        return bitmap;
    const wxImage image = bitmap.ConvertToImage();
    // Without an alpha channel there is nothing to composite, so no new bitmap is built.
    if (!image.HasAlpha())
        return bitmap;
    return bitmapFromImage(FlattenImage(image, colour));
}
