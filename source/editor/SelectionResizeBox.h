#pragma once
// Where a resize through one of the selection's handles takes the box, without a window.
#include "SelectionHandles.h"
#include "Utils.h"
#include "document.h"

#include <vector>

// A box edge that would coincide with its opposite edge is pushed this far past it (document
// units), so that the elements keep a box with an extent to map onto.
constexpr double kSmallestResizeExtent = 1e-05;

struct ResizeDrag {
    ResizeHandle handle = ResizeHandle::none;
    float dx = 0.0f;  // pointer offset from the press, document units
    float dy = 0.0f;
    bool keepAspect = false;  // Shift: corner handles keep the box's width-to-height ratio
    bool fromCentre = false;  // Alt: the opposite edges move the other way, the centre stays
};

// The box `from` becomes when `drag` moves its handle. The moved edges land on one decimal;
// an edge dragged across its opposite one stays there (the box comes back mirrored, first
// corner beyond the second) and one landing exactly on it is pushed kSmallestResizeExtent
// past it. Shift on a box without width or height applies no aspect constraint, as the ratio
// does not exist. `from` itself for no handle (or a number outside 1 to 8) or an offset that is
// not finite.
floatBox resizeTargetBox(const floatBox& from, const ResizeDrag& drag);

// The cursor message of a resize: the dragged handle's new place in `to` with two decimals,
// "x, y" for a corner, the x alone for the middle left and right handles, the y alone for the
// middle top and bottom ones.
std::string resizeHandleMessage(const floatBox& to, ResizeHandle handle);

// The exact box of each element as corners x1, y1, x2, y2: the boxes a resize maps from.
std::vector<floatBox> exactBoxesOf(const std::vector<wxlunasvg::Element>& elements);
