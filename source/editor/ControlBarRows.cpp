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
    const int lastGroup = pieces.back().group;
    std::vector<int> used(1, 0);  // the width taken in each row so far
    int row = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bool groupStart = i == 0 || pieces[i].group != pieces[i - 1].group;
        if (groupStart && pieces[i].group == lastGroup && i > 0) {
            // The last group sits at the right end of a row: the first one with room for it takes
            // it, so that it never starts a row of its own below one that holds it. Where only its
            // narrower form fits, it takes that form rather than go to a row further down.
            int narrowTotal = 0;
            for (size_t j = i; j < pieces.size(); ++j)
                narrowTotal += pieces[j].narrowWidth > 0 ? pieces[j].narrowWidth : pieces[j].width;
            const auto roomy = std::find_if(
                used.begin(), used.end(), [&](int taken) { return taken + std::min(totals[i], narrowTotal) <= width; });
            if (roomy != used.end()) {
                const bool narrow = *roomy + totals[i] > width;
                for (size_t j = i; j < pieces.size(); ++j) {
                    places[j].row = int(roomy - used.begin());
                    places[j].narrow = narrow && pieces[j].narrowWidth > 0;
                }
                *roomy += narrow ? narrowTotal : totals[i];
                break;
            }
        }
        // A group starts a row where the rest of this one is too short for it; a group wider
        // than a row breaks between its pieces.
        const int needed = groupStart ? totals[i] : pieces[i].width;
        if (used[size_t(row)] > 0 && used[size_t(row)] + needed > width) {
            ++row;
            used.push_back(0);
        }
        places[i].row = row;
        used[size_t(row)] += pieces[i].width;
    }
    // Places from the shown pieces only; the last group is pushed to the right end of its row.
    const auto taken = [&](size_t i) { return places[i].narrow ? pieces[i].narrowWidth : pieces[i].width; };
    for (int r = 0; r <= row; ++r) {
        int x = 0;
        int rightWidth = 0;
        for (size_t i = 0; i < pieces.size(); ++i)
            if (places[i].row == r && pieces[i].shown)
                (pieces[i].group == lastGroup ? rightWidth : x) += taken(i);
        int left = 0;
        int right = std::max(x, width - rightWidth);
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (places[i].row != r)
                continue;
            int& at = pieces[i].group == lastGroup ? right : left;
            places[i].x = at;
            if (pieces[i].shown)
                at += taken(i);
        }
    }
    return places;
}

int barRowCount(const std::vector<BarPiece>& pieces, int width)
{
    int rows = 1;
    for (const BarPlace& place : placeBarPieces(pieces, width))
        rows = std::max(rows, place.row + 1);
    return rows;
}

int barSmallestWidth(const std::vector<BarPiece>& pieces)
{
    // Groups may break; pieces never do.
    int widest = 0;
    for (const BarPiece& piece : pieces)
        widest = std::max(widest, piece.width);
    return widest;
}
