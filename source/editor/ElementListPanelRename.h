#pragma once
// Renaming a row of the element list in place, without the window: which row a commit may
// still rename, and the name it stores.
#include "ElementListPanelRows.h"
#include "ElementListRows.h"

#include <wx/string.h>

#include <cstdint>
#include <vector>

// The row whose name field is open, and the element it held when the field opened. The rows
// can be rebuilt while the field is open (a file dropped on the canvas, an accelerator
// running a command); the row number may then name another element, which must not get the
// name typed for the first.
struct ElementListRenaming {
    int row = -1;
    uint32_t ordinal = 0;

    bool isOpen() const { return row >= 0; }
};

// The renaming of row `row`; closed (row -1) for a row outside the rows.
ElementListRenaming startElementListRenaming(const std::vector<ElementListRow>& rows, int row);

// Whether a commit may rename: the field is open and its row still holds the element it
// held when the field opened.
bool mayCommitElementListRenaming(const std::vector<ElementListRow>& rows, const ElementListRenaming& renaming);

// The name stored for the field's text: trailing white space removed, leading white space
// kept, and no longer than the import door accepts an id.
wxString elementListNewName(const wxString& typed);

// Where the name field goes across a row whose parts sit at `place` (elementListRowPlace):
// from the name's start to the row's right edge, less the margin the name leaves there. A deep
// row in a narrow list would leave a field too short to type in: the field then starts
// further left, over the row's indentation and thumbnail, until it is `wanted` pixels wide,
// but never left of where the root's row starts its name (`rootName`).
struct ElementListFieldSpan {
    int x = 0;
    int width = 0;
};
ElementListFieldSpan elementListRenameSpan(const ElementListRowPlace& place, int rootName, int wanted);
