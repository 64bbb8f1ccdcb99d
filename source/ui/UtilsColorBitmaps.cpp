#include "UtilsColorBitmaps.h"

#include "Globals.h"
#include "GradientPreviewGeometry.h"
#include "Resources.h"
#include "Utils.h"
#include "UtilsBitmapBundles.h"
#include "UtilsBitmaps.h"
#include "UtilsDarkIcons.h"
#include "UtilsDropDownBitmaps.h"
#include "UtilsInterface.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace {

const wxColour kNoneLine(255, 0, 0);
const wxColour kStrokeGradientMiddleLight(210, 210, 210);
const wxColour kStrokeGradientMiddleDark(40, 40, 40);

// The scale the interface sizes follow (ScreenScale): 1 unless gDisplayScale exceeds it.
double interfaceScale()
{
    return gDisplayScale > 1.0 ? gDisplayScale : 1.0;
}

// The scale of the screen a picture is made for: 1 unless `pictureScale` exceeds it.
double screenScale(double pictureScale)
{
    return std::isfinite(pictureScale) && pictureScale > 1.0 ? pictureScale : 1.0;
}

// A length of the picture in its pixels: `value` logical pixels at the interface's scale, on a
// screen of `pictureScale` device pixels per logical pixel (truncated, as ScreenScale does).
int length(int value, double pictureScale)
{
    return int(value * interfaceScale() * screenScale(pictureScale));
}

// `value` pixels of a plain picture in the picture made for a screen of `pictureScale`.
int pixels(int value, double pictureScale)
{
    return int(value * screenScale(pictureScale));
}

// The "currentColor" icon, s × s, recoloured for the appearance in force now. The resource
// stays as it is: a copy is recoloured at each call, so a change of appearance shows at once.
wxBitmap currentColorIcon(int side)
{
    wxString svg = resSvgIconCurrentColor;
    colorizeSvgIconsDarkMode(svg);
    return CreateBitmapFromSvgResource(svg, side, side);
}

// A width × height transparent bitmap, `paint` run on a graphics context over it. The null
// bitmap for a side below 1 (the toolkit asserts on empty bitmaps) or beyond any swatch
// (kMaxPreviewSide, as for the gradient previews they show); the transparent bitmap when no
// graphics context can be made.
wxBitmap drawOnTransparent(int width, int height, const std::function<void(wxGraphicsContext&)>& paint)
{
    if (!isPreviewSizeAllowed(width, height))
        return wxBitmap();
    // Started from a cleared image rather than cleared through the DC, so that every pixel is
    // truly (0, 0, 0, 0) whatever the platform's DC does with a transparent background.
    wxImage image(width, height);
    image.InitAlpha();
    std::memset(image.GetData(), 0, size_t(width) * size_t(height) * 3);
    std::memset(image.GetAlpha(), 0, size_t(width) * size_t(height));
    wxBitmap bitmap(image, 32, 1.0);
    if (!bitmap.IsOk())
        return wxBitmap();
    {
        wxMemoryDC dc(bitmap);
        const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        if (gc)
            paint(*gc);
    }  // the bitmap receives the drawing when the context and the DC go
    return bitmap;
}

// A picture drawn only when it could be made: a null bitmap through a graphics context crashes.
void drawPicture(wxGraphicsContext& gc, const wxBitmap& picture, int x, int y, int width, int height)
{
    if (picture.IsOk())
        gc.DrawBitmap(picture, x, y, width, height);
}

void fillRect(wxGraphicsContext& gc, const wxColour& colour, int x, int y, int width, int height)
{
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(colour));
    gc.DrawRectangle(x, y, width, height);
}

void drawLine(wxGraphicsContext& gc, const wxColour& colour, int penWidth, int x1, int y1, int x2, int y2)
{
    gc.SetPen(wxPen(colour, penWidth));
    gc.StrokeLine(x1, y1, x2, y2);
}

// Where a face's swatch ends: the chevron's extent and a gap are kept free at the right. 0 or
// less when no swatch fits.
int faceSwatchWidth(int width, double pictureScale)
{
    const int chevronExtent = length(8, pictureScale) + 1;
    return width - chevronExtent - length(5, pictureScale);
}

// The picture shared by both faces for "none" and "currentColor"; false for any other colour.
bool drawFaceMarker(wxGraphicsContext& gc, const wxColour& colour, int height, double pictureScale)
{
    if (isNoneColorMarker(colour)) {
        const int inset = pixels(1, pictureScale);
        drawLine(gc, kNoneLine, length(3, pictureScale), inset, height - inset, height - inset, inset);
        return true;
    }
    if (isCurrentColorMarker(colour)) {
        const int side = length(14, pictureScale);
        const int inset = length(2, pictureScale);
        drawPicture(gc, currentColorIcon(side), inset, inset, side, side);
        return true;
    }
    return false;
}

