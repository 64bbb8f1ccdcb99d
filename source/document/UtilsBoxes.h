#pragma once
// Mapping boxes from one reference box onto another, as resizing and reflecting a selection
// do with the boxes of its elements.
#include "Utils.h"

#include <vector>

// Each box mapped from the reference box `from` onto `to` (whose corners may stand in
// mirrored order to reflect), in single precision and in the order given. A direction in
// which `from` has no extent maps with scale 1, a move onto `to`'s first corner, so a
// reflection leaves that coordinate where it was. An input or a result that is not a finite
// number refuses the whole mapping: the result is then empty, which callers that compare list
// lengths take as nothing to do.
std::vector<floatBox> TransformBoundingBoxes(const std::vector<floatBox>& boxes, const floatBox& from,
                                             const floatBox& to);
