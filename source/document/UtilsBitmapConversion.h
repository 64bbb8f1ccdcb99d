#pragma once
// The renderer's bitmaps turned into toolkit images (packed RGB plus a separate alpha buffer),
// and the image operations the interface pictures build on. No window is needed. The fast
// converter from premultiplied pixels, used for every repaint, is
// ConvertLunaSVGARGBBitmapToWxImage (SvgTextUtils.h).
#include <wx/colour.h>
#include <wx/image.h>

namespace wxlunasvg {
class Bitmap;
}

// The premultiplied bitmap as a straight-alpha image by exact division: each channel c of a
// pixel with alpha a becomes c·255 / a rounded down (held at 255 for a channel above its
// alpha, which the renderer never makes); alpha 0 gives black. Slow; it is the measure the
// fast converter is held to. An invalid image for a bitmap without pixels.
wxImage ConvertLunaSVGARGBBitmapToWxImage_slow(const wxlunasvg::Bitmap& bitmap);

// A bitmap already made straight by wxlunasvg::Bitmap::convertToRGBA (bytes red, green, blue,
// alpha in memory) as an image, byte for byte. An invalid image for a bitmap without pixels.
wxImage ConvertLunaSVGBitmapToWxImage(const wxlunasvg::Bitmap& rgbaBitmap);

// A drop-down button face without its chevron: the square icon (a bitmap in straight RGBA
// order, as ConvertLunaSVGBitmapToWxImage takes) copied into the leftmost columns of a
// `width` × icon-height image that is transparent black elsewhere. An invalid image when the
// icon has no pixels or is not square, or when `width` is narrower than the icon.
wxImage PlaceIconInDropDownImage(const wxlunasvg::Bitmap& rgbaIcon, int width);

// The image composited over a solid colour, without an alpha channel: pixels of alpha 255
// stay, alpha 0 takes the colour, and alpha a mixes each channel as
// round((1 − t)·colour + t·channel) with t = a / 255. An image without alpha comes back as it
// is; an invalid image stays invalid.
wxImage FlattenImage(const wxImage& image, const wxColour& colour);
