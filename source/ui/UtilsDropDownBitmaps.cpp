/*
 * Composes drop-down button faces: SVG text is rendered to a square icon, converted to straight
 * alpha, placed in a wider image and made a bitmap, over which the chevron is stroked. The bundle
 * function repeats that path for each size it is asked for.
 */
#include "UtilsDropDownBitmaps.h"

#include "Globals.h"
#include "UtilsBitmapBundles.h"
#include "UtilsBitmapConversion.h"
#include "UtilsBitmapSizes.h"
#include "UtilsInterface.h"
#include "UtilsSvgRender.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <memory>

namespace {

const wxColour kChevronLight(80, 80, 80);
const wxColour kChevronDark(225, 225, 225);

// The context and then the DC are destroyed on return, in reverse order of declaration, so the
// drawing has reached the face before the caller hands it on.
void drawChevron(wxBitmap& face, int iconSize, double pictureScale)
{
    wxMemoryDC dc(face);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc)
        DrawDropDownChevron(*gc, face.GetWidth(), iconSize, pictureScale);
}

}  // namespace

void DrawDropDownChevron(wxGraphicsContext& gc, int width, int height, double pictureScale)
{
    // The two scales multiply: 1.5 for the interface and 2 for the picture give 3. An interface
    // scale below 1 counts as 1.
    const double interfaceScale = gDisplayScale > 1.0 ? gDisplayScale : 1.0;
    const DropDownChevron chevron = dropDownChevron(width, height, interfaceScale * pictureScale);
    gc.SetPen(wxPen(isUIDarkMode() ? kChevronDark : kChevronLight, chevron.penWidth));
    gc.StrokeLine(chevron.start.x, chevron.start.y, chevron.tip.x, chevron.tip.y);
    gc.StrokeLine(chevron.tip.x, chevron.tip.y, chevron.end.x, chevron.end.y);
}

wxBitmap ConvertLunaSVGBitmapToWxBitmapDropDown(const wxlunasvg::Bitmap& rgbaIcon, int width, double pictureScale)
{
    const wxImage image = PlaceIconInDropDownImage(rgbaIcon, width);
    if (!image.IsOk())
        return wxBitmap();
    wxBitmap face(image, -1, 1.0);
    if (face.IsOk())
        drawChevron(face, image.GetHeight(), pictureScale);
    return face;
}

wxBitmap CreateBitmapFromSvgResourceDropDown(const wxString& svg, int width, int iconSize, double pictureScale)
{
    // Refused before rendering: the icon would not fit.
    if (width < iconSize)
        return wxBitmap();
    wxlunasvg::Bitmap icon = RenderSvgResource(svg, iconSize, iconSize, 0);
    if (icon.isNull())
        return wxBitmap();
    // The renderer's pixels are premultiplied, while the placing step expects straight ones.
    icon.convertToRGBA();
    return ConvertLunaSVGBitmapToWxBitmapDropDown(icon, width, pictureScale);
}

wxBitmapBundle CreateBitmapBundleFromSvgResourceDropDown(const wxString& svg, int width, int iconSize)
{
    // The face is as high as its icon, so h serves as the icon size: 32 × 18 at scale 2 becomes a
    // 64-wide face with a 36-pixel icon.
    return BitmapBundleFromPictures(width, iconSize, [&svg](int w, int h, double scale) {
        return CreateBitmapFromSvgResourceDropDown(svg, w, h, scale);
    });
}
