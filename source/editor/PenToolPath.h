#pragma once
// The pen's path arithmetic, apart from any window: the one-anchor start of a new path, an
// anchor added at either end, the closing of the path, which end of an open path a node is,
// (the position beside the pointer is SvgCanvasCursorMessage's pointText).
#include <wx/string.h>

#include "PathEditor.h"
#include "Utils.h"

// Which end of an open path a node is; none for any other node and for closed paths.
enum class PenPathEnd {
    none,
    first,
    last
};
PenPathEnd openPathEnd(const PathNode* node);

// A path of one anchor at `p`, linked and numbered.
EditableSVGPath newPenPath(floatPoint p);

// A copy of `path` with one more anchor at `p`: in front of the first node when `atStart`,
// else after the last; linked and numbered, with the path's ordinal.
EditableSVGPath penPathWithAnchor(const EditableSVGPath& path, floatPoint p, bool atStart);

// Closes the path onto its first anchor. When the last anchor carries an incoming handle the
// closing segment becomes a curve with a handle on each end, so that the handle drawn into the
// last anchor keeps shaping a curve there; a path of straight segments only is just closed.
void closePenPath(EditableSVGPath& path);
