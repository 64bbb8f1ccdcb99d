#pragma once
// What a row dropped in the element list does, without the window: nothing, or one arrange
// step that puts the selected elements (or copies) on the boundary where the row was let go.
#include "ElementListRows.h"

#include <cstdint>
#include <vector>

struct ElementListDrop {
    bool accepted = false;
    int mode = 0;  // ArrangeCommand's mode: 5 after the target, 6 before it
    uint32_t targetOrdinal = 0;
    bool copy = false;
};

// The drop of pressed row `pressedRow` on insertion index `insertion` (the boundary above that
// row; the row count for the boundary below the last row) with `selected` the elements that
// travel. Refused when there is no row or no insertion index, on the pressed row's own top or
// bottom edge (for a group, the bottom edge of its rows and its subtree's), and when the target (the row below the boundary, or the last row for the
// boundary below it) is one of the travelling elements or lies inside one of them: the
// arrange step would then put an element into its own subtree. Every travelling element is
// tested, not only the pressed one, and the root among them refuses every target. The rows
// list the topmost element first, so "directly above the target row" is "after the target"
// in the document (mode 5); below the last row is before it (mode 6). `alt` copies.
ElementListDrop decideElementListDrop(const std::vector<ElementListRow>& rows, int pressedRow, int insertion,
                                      const std::vector<wxlunasvg::Element>& selected, bool alt);
