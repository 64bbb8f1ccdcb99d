/*
 * Computes handle positions in document units and tests points against them. The two position
 * functions feed resizeHandleAt and isOnRotationHandle, which handleHitAt combines for a press and
 * selectionCursorKind for the pointer. Nothing is stored, so box and zoom must be the current ones
 * on each call.
 */
#include "SelectionHandles.h"

#include "UtilsInterface.h"

namespace {

bool within(floatPoint a, floatPoint b, float reach)
{
    return floatDistance(a, b) < reach;
}

}  // namespace

std::array<floatPoint, kResizeHandleCount> resizeHandlePositions(const floatBox& box)
{
    const float w = box.x2 - box.x1, h = box.y2 - box.y1;
    const float middleX = box.x1 + w * 0.5f, middleY = box.y1 + h * 0.5f;
    // The order must match the numbering of ResizeHandle, because resizeHandleAt turns an index
    // straight into a handle.
    return {floatPoint{box.x1, box.y1},  floatPoint{middleX, box.y1}, floatPoint{box.x2, box.y1},
            floatPoint{box.x1, middleY}, floatPoint{box.x2, middleY}, floatPoint{box.x1, box.y2},
            floatPoint{middleX, box.y2}, floatPoint{box.x2, box.y2}};
}

std::array<floatPoint, 4> rotationHandlePositions(const floatBox& box, float zoom)
{
    // Dividing by the zoom keeps the distance constant on screen: a scaled offset of 16 is 8
    // document units at zoom 2. The zoom must not be zero.
    const float o = float(ScreenScale(kRotationHandleOffsetPixels)) / zoom;
    return {floatPoint{box.x1 - o, box.y1 - o}, floatPoint{box.x2 + o, box.y1 - o}, floatPoint{box.x1 - o, box.y2 + o},
            floatPoint{box.x2 + o, box.y2 + o}};
}

ResizeHandle resizeHandleAt(const floatBox& box, floatPoint point, float zoom)
{
    const float reach = kResizeHandleReachPixels / zoom;
    const auto handles = resizeHandlePositions(box);
    // The first handle in reach wins, not the nearest. On a box 4 units wide at zoom 1, a point
    // exactly on the top right corner is 4 units from the top left one and returns topLeft.
    for (int i = 0; i < kResizeHandleCount; ++i)
        if (within(point, handles[size_t(i)], reach))
            return ResizeHandle(int(ResizeHandle::topLeft) + i);
    return ResizeHandle::none;
}

bool isOnRotationHandle(const floatBox& box, floatPoint point, float zoom)
{
    const float reach = kRotationHandleReachPixels / zoom;
    for (const floatPoint& handle : rotationHandlePositions(box, zoom))
        if (within(point, handle, reach))
            return true;
    return false;
}

HandleHit handleHitAt(const floatBox& box, floatPoint point, float zoom)
{
    HandleHit hit;
    // With an offset of 16 at zoom 1, a point 5 units out from a corner in both directions is
    // about 7.1 from the resize handle and 15.6 from the rotation handle. Both are in reach, and
    // this order makes it a resize.
    if (const ResizeHandle handle = resizeHandleAt(box, point, zoom); handle != ResizeHandle::none) {
        hit.kind = HandleHit::Kind::resize;
        hit.handle = handle;
    } else if (isOnRotationHandle(box, point, zoom)) {
        hit.kind = HandleHit::Kind::rotation;
    }
    return hit;
}

// The returned reference is to a namespace-level constant, so callers may keep it.
const std::string& resizeCursorKind(ResizeHandle handle)
{
    switch (handle) {
    case ResizeHandle::topLeft:
    case ResizeHandle::bottomRight: return SelectionCursor::sizeNwse;
    case ResizeHandle::top:
    case ResizeHandle::bottom: return SelectionCursor::sizeNs;
    case ResizeHandle::topRight:
    case ResizeHandle::bottomLeft: return SelectionCursor::sizeNesw;
    case ResizeHandle::left:
    case ResizeHandle::right: return SelectionCursor::sizeWe;
    default: return SelectionCursor::select;
    }
}

const std::string& selectionCursorKind(bool hasSelection, const floatBox& box, floatPoint point, float zoom)
{
    // Without a selection the box is not read, so its contents do not matter.
    if (!hasSelection)
        return SelectionCursor::select;
    // Rotation is tested before resizing here, the reverse of handleHitAt.
    if (isOnRotationHandle(box, point, zoom))
        return SelectionCursor::rotation;
    return resizeCursorKind(resizeHandleAt(box, point, zoom));
}
