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
    // Where the last group begins; a bar of one group places it in turn like any other.
    size_t lastStart = pieces.size();
    while (lastStart > 0 && pieces[lastStart - 1].group == lastGroup)
        --lastStart;
    if (lastStart == 0)
        lastStart = pieces.size();
    std::vector<int> used(1, 0);  // the width taken in each row so far
    int row = 0;
    // A group starts a row where the rest of this one is too short for it; a group wider than a
    // row breaks between its pieces.
    const auto placeInTurn = [&](size_t i) {
        const bool groupStart = i == 0 || pieces[i].group != pieces[i - 1].group;
        const int needed = groupStart ? totals[i] : pieces[i].width;
        if (used[size_t(row)] > 0 && used[size_t(row)] + needed > width) {
            ++row;
            used.push_back(0);
        }
        places[i].row = row;
        used[size_t(row)] += pieces[i].width;
    };
    for (size_t i = 0; i < lastStart; ++i)
        placeInTurn(i);

    // Rows holding nothing but pieces that hide: each takes the last piece of the row above where
    // that piece stays and leaves the row above not empty. Rows run in the pieces' order, so
    // the piece before a row's first is the last of the row above.
    const auto onlyHiding = [&](int r) {
        bool any = false;
        for (size_t i = 0; i < lastStart; ++i) {
            if (places[i].row == r) {
                if (!pieces[i].hides)
                    return false;
                any = true;
            }
        }
        return any;
    };
    for (int r = 1; r <= row; ++r) {
        if (!onlyHiding(r))
            continue;
        size_t first = 0;
        while (places[first].row != r)
            ++first;
        const size_t above = first - 1;
        const bool aloneAbove = above == 0 || places[above - 1].row != r - 1;
        if (pieces[above].hides || aloneAbove || used[size_t(r)] + pieces[above].width > width)
            continue;
        places[above].row = r;
        used[size_t(r) - 1] -= pieces[above].width;
        used[size_t(r)] += pieces[above].width;
    }

    if (lastStart < pieces.size()) {
        // The last group sits at the right end of a row: the first one with room for it takes it,
        // so that it never starts a row of its own below one that holds it; a row still holding
        // only pieces that hide comes first. Where only its narrower form fits, it takes that
        // form rather than go to a row further down.
        int narrowTotal = 0;
        for (size_t j = lastStart; j < pieces.size(); ++j)
            narrowTotal += pieces[j].narrowWidth > 0 ? pieces[j].narrowWidth : pieces[j].width;
        const auto roomy = [&](int r) { return used[size_t(r)] + std::min(totals[lastStart], narrowTotal) <= width; };
        int chosen = -1;
        for (int r = 0; r <= row && chosen < 0; ++r)
            if (onlyHiding(r) && roomy(r))
                chosen = r;
        for (int r = 0; r <= row && chosen < 0; ++r)
            if (roomy(r))
                chosen = r;
        if (chosen >= 0) {
            const bool narrow = used[size_t(chosen)] + totals[lastStart] > width;
            for (size_t j = lastStart; j < pieces.size(); ++j) {
                places[j].row = chosen;
                places[j].narrow = narrow && pieces[j].narrowWidth > 0;
            }
        } else {
            for (size_t j = lastStart; j < pieces.size(); ++j)
                placeInTurn(j);
        }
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
