/*
 * Turns the start and pointer of a drag into the geometry to draw, applying the modifier keys on
 * the way.
 */
#include "ShapeToolGeometry.h"

#include <algorithm>
#include <cmath>

floatBox normalizedBox(floatPoint a, floatPoint b)
{
    return floatBox{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

BoxDrag constrainBoxDrag(floatPoint start, floatPoint pointer, bool shift, bool alt)
{
    floatPoint d{pointer.x - start.x, pointer.y - start.y};
    // The side carries no sign; each branch below puts the drag's direction back per axis.
    const float side = std::min(std::fabs(d.x), std::fabs(d.y));
    BoxDrag drag;
    if (alt) {
        // Here d is half the diagonal: from (10, 10) to (14, 13) with Shift it becomes (3, 3), and
        // the box spans (7, 7) to (13, 13).
        if (shift)
            d = floatPoint{d.x >= 0 ? side : -side, d.y >= 0 ? side : -side};
        drag.current = floatPoint{start.x + d.x, start.y + d.y};
        drag.box = normalizedBox(floatPoint{start.x - d.x, start.y - d.y}, drag.current);
        drag.messageAt = pointer;
        return drag;
    }
    floatPoint corner = pointer;
    // When a coordinate equals the start's, the side is 0, so the minus branch leaves the corner
    // on the start.
    if (shift)
        corner = floatPoint{start.x < pointer.x ? start.x + side : start.x - side,
                            start.y < pointer.y ? start.y + side : start.y - side};
    drag.current = corner;
    drag.box = normalizedBox(start, corner);
    drag.messageAt = corner;
    return drag;
}

floatPoint constrainLineEnd(floatPoint start, floatPoint pointer, bool shift)
{
    const double dx = double(pointer.x) - start.x;
    const double dy = double(pointer.y) - start.y;
    if (!shift || (dx == 0 && dy == 0))
        return pointer;
    const double eighth = std::atan(1.0);  // 45 degrees
    const double angle = std::round(std::atan2(dy, dx) / eighth) * eighth;
    // A pointer 10 right and 4 down is nearest to 0 degrees, so the line ends 10 right and 0 down.
    const double length = std::max(std::fabs(dx), std::fabs(dy));
    return floatPoint{float(start.x + length * std::cos(angle)), float(start.y + length * std::sin(angle))};
}
