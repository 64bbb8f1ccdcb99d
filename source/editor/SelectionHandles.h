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

// Resize handles numbered 1 to 8: top left, top middle, top right, middle left, middle right,
// bottom left, bottom middle, bottom right.
constexpr int kResizeHandleCount = 8;
constexpr float kResizeHandleReachPixels = 8.0f;
constexpr float kRotationHandleReachPixels = 16.0f;
// How far (screen pixels, scaled by the display) the rotation handles sit out from each corner
// in both directions.
constexpr int kRotationHandleOffsetPixels = 16;

// Positions of resize handles 1 to 8 (index 0 holds handle 1) on `box`.
std::array<floatPoint, kResizeHandleCount> resizeHandlePositions(const floatBox& box);
// The four rotation handles: outside the top-left, top-right, bottom-left and bottom-right
// corners at the zoom.
std::array<floatPoint, 4> rotationHandlePositions(const floatBox& box, float zoom);

// The first resize handle (1 to 8, in that order) within reach of `point`; 0 for none.
int resizeHandleAt(const floatBox& box, floatPoint point, float zoom);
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
    int handle = 0;  // 1 to 8 for a resize
};
HandleHit handleHitAt(const floatBox& box, floatPoint point, float zoom);

// The kinds of pointer the selection tool shows, as the canvas records them.
namespace SelectionCursor {
inline const std::string select = "selection";
inline const std::string rotation = "rotation";
inline const std::string sizeNwse = "size-nwse";  // handles 1 and 8
inline const std::string sizeNs = "size-ns";      // handles 2 and 7
inline const std::string sizeNesw = "size-nesw";  // handles 3 and 6
inline const std::string sizeWe = "size-we";      // handles 4 and 5
}  // namespace SelectionCursor

// The pointer for `point` (document units, rounded to one decimal by the caller): the
// selection arrow without a selection or away from the handles, the sizing arrow of the
// first resize handle in reach, and the rotation pointer wherever a rotation handle is in
// reach, even over a resize handle (where a press still resizes).
const std::string& selectionCursorKind(bool hasSelection, const floatBox& box, floatPoint point, float zoom);
// The sizing pointer of resize handle 1 to 8; the selection arrow for any other number.
const std::string& resizeCursorKind(int handle);
