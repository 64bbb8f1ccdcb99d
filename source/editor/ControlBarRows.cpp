#include "ControlBarRows.h"

#include <algorithm>

namespace {

// The widths of each group's pieces summed, one entry per piece (its group's total).
std::vector<int> groupWidths(const std::vector<BarPiece>& pieces)
{
    std::vector<int> totals(pieces.size(), 0);
    size_t first = 0;
    while (first < pieces.size()) {
        size_t end = first;
        int total = 0;
        while (end < pieces.size() && pieces[end].group == pieces[first].group)
            total += pieces[end++].width;
        std::fill(totals.begin() + long(first), totals.begin() + long(end), total);
        first = end;
    }
    return totals;
}

}  // namespace

std::vector<BarPlace> placeBarPieces(const std::vector<BarPiece>& pieces, int width)
{
    std::vector<BarPlace> places(pieces.size());
    if (pieces.empty())
        return places;
    // Rows from every piece's width, shown or not.
    const std::vector<int> totals = groupWidths(pieces);
    int row = 0;
    int used = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bool groupStart = i == 0 || pieces[i].group != pieces[i - 1].group;
        // A group starts a row where the rest of this one is too short for it; a group wider
        // than a row breaks between its pieces.
        const int needed = groupStart ? totals[i] : pieces[i].width;
        if (used > 0 && used + needed > width) {
            ++row;
            used = 0;
        }
        places[i].row = row;
        used += pieces[i].width;
    }
    // Places from the shown pieces only; the last group is pushed to the right end of its row.
    const int lastGroup = pieces.back().group;
    for (int r = 0; r <= row; ++r) {
        int x = 0;
        int rightWidth = 0;
        for (size_t i = 0; i < pieces.size(); ++i)
            if (places[i].row == r && pieces[i].shown)
                (pieces[i].group == lastGroup ? rightWidth : x) += pieces[i].width;
        int left = 0;
        int right = std::max(x, width - rightWidth);
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (places[i].row != r)
                continue;
            int& at = pieces[i].group == lastGroup ? right : left;
            places[i].x = at;
            if (pieces[i].shown)
                at += pieces[i].width;
        }
    }
    return places;
}

int barRowCount(const std::vector<BarPiece>& pieces, int width)
{
    const std::vector<BarPlace> places = placeBarPieces(pieces, width);
    return places.empty() ? 1 : places.back().row + 1;
}

int barSmallestWidth(const std::vector<BarPiece>& pieces)
{
    // Groups may break; pieces never do.
    int widest = 0;
    for (const BarPiece& piece : pieces)
        widest = std::max(widest, piece.width);
    return widest;
}
