#pragma once
// The handles of the selection tool, without a window: eight resize handles on the selection's
// box and four invisible rotation handles diagonally outside its corners, which of them a
// point hits, and the pointer shape that tells what a press there would do.
//
// Reach is measured in screen pixels and divided by the zoom, never scaled by the display:
// a resize handle is hit nearer than 8 pixels, a rotation handle nearer than 16 (both strict,
// so a point exactly on the radius misses). Only the rotation handles' offset from the
// corners follows the display scale.
#include <array>
#include <string>

#include "Utils.h"

// The resize handles (the selection tool's resize anchors), numbered 1 to 8 around the box;
// none where no handle is hit.
enum class ResizeHandle : int {
    none = 0,
    topLeft = 1,
    top = 2,
    topRight = 3,
    left = 4,
    right = 5,
    bottomLeft = 6,
    bottom = 7,
    bottomRight = 8
};
constexpr int kResizeHandleCount = 8;
constexpr float kResizeHandleReachPixels = 8.0f;
constexpr float kRotationHandleReachPixels = 16.0f;
// How far (screen pixels, scaled by the display) the rotation handles sit out from each corner
// in both directions.
constexpr int kRotationHandleOffsetPixels = 16;

// Positions of resize handles 1 to 8 (index 0 holds topLeft, handle 1) on `box`.
std::array<floatPoint, kResizeHandleCount> resizeHandlePositions(const floatBox& box);
// The four rotation handles: outside the top-left, top-right, bottom-left and bottom-right
// corners at the zoom.
std::array<floatPoint, 4> rotationHandlePositions(const floatBox& box, float zoom);

// The first resize handle (tested in the order 1 to 8) within reach of `point`; none for none.
ResizeHandle resizeHandleAt(const floatBox& box, floatPoint point, float zoom);
bool isOnRotationHandle(const floatBox& box, floatPoint point, float zoom);

// What a press at a point starts: a resize handle wins over a rotation handle in reach of
// both.
struct HandleHit {
    enum class Kind {
        none,
        resize,
        rotation
    };
    Kind kind = Kind::none;
    ResizeHandle handle = ResizeHandle::none;  // set for a resize
};
HandleHit handleHitAt(const floatBox& box, floatPoint point, float zoom);

// The kinds of pointer the selection tool shows, as the canvas records them.
namespace SelectionCursor {
inline const std::string select = "selection";
inline const std::string rotation = "rotation";
inline const std::string sizeNwse = "size-nwse";  // topLeft and bottomRight (1 and 8)
inline const std::string sizeNs = "size-ns";      // top and bottom (2 and 7)
inline const std::string sizeNesw = "size-nesw";  // topRight and bottomLeft (3 and 6)
inline const std::string sizeWe = "size-we";      // left and right (4 and 5)
}  // namespace SelectionCursor

// The pointer for `point` (document units, rounded to one decimal by the caller): the
// selection arrow without a selection or away from the handles, the sizing arrow of the
// first resize handle in reach, and the rotation pointer wherever a rotation handle is in
// reach, even over a resize handle (where a press still resizes).
const std::string& selectionCursorKind(bool hasSelection, const floatBox& box, floatPoint point, float zoom);
// The sizing pointer of a resize handle; the selection arrow for none (or any number outside
// 1 to 8).
const std::string& resizeCursorKind(ResizeHandle handle);
