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

MessageBoxGeometry messageBoxInView(wxPoint anchor, int textWidth, int textHeight, const wxRect& view,
                                    std::optional<int> bottomAbove)
{
    MessageBoxGeometry geometry = messageBoxGeometry(anchor, textWidth, textHeight);
    if (view.IsEmpty())
        return geometry;
    if (bottomAbove && geometry.box.GetBottom() > view.GetBottom())
        geometry = messageBoxGeometry(wxPoint(anchor.x, *bottomAbove - geometry.box.height), textWidth, textHeight);
    // Right and bottom first, so that a box larger than the view keeps its left and top edges.
    int dx = std::min(0, view.GetRight() - geometry.box.GetRight());
    int dy = std::min(0, view.GetBottom() - geometry.box.GetBottom());
    dx = std::max(dx, view.x - geometry.box.x);
    dy = std::max(dy, view.y - geometry.box.y);
    geometry.box.Offset(dx, dy);
    geometry.text += wxPoint(dx, dy);
    return geometry;
}
