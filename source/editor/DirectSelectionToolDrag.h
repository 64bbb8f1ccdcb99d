#pragma once
// The path-edition tool's node arithmetic, apart from any window: dragging handles from their
// saved positions, the 45-degree constraint, and the two ways a click on an outline finds the
// new anchor (splitting a cubic, projecting onto a straight segment). Anchors are dragged as
// the arrow keys nudge them (AnchorNudge.h).
//
// A node's saved position is its originalPoint: the tool sets it at the press, and every drag
// motion computes from it, so that the motions never add up rounding.
#include "PathEditor.h"
#include "Utils.h"

// What the opposite handle of a dragged handle does.
enum class TwinRule {
    opposite,  // points exactly away from the dragged handle, keeping its own saved length
    mirror,    // the dragged handle mirrored through the anchor (Alt)
    stay,      // stays where it is (Command without Alt)
};
TwinRule twinRuleFor(bool alt, bool command);

// Moves a handle to its saved position plus `offset` (not rounded) and places its twin by
// the rule. A handle put exactly onto its anchor has no direction: the twin then stays at its
// saved position.
void dragHandle(PathNode& handle, floatPoint offset, TwinRule rule);

// `p` turned about `reference` onto the nearest multiple of 45 degrees, keeping its distance
// (halves away from zero); `p` itself when it is the reference.
floatPoint constrainTo45Degrees(floatPoint p, floatPoint reference);

// Where a click at `s` splits the cubic p0 p1 p2 p3: the nearest of 51 samples (the first on
// ties), and the de Casteljau points of that parameter.
struct CubicSplit {
    float t = 0;
    floatPoint q0, r0, s, r1, q2;  // new handle, handle, anchor, handle, handle
};
CubicSplit splitCubicNearest(floatPoint p0, floatPoint p1, floatPoint p2, floatPoint p3, floatPoint s);

// `s` projected onto the segment a-b, clamped to its ends; a itself when a = b.
floatPoint projectOntoSegment(floatPoint s, floatPoint a, floatPoint b);

// Inserts an anchor on the segment of `path` that starts at node `segment`, at the point of
// that segment nearest `s` (a cubic is split there, a straight segment or the closing segment
// of a closed path gets the projection). Returns the new anchor's index in the node list, or
// -1 when `segment` does not start a segment. The list is left unlinked: the caller numbers it.
int insertAnchorOnSegment(EditableSVGPath& path, int segment, floatPoint s);

// The sub-path index the path's nodes are numbered with; 0 for a path without numbered nodes.
// A (sub)path is renumbered with its own index after an edit, so that its node numbers never
// take those of another sub-path of the same element.
int subPathIndexOf(const EditableSVGPath& path);
// One more than the largest sub-path index among the models of element `ordinal`: the index
// for a piece split off one of them.
int nextFreeSubPathIndex(const std::vector<EditableSVGPath>& paths, int32_t ordinal);
