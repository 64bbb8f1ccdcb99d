#pragma once
// Display bitmaps and icons from the renderer's bitmaps and from SVG text (the interface's
// embedded drawings). Every function returns its result by value; failure is the null bitmap
// or the null icon, never an exception or a message. Sizes are pixels; a background colour
// is 0xRRGGBBAA (0 is transparent black). Bundles for the display scales are in
// UtilsBitmapBundles.h, drop-down button faces in UtilsDropDownBitmaps.h, cursors in
// UtilsCursors.h.
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/icon.h>
#include <wx/string.h>

#include <cstdint>

namespace wxlunasvg {
class Bitmap;
}

// The renderer's premultiplied bitmap as a display bitmap with straight alpha, by the fast
// reciprocal table (within 1 of exact division per channel). The null bitmap for a bitmap
// without pixels. Every canvas repaint and the export master go through it.
wxBitmap ConvertLunaSVGARGBBitmapToWxBitmap(const wxlunasvg::Bitmap& bitmap);
// The same by exact division, rounding down (ConvertLunaSVGARGBBitmapToWxImage_slow).
wxBitmap ConvertLunaSVGARGBBitmapToWxBitmap_slow(const wxlunasvg::Bitmap& bitmap);
// A bitmap already made straight by wxlunasvg::Bitmap::convertToRGBA, byte for byte.
wxBitmap ConvertLunaSVGBitmapToWxBitmap(const wxlunasvg::Bitmap& rgbaBitmap);

// The SVG text rendered to width × height over the background. The null bitmap for text that
// is not SVG, a drawing of zero width or height, and a side below 1.
wxBitmap CreateBitmapFromSvgResource(const wxString& svg, int width, int height, uint32_t background = 0);

// A square icon of size × size rendered over a transparent background (the main window's icon,
// the busy window's icon); the null icon when it cannot be rendered.
wxIcon CreateIconFromSvgResource(const wxString& svg, int size);

// The bitmap composited over a solid colour, without alpha (FlattenImage); a bitmap without
// alpha comes back unchanged.
wxBitmap FlattenBitmap(const wxBitmap& bitmap, const wxColour& colour);
