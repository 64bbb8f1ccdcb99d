#pragma once
// What a row of the element list shows beside its thumbnail, without the window: the
// element's name, or a placeholder naming its kind while it has none, cut with an ellipsis to
// the row's width, and where the thumbnail and the name sit across the row.
#include "ElementListRows.h"
#include "TextToWidth.h"

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <string>

// "<svg_icon>", "<group>", "<path>", "<compound path>" (a path of two or more sub-paths),
// "<rectangle>", "<ellipse>", "<line>", "<polyline>", "<polygon>"; "<untitled>" for any
// other kind (circles among them) and for a null element.
std::string elementListPlaceholder(const wxlunasvg::Element& element);

// The row's name when it is not empty, else the placeholder of its element.
std::string elementListLabel(const ElementListRow& row);

// The first `maxCharacters` characters of the row's label (cut between characters, never
// inside one); `cut` tells whether anything was left out. A name of millions of characters
// costs no more than a short one.
wxString elementListLabelHead(const ElementListRow& row, std::size_t maxCharacters, bool* cut = nullptr);

// The width in pixels of a text as the row draws it.
using ElementListMeasure = TextMeasure;

// The label as the row shows it in `available` pixels: whole when it fits, else as many of
// its first characters as fit followed by "…". Only the label's first few hundred characters
// are ever measured.
wxString elementListShownName(const ElementListRow& row, int available, const ElementListMeasure& measure);

// The row's whole label for its tooltip; a label of more than a thousand characters is cut
// there with "…".
wxString elementListToolTip(const ElementListRow& row);

// Left edges, in pixels from the row's left edge, of the thumbnail's frame and of the name,
// and the width the name may fill (a small margin stays at the row's right edge).
struct ElementListRowPlace {
    int box = 0;
    int name = 0;
    int nameWidth = 0;
};

// One indentation step per level below the root, as long as at least the width of the
// label's first twelve characters and an ellipsis stays for the name in a row `rowWidth`
// pixels wide; deeper rows stop moving right there (never left of the root's place).
ElementListRowPlace elementListRowPlace(const ElementListRow& row, int rowWidth, const ElementListMeasure& measure);
