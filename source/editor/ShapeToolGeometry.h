#pragma once
// The arithmetic of the rectangle, ellipse and line tools, apart from any window: how Shift
// and Alt constrain a drag and what box the style bar shows for it.
#include "Utils.h"

// Both corners ordered per axis, the smaller coordinate first.
floatBox normalizedBox(floatPoint a, floatPoint b);

// One motion of a rectangle or ellipse drag from `start` to the snapped pointer position.
struct BoxDrag {
    floatPoint current;    // the constrained corner opposite the start (or the start plus the
                           // half-diagonal when drawing about the centre)
    floatBox box;          // the drawn box, normalised
    floatPoint messageAt;  // where the cursor message goes: the pointer, Shift applied unless
                           // Alt draws about the centre
};

// Shift keeps the box square (both sides the smaller of the two distances); Alt makes the
// start point the box's centre. The current point stays on the start while either distance is
// 0 with Shift held, so a straight Shift drag never counts as moved.
BoxDrag constrainBoxDrag(floatPoint start, floatPoint pointer, bool shift, bool alt);

// The end of a line drawn from `start` to the snapped pointer position: with Shift the
// direction turns to the nearest multiple of 45 degrees and the length becomes the larger of
// the two distances; unchanged without Shift or while the pointer is on the start.
floatPoint constrainLineEnd(floatPoint start, floatPoint pointer, bool shift);
