#include "UtilsCursors.h"

#include "SvgTextUtils.h"
#include "UtilsDeviceScale.h"
#include "UtilsScreenCursor.h"
#include "UtilsSvgRender.h"

#include <wx/log.h>

namespace {

// White at alpha 0: a fully transparent background whatever the cursor's colours.
constexpr uint32_t kCursorBackground = 0xFFFFFF00;

// The cursor of an image carrying its hot spot in its options; invalid when the toolkit
// refuses. An invalid image is never handed to the toolkit, which answers it with assertions
// and display-server errors.
wxCursor cursorFromImage(const wxImage& image)
{
    if (!image.IsOk())
        return wxCursor();
    return wxCursor(image);
}

// On a scaled screen, the cursor's picture drawn again with the screen's own pixels: the same
// size in window pixels, sharp. Where that cannot be done the cursor keeps its enlarged
// picture, which still has the right size.
void drawWithScreenPixels(wxCursor& cursor, const wxString& svg, int size, const wxPoint& hotSpot)
{
    const int scale = displayDeviceScale();
    if (scale > 1 && cursor.IsOk())
        useScreenPixelsForCursor(cursor, RenderSvgResource(svg, size * scale, size * scale, kCursorBackground), scale,
                                 hotSpot);
}

}  // namespace

bool HiDpiCursor::InitFromHiDpiImage(const wxImage& image)
{
    wxImage withHotSpot = image;
    if (withHotSpot.IsOk()) {
        // Absent options count as 0; they are written back so that the toolkit reads the same.
        withHotSpot.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X));
        withHotSpot.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, image.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y));
    }
    const wxCursor cursor = cursorFromImage(withHotSpot);
    if (!cursor.IsOk()) {
        wxLogWarning("Failed to create cursor.");
        return false;
    }
    wxCursor::operator=(cursor);
    return true;
}

wxImage CreateCursorImageFromSvgResource(const wxString& svg, int size, const wxPoint& hotSpot)
{
    wxImage image = ConvertLunaSVGARGBBitmapToWxImage(RenderSvgResource(svg, size, size, kCursorBackground));
    if (!image.IsOk())
        return wxImage();
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hotSpot.x);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hotSpot.y);
    return image;
}

HiDpiCursor CreateHiDpiCursorFromSvgResource(const wxString& svg, int size, const wxPoint& hotSpot)
{
    HiDpiCursor cursor;
    const wxImage image = CreateCursorImageFromSvgResource(svg, size, hotSpot);
    if (!image.IsOk())
        return cursor;
    if (cursor.InitFromHiDpiImage(image))
        drawWithScreenPixels(cursor, svg, size, hotSpot);
    return cursor;
}

wxCursor CreateCursorFromSvgResource(const wxString& svg, int size, const wxPoint& hotSpot)
{
    wxCursor cursor = cursorFromImage(CreateCursorImageFromSvgResource(svg, size, hotSpot));
    drawWithScreenPixels(cursor, svg, size, hotSpot);
    return cursor;
}

int KeptCursor::currentScale()
{
    return displayDeviceScale();
}
