#pragma once
// The rows of the element list, without the window: which elements get a row, in which
// order, and how the selected rows become the process-wide selection (Selection.h). The
// element list panel draws these rows; the commands' tests emulate the panel with them.
#include <cstdint>
#include <string>
#include <vector>

#include "document.h"

class EditableSVGPath;

struct ElementListRow {
    wxlunasvg::Element element;  // non-owning
    std::string name;            // the element's id when the rows were built; empty when none
    int depth = 0;               // 0 for the root, one more per level below it
    // False for visibility "hidden" or display "none". A group hands its visibility down to
    // its children when the document is read, so a group also counts as hidden when it has
    // children and none of their rows is visible: its eye shows the state a click changes.
    bool visible = true;
};

// The rows of the tree: the root first, every element followed by its children topmost
// (last in the document) first, each with its own subtree. Only the editable kinds
// (isEditableElementKind) get rows; nothing inside another kind is visited.
std::vector<ElementListRow> buildElementListRows(const wxlunasvg::Document& document);

// Empties the three lists, then for each selected row (row numbers in ascending order; ones
// outside the rows are skipped) appends its number and its element. A path element adds its
// editable model freshly loaded from the element (one model per sub-path for a compound
// path), numbered and carrying the element's ordinal. Anchor points are left alone. True
// when some row is selected.
bool fillSelectionsFromRows(const std::vector<ElementListRow>& rows, const std::vector<int>& selectedRows,
                            std::vector<int32_t>& indexes, std::vector<wxlunasvg::Element>& elements,
                            std::vector<EditableSVGPath>& paths);
