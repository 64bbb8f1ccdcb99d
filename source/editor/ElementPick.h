#pragma once
// Which element a click on the canvas lands on: the topmost path or basic shape whose outline
// passes near the point. The context menu, the selection tool and the path-edition tool all
// pick this way; they differ only in whether elements the user cannot see may be picked.
// Beside it, what a marquee reaches.
#include <vector>

#include "Utils.h"
#include "document.h"

enum class PickHidden {
    include,  // every outlined element counts, shown or not
    skip,     // display none, never-rendered kinds and visibility other than visible are passed over
};

// The last element of `elements` (pre-order, so the one drawn on top) that is a path or a
// basic shape and whose outline passes within `tolerance` of `point`, both in document units.
// Groups and the root are never picked, only the shapes inside them. A null element when
// nothing is near or the tolerance is not a finite positive number.
wxlunasvg::Element pickTopmostElement(const std::vector<wxlunasvg::Element>& elements, floatPoint point,
                                      float tolerance, PickHidden hidden);

// Every path or basic shape of `elements` whose filled geometry touches or overlaps `rect`
// (document units, corners in either order), last first (topmost first). Groups and the root
// never count, only the shapes inside them. Empty when a corner is not finite.
std::vector<wxlunasvg::Element> elementsTouchedByRect(const std::vector<wxlunasvg::Element>& elements,
                                                      const floatBox& rect, PickHidden hidden);

// Whether `point` lies over the selection: inside `selectionBox` (document units, the box
// around every selected element, corners in either order) or within `tolerance` of it. The
// inside of a selected shape counts, its fill as much as its outline. False when anything is
// not finite or the tolerance is negative.
bool isOverSelection(const floatBox& selectionBox, floatPoint point, float tolerance);
