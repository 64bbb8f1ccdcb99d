/*
 * Orders two drag points into a rectangle, tests whether it has any extent and paints it scaled by
 * the zoom.
 */
#include "CanvasMarquee.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include <algorithm>

floatBox marqueeBox(floatPoint start, floatPoint current)
{
    // A drag from (30, 5) to (10, 20) gives x 10 to 30 and y 5 to 20, so width and height are not
    // negative.
    return floatBox{std::min(start.x, current.x), std::min(start.y, current.y), std::max(start.x, current.x),
                    std::max(start.y, current.y)};
}

bool isMarqueeDrawn(const floatBox& marquee)
{
    // One extent is enough: a purely horizontal or vertical drag counts as drawn.
    return marquee.x2 - marquee.x1 != 0.0f || marquee.y2 - marquee.y1 != 0.0f;
}

void drawMarquee(wxGraphicsContext* gc, const floatBox& marquee, float zoom, const wxColour& colour)
{
    if (gc == nullptr || !isMarqueeDrawn(marquee))
        return;
    const double x = double(marquee.x1) * zoom, y = double(marquee.y1) * zoom;
    const double w = (double(marquee.x2) - marquee.x1) * zoom, h = (double(marquee.y2) - marquee.y1) * zoom;
    gc->SetPen(wxPen(colour, 1, wxPENSTYLE_DOT));
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
    gc->DrawRectangle(x, y, w, h);
    gc->DrawRectangle(x + 1, y + 1, w - 2, h - 2);
}
