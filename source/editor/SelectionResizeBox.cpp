/*
 * Turns a handle drag into a new box, and that box into the text shown beside the pointer.
 * resizeTargetBox checks the drag, ties the offsets together if the ratio is kept, moves the edges
 * the handle owns and finally makes sure neither side is zero. It works from the box at the press
 * with the total offset, so rounding does not build up over a drag.
 */
#include "SelectionResizeBox.h"

#include "SvgCanvasCursorMessage.h"

#include <cmath>

namespace {

// The width-to-height ratio constraint of the corner handles; the offset unchanged for the
// middle handles and for a box with no extent in either direction.
void keepAspect(const floatBox& from, ResizeHandle handle, float& dx, float& dy)
{
    const float width = from.x2 - from.x1, height = from.y2 - from.y1;
    if (width == 0.0f || height == 0.0f)
        return;
    const float ratio = width / height;
    // Extreme sides can overflow the quotient to infinity or underflow it to zero, and the offsets
    // computed from it below would be unusable.
    if (!std::isfinite(ratio) || ratio == 0.0f)
        return;
    // Top left and bottom right grow along the main diagonal, the other two corners along the
    // other one.
    float sign = 0.0f;
    if (handle == ResizeHandle::topLeft || handle == ResizeHandle::bottomRight)
        sign = 1.0f;
    else if (handle == ResizeHandle::topRight || handle == ResizeHandle::bottomLeft)
        sign = -1.0f;
    else
        return;
    // The larger raw offset leads and the other is derived from it; a tie follows dy. On a 200x100
    // box (ratio 2), dragging bottomRight by (40, 10) becomes (40, 20), and topRight by (40, -10)
    // becomes (40, -20).
    if (std::fabs(dx) > std::fabs(dy))
        dy = sign * dx / ratio;
    else
        dx = sign * dy * ratio;
}

// Moves `edge` from `edgeFrom` by `d` onto one decimal; with `fromCentre` the opposite edge
// moves the other way.
void moveEdge(float& edge, float& opposite, float edgeFrom, float oppositeFrom, float d, bool fromCentre)
{
    // With edges at 10 and 0, a move of 2.34 from the centre gives 12.3 and -2.3, which leaves the
    // centre at 5.
    edge = SnapTo(edgeFrom + d);
    if (fromCentre)
        opposite = SnapTo(oppositeFrom - d);
}

// The second value is the one nudged, whichever edge was dragged: x1 dropped on x2 = 50 leaves x1
// at 50 and puts x2 at about 50.00001.
void keepExtent(float& first, float& second)
{
    if (first == second)
        second = float(double(first) + kSmallestResizeExtent);
}

}  // namespace

floatBox resizeTargetBox(const floatBox& from, const ResizeDrag& drag)
{
    const ResizeHandle h = drag.handle;
    // The range test relies on the handles being numbered without gaps from topLeft to
    // bottomRight.
    if (h < ResizeHandle::topLeft || h > ResizeHandle::bottomRight || !std::isfinite(drag.dx) ||
        !std::isfinite(drag.dy))
        return from;
    float dx = drag.dx, dy = drag.dy;
    if (drag.keepAspect)
        keepAspect(from, h, dx, dy);

    floatBox to = from;
    // A corner sets one horizontal and one vertical flag, a middle handle just one. Dragging the
    // right handle by (5, 9) therefore changes x2 and ignores the 9.
    const bool movesLeft = h == ResizeHandle::topLeft || h == ResizeHandle::left || h == ResizeHandle::bottomLeft;
    const bool movesRight = h == ResizeHandle::topRight || h == ResizeHandle::right || h == ResizeHandle::bottomRight;
    const bool movesTop = h == ResizeHandle::topLeft || h == ResizeHandle::top || h == ResizeHandle::topRight;
    const bool movesBottom =
        h == ResizeHandle::bottomLeft || h == ResizeHandle::bottom || h == ResizeHandle::bottomRight;
    if (movesLeft)
        moveEdge(to.x1, to.x2, from.x1, from.x2, dx, drag.fromCentre);
    if (movesRight)
        moveEdge(to.x2, to.x1, from.x2, from.x1, dx, drag.fromCentre);
    if (movesTop)
        moveEdge(to.y1, to.y2, from.y1, from.y2, dy, drag.fromCentre);
    if (movesBottom)
        moveEdge(to.y2, to.y1, from.y2, from.y1, dy, drag.fromCentre);
    // Both axes are checked, even one the handle does not move, so a flat box gains a tiny extent
    // too.
    keepExtent(to.x1, to.x2);
    keepExtent(to.y1, to.y2);
    return to;
}

std::string resizeHandleMessage(const floatBox& to, ResizeHandle handle)
{
    // The corner is chosen by the handle, not by position, so the text still follows the dragged
    // edge once the box is mirrored.
    switch (handle) {
    case ResizeHandle::topLeft: return pointText(floatPoint{to.x1, to.y1});
    case ResizeHandle::topRight: return pointText(floatPoint{to.x2, to.y1});
    case ResizeHandle::bottomLeft: return pointText(floatPoint{to.x1, to.y2});
    case ResizeHandle::bottomRight: return pointText(floatPoint{to.x2, to.y2});
    case ResizeHandle::left: return floatToString(to.x1, 2);
    case ResizeHandle::right: return floatToString(to.x2, 2);
    case ResizeHandle::top: return floatToString(to.y1, 2);
    case ResizeHandle::bottom: return floatToString(to.y2, 2);
    default: return std::string();
    }
}

std::vector<floatBox> exactBoxesOf(const std::vector<wxlunasvg::Element>& elements)
{
    std::vector<floatBox> boxes;
    boxes.reserve(elements.size());
    for (const wxlunasvg::Element& element : elements) {
        // Position and size become two corners. The results keep the order of the elements, so
        // equal indexes belong together.
        const wxlunasvg::Box box = element.exactBoundingBox();
        boxes.push_back(floatBox{box.x, box.y, box.x + box.w, box.y + box.h});
    }
    return boxes;
}
