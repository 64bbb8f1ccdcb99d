#pragma once
// What the Element menu's handlers decide before they run a command, without a window: the
// snapshots a geometry command restores on undo, the elements a transformation reaches when
// groups are selected, and the shift that centres the selection in the icon.
#include "ElementAttributes.h"
#include "document.h"

#include <vector>

// One snapshot of each element's geometry, in the list's order.
std::vector<ElementAttributes> elementSnapshots(const std::vector<wxlunasvg::Element>& elements);

// A group has no geometry of its own: a move, scale, reflection or matrix given to it would be
// a step that changes nothing. When a group is selected, every element inside a selected
// element joins the selection (the rows and the frame show it too) before such a command
// takes the selection. A selection without a group is left as it is.
void widenSelectionToGroupContents();

// The shift that puts the span low … high in the middle of an icon side `extent` long:
// extent / 2 − (low + high) / 2, the sum taken in single precision, the rest in double, the
// result in single. A shift smaller than half a unit of the last decimal written into the
// document (`decimals`) is 0: a span that is already centred gives no step of its own from the
// rounding of its corners. Not-a-number or infinite inputs give 0.
float centringShift(float low, float high, float extent, int decimals);