using FaceSwatch = void (*)(wxGraphicsContext&, const wxColour&, int swatchWidth, int height, double pictureScale);

void fillFaceSwatch(wxGraphicsContext& gc, const wxColour& colour, int swatchWidth, int height, double)
{
    if (isGradientColorMarker(colour))
        drawPicture(gc, gGlobalFillGradient.MakePreviewBitmap(swatchWidth, height), 0, 0, swatchWidth, height);
    else
        fillRect(gc, colour, 0, 0, swatchWidth, height);
}

void strokeFaceSwatch(wxGraphicsContext& gc, const wxColour& colour, int swatchWidth, int height, double pictureScale)
{
    if (isGradientColorMarker(colour)) {
        drawPicture(gc, gGlobalStrokeGradient.MakePreviewBitmap(swatchWidth, height), 0, 0, swatchWidth, height);
        const int frame = length(4, pictureScale);
        const int middleWidth = swatchWidth - 2 * frame;
        const int middleHeight = height - 2 * frame;
        if (middleWidth > 0 && middleHeight > 0)
            fillRect(gc, isUIDarkMode() ? kStrokeGradientMiddleDark : kStrokeGradientMiddleLight, frame, frame,
                     middleWidth, middleHeight);
        return;
    }
    // A frame five pixels wide in the plain picture (ten in that for a screen of scale 2), as
    // nested one-pixel outlines. Mitred, so that each outline's corners are square: the pen's
    // default round join would leave every corner pixel of the frame partly transparent.
    wxPen pen(colour, 1);
    pen.SetJoin(wxJOIN_MITER);
    gc.SetPen(pen);
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    const int frame = pixels(5, pictureScale);
    for (int i = 0; i < frame; ++i) {
        const int w = swatchWidth - 1 - 2 * i;
        const int h = height - 1 - 2 * i;
        if (w > 0 && h > 0)
            gc.DrawRectangle(i, i, w, h);
    }
}

wxBitmap createFace(const wxColour& colour, int width, int height, double pictureScale, FaceSwatch swatch)
{
    return drawOnTransparent(width, height, [&](wxGraphicsContext& gc) {
        const int swatchWidth = faceSwatchWidth(width, pictureScale);
        // Too narrow a face keeps its chevron alone: a swatch of no width has nothing to show,
        // and a preview of that width would be the null bitmap.
        if (swatchWidth > 0 && !drawFaceMarker(gc, colour, height, pictureScale))
            swatch(gc, colour, swatchWidth, height, pictureScale);
        DrawDropDownChevron(gc, width, height, pictureScale);
    });
}

}  // namespace

wxBitmap CreateColorBitmap(const wxColour& colour, int width, int height, double pictureScale)
{
    return drawOnTransparent(width, height, [&](wxGraphicsContext& gc) {
        const int left = length(6, pictureScale);
        if (isNoneColorMarker(colour)) {
            const int inset = pixels(1, pictureScale);
            drawLine(gc, kNoneLine, length(2, pictureScale), left + 2 * inset, height - inset, left + height, inset);
        } else if (isCurrentColorMarker(colour)) {
            const int side = length(14, pictureScale);
            drawPicture(gc, currentColorIcon(side), left, 0, side, side);
        } else {
            fillRect(gc, colour, 0, 0, width, height);
        }
    });
}

wxBitmapBundle CreateColorBitmapBundle(const wxColour& colour, int width, int height)
{
    return BitmapBundleFromPictures(
        width, height, [&colour](int w, int h, double scale) { return CreateColorBitmap(colour, w, h, scale); });
}

wxBitmap CreateFillColorBitmapDropDown(const wxColour& colour, int width, int height, double pictureScale)
{
    return createFace(colour, width, height, pictureScale, fillFaceSwatch);
}

wxBitmapBundle CreateFillColorBitmapBundleDropDown(const wxColour& colour, int width, int height)
{
    return BitmapBundleFromPictures(width, height, [&colour](int w, int h, double scale) {
        return CreateFillColorBitmapDropDown(colour, w, h, scale);
    });
}

wxBitmap CreateStrokeColorBitmapDropDown(const wxColour& colour, int width, int height, double pictureScale)
{
    return createFace(colour, width, height, pictureScale, strokeFaceSwatch);
}

wxBitmapBundle CreateStrokeColorBitmapBundleDropDown(const wxColour& colour, int width, int height)
{
    return BitmapBundleFromPictures(width, height, [&colour](int w, int h, double scale) {
        return CreateStrokeColorBitmapDropDown(colour, w, h, scale);
    });
}
