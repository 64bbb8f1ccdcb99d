#pragma once
// How the style bar wraps in a window narrower than its one row. The bar is cut into pieces
// that never break (a button, a label with its field, a tool bar) and groups of pieces that
// stay together where a row has room for them (the style controls, the position and size
// fields, the pointer position with the view tools, Suggest). A group that does not fit in
// what is left of a row starts the next one; a group wider than a whole row breaks between
// its pieces. The last group sits at the right end of the first row with room for it, so that
// no row is made for what fits in a row above; where its pieces have a narrower form (a tool's
// picture without its label) it takes that rather than go below the first row.
// A row that would hold nothing but pieces that hide with the selection (the position fields)
// would be an empty band while they hide, and the bar cannot drop that row without moving
// everything under it between a click that selects and the next: such a row takes the last
// piece of the row above where it fits beside them, and otherwise the last group.
#include <vector>

struct BarPiece {
    int width = 0;  // border included
    int group = 0;  // pieces of one group follow each other
    // A hidden piece keeps its row, so that the bar's height does not change when the position
    // fields hide and show, but takes no room in it.
    bool shown = true;
    // The width of the piece's narrower form, border included, or 0 when it has none. Only the
    // last group's pieces take it.
    int narrowWidth = 0;
    // The piece hides and shows with the selection.
    bool hides = false;
};

struct BarPlace {
    int row = 0;
    int x = 0;
    bool narrow = false;  // the piece takes its narrower form
};

// Where each piece goes in a bar `width` pixels wide. A piece wider than the bar starts a row
// of its own at 0.
std::vector<BarPlace> placeBarPieces(const std::vector<BarPiece>& pieces, int width);

// How many rows the pieces take at `width` (at least one).
int barRowCount(const std::vector<BarPiece>& pieces, int width);

// The narrowest bar in which every piece is on screen: that of the widest piece.
int barSmallestWidth(const std::vector<BarPiece>& pieces);
