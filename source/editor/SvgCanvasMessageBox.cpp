#include "SvgCanvasMessageBox.h"

#include <algorithm>

#include "UtilsInterface.h"

MessageBoxGeometry messageBoxGeometry(wxPoint anchor, int textWidth, int textHeight)
{
    const int padX = ScreenScale(5);
    const int padY = ScreenScale(2);
    const int width = textWidth + 2 * padX;
    const int height = textHeight + 2 * padY + ScreenScale(1);
    MessageBoxGeometry geometry;
    geometry.box = wxRect(anchor.x - width / 2, anchor.y, width, height);
    geometry.radius = ScreenScale(4);
    geometry.text = wxPoint(geometry.box.x + padX, anchor.y + padY + ScreenScale(cpValue(0, 1, 0)));
    return geometry;
}

namespace {

// The geometry moved as little as it takes to lie inside `view`; a box larger than the view
// keeps its left and top edges there.
MessageBoxGeometry keptInView(MessageBoxGeometry geometry, const wxRect& view)
{
    if (view.IsEmpty())
        return geometry;
    // Right and bottom first, so that a box larger than the view keeps its left and top edges.
    int dx = std::min(0, view.GetRight() - geometry.box.GetRight());
    int dy = std::min(0, view.GetBottom() - geometry.box.GetBottom());
    dx = std::max(dx, view.x - geometry.box.x);
    dy = std::max(dy, view.y - geometry.box.y);
    geometry.box.Offset(dx, dy);
    geometry.text += wxPoint(dx, dy);
    return geometry;
}

// The geometry of a box whose top-left corner is `topLeft`.
MessageBoxGeometry boxAt(wxPoint topLeft, int textWidth, int textHeight)
{
    const MessageBoxGeometry first = messageBoxGeometry(wxPoint(0, 0), textWidth, textHeight);
    const wxPoint anchor(topLeft.x - first.box.x, topLeft.y);
    return messageBoxGeometry(anchor, textWidth, textHeight);
}

}  // namespace

MessageBoxGeometry messageBoxInView(wxPoint anchor, int textWidth, int textHeight, const wxRect& view,
                                    std::optional<int> bottomAbove)
{
    MessageBoxGeometry geometry = messageBoxGeometry(anchor, textWidth, textHeight);
    if (view.IsEmpty())
        return geometry;
    if (bottomAbove && geometry.box.GetBottom() > view.GetBottom())
        geometry = messageBoxGeometry(wxPoint(anchor.x, *bottomAbove - geometry.box.height), textWidth, textHeight);
    return keptInView(geometry, view);
}

MessageBoxGeometry readOutBesidePointer(wxPoint pointer, int textWidth, int textHeight, const wxRect& view,
                                        const wxRect& avoid)
{
    // Clear of the pointer's arrow, which points up and to the left from its hot spot.
    const int gap = ScreenScale(14);
    const int apart = ScreenScale(4);
    const wxSize size = messageBoxGeometry(wxPoint(0, 0), textWidth, textHeight).box.GetSize();
    const int width = size.x, height = size.y;
    const wxPoint places[] = {
        wxPoint(pointer.x + gap, pointer.y - height / 2),
        wxPoint(pointer.x + gap, avoid.y - apart - height),
        wxPoint(avoid.GetRight() + 1 + apart, pointer.y - height / 2),
        wxPoint(avoid.x - apart - width, pointer.y - height / 2),
    };
    MessageBoxGeometry geometry;
    for (const wxPoint& place : places) {
        geometry = keptInView(boxAt(place, textWidth, textHeight), view);
        if (avoid.IsEmpty() || !geometry.box.Intersects(avoid))
            return geometry;
    }
    return keptInView(boxAt(places[0], textWidth, textHeight), view);
}
