#include "SelectionResizeBox.h"

#include "SvgCanvasCursorMessage.h"

#include <cmath>

namespace {

// The width-to-height ratio constraint of the corner handles; the offset unchanged for the
// middle handles and for a box with no extent in either direction.
void keepAspect(const floatBox& from, int handle, float& dx, float& dy)
{
    const float width = from.x2 - from.x1, height = from.y2 - from.y1;
    if (width == 0.0f || height == 0.0f)
        return;
    const float ratio = width / height;
    if (!std::isfinite(ratio) || ratio == 0.0f)
        return;
    // Handles 1 and 8 grow along the main diagonal, 3 and 6 along the other one.
    float sign = 0.0f;
    if (handle == 1 || handle == 8)
        sign = 1.0f;
    else if (handle == 3 || handle == 6)
        sign = -1.0f;
    else
        return;
    if (std::fabs(dx) > std::fabs(dy))
        dy = sign * dx / ratio;
    else
        dx = sign * dy * ratio;
}

// Moves `edge` from `edgeFrom` by `d` onto one decimal; with `fromCentre` the opposite edge
// moves the other way.
void moveEdge(float& edge, float& opposite, float edgeFrom, float oppositeFrom, float d, bool fromCentre)
{
    edge = SnapTo(edgeFrom + d);
    if (fromCentre)
        opposite = SnapTo(oppositeFrom - d);
}

void keepExtent(float& first, float& second)
{
    if (first == second)
        second = float(double(first) + kSmallestResizeExtent);
}

}  // namespace

floatBox resizeTargetBox(const floatBox& from, const ResizeDrag& drag)
{
    const int h = drag.handle;
    if (h < 1 || h > 8 || !std::isfinite(drag.dx) || !std::isfinite(drag.dy))
        return from;
    float dx = drag.dx, dy = drag.dy;
    if (drag.keepAspect)
        keepAspect(from, h, dx, dy);

    floatBox to = from;
    const bool movesLeft = h == 1 || h == 4 || h == 6;
    const bool movesRight = h == 3 || h == 5 || h == 8;
    const bool movesTop = h == 1 || h == 2 || h == 3;
    const bool movesBottom = h == 6 || h == 7 || h == 8;
    if (movesLeft)
        moveEdge(to.x1, to.x2, from.x1, from.x2, dx, drag.fromCentre);
    if (movesRight)
        moveEdge(to.x2, to.x1, from.x2, from.x1, dx, drag.fromCentre);
    if (movesTop)
        moveEdge(to.y1, to.y2, from.y1, from.y2, dy, drag.fromCentre);
    if (movesBottom)
        moveEdge(to.y2, to.y1, from.y2, from.y1, dy, drag.fromCentre);
    keepExtent(to.x1, to.x2);
    keepExtent(to.y1, to.y2);
    return to;
}

std::string resizeHandleMessage(const floatBox& to, int handle)
{
    switch (handle) {
    case 1: return pointText(floatPoint{to.x1, to.y1});
    case 3: return pointText(floatPoint{to.x2, to.y1});
    case 6: return pointText(floatPoint{to.x1, to.y2});
    case 8: return pointText(floatPoint{to.x2, to.y2});
    case 4: return floatToString(to.x1, 2);
    case 5: return floatToString(to.x2, 2);
    case 2: return floatToString(to.y1, 2);
    case 7: return floatToString(to.y2, 2);
    default: return std::string();
    }
}

std::vector<floatBox> exactBoxesOf(const std::vector<wxlunasvg::Element>& elements)
{
    std::vector<floatBox> boxes;
    boxes.reserve(elements.size());
    for (const wxlunasvg::Element& element : elements) {
        const wxlunasvg::Box box = element.exactBoundingBox();
        boxes.push_back(floatBox{box.x, box.y, box.x + box.w, box.y + box.h});
    }
    return boxes;
}
