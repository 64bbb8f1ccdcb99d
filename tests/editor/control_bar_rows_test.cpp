// The style bar's rows in a narrow window: groups kept whole where a row has room, broken
// between pieces where a whole row has not, hidden pieces keeping their row, a row of pieces that
// hide never left without the others, and the last group at the right end of the first row with
// room for it, in its narrower form where only that fits.
#include <gtest/gtest.h>

#include "ControlBarRows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(ControlBarRows, GroupsWrapWholeAndTheLastOneEndsItsRow)
{
    struct Case {
        const char* name;
        std::vector<BarPiece> pieces;
        int width;
        struct Place {
            int row;
            int x;
            bool narrow = false;
        };
        std::vector<Place> places;
    };
    const Case cases[] = {
        {"one row", {{20, 0}, {30, 1}, {10, 2}}, 100, {{0, 0}, {0, 20}, {0, 90}}},
        {"a group that does not fit starts the next row; the last one stays in the row with room",
         {{40, 0}, {40, 1}, {30, 1}, {10, 2}},
         100,
         {{0, 0}, {1, 0}, {1, 40}, {0, 90}}},
        {"a group wider than a row breaks between its pieces",
         {{60, 0}, {60, 0}, {10, 1}},
         100,
         {{0, 0}, {1, 0}, {0, 90}}},
        {"a hidden piece keeps its row but takes no room",
         {{40, 0}, {40, 1, false}, {30, 1}, {10, 2}},
         100,
         {{0, 0}, {1, 0}, {1, 0}, {0, 90}}},
        {"a piece wider than the bar starts at the left", {{150, 0}, {10, 1}}, 100, {{0, 0}, {1, 90}}},
        {"the last group goes to the right end of its own row",
         {{20, 0}, {40, 1, false}, {70, 2}},
         100,
         {{0, 0}, {0, 20}, {1, 30}}},
        // The bar at the first start's width with nothing selected: the last group finds room
        // in the first row once the rows are counted with the hidden fields; without that it
        // took a row of its own.
        {"the last group takes the first row with room, not a row of its own",
         {{600, 0}, {550, 1, false}, {240, 2}, {100, 3}},
         1280,
         {{0, 0}, {0, 600}, {1, 0}, {0, 1180}}},
        {"the last group goes below when no row above has room",
         {{600, 0}, {550, 1}, {100, 3}},
         1200,
         {{0, 0}, {0, 600}, {1, 1100}}},
        {"hidden pieces take their room in the row above",
         {{600, 0}, {550, 1, false}, {100, 3}},
         1200,
         {{0, 0}, {0, 600}, {1, 1100}}},
        {"the last group keeps its whole form where it fits",
         {{60, 0}, {50, 1}, {30, 2, true, 10}},
         100,
         {{0, 0}, {1, 0}, {0, 70}}},
        {"the last group takes its narrower form to stay in the first row",
         {{60, 0}, {50, 1}, {30, 2, true, 10}},
         80,
         {{0, 0}, {1, 0}, {0, 70, true}}},
        {"a row below takes the narrower form when the first has no room even for that",
         {{60, 0}, {50, 1}, {30, 2, true, 10}},
         65,
         {{0, 0}, {1, 0}, {1, 55, true}}},
        {"a last group without a narrower form goes below as it is",
         {{60, 0}, {50, 1}, {30, 2}},
         80,
         {{0, 0}, {1, 0}, {1, 50}}},
        // Half of a 1,366-pixel screen: the style controls, the position fields below them
        // (shown or not), and Suggest, whose label made it leave the style controls' row.
        {"half a small screen keeps Suggest in the style controls' row",
         {{599, 0}, {554, 1, false}, {102, 3, true, 38}},
         682,
         {{0, 0}, {1, 0}, {0, 644, true}}},
        {"a wider window keeps Suggest's label",
         {{599, 0}, {554, 1}, {102, 3, true, 38}},
         799,
         {{0, 0}, {1, 0}, {0, 697}}},
        // The position fields hide with nothing selected: a row of theirs alone would then be
        // an empty band.
        {"a row of pieces that hide takes the last piece of the row above",
         {{40, 0}, {30, 0}, {60, 1, false, 0, true}, {10, 2}},
         100,
         {{0, 0}, {1, 0}, {1, 30}, {0, 90}}},
        {"a row of pieces that hide takes the last group where the piece above does not fit",
         {{40, 0}, {50, 0}, {60, 1, false, 0, true}, {30, 2}},
         100,
         {{0, 0}, {0, 40}, {1, 0}, {1, 70}}},
        {"the piece above stays where it is alone in its row",
         {{90, 0}, {60, 1, true, 0, true}, {10, 2}},
         100,
         {{0, 0}, {1, 0}, {1, 90}}},
        {"pieces that hide in a row with others leave the rows as they are",
         {{40, 0}, {30, 0}, {50, 1, true, 0, true}, {40, 2}, {10, 3}},
         100,
         {{0, 0}, {0, 40}, {1, 0}, {1, 50}, {0, 90}}},
        {"a row of pieces that hide keeps no piece that hides from above",
         {{40, 0}, {30, 1, true, 0, true}, {60, 2, true, 0, true}, {10, 3}},
         100,
         {{0, 0}, {0, 40}, {1, 0}, {1, 90}}},
        // The style controls (the opacity field last), the position fields and Suggest, at a
        // window 900 pixels wide and at half a small screen.
        {"the opacity goes down with the position fields where both fit",
         {{460, 0}, {139, 0}, {554, 1, false, 0, true}, {102, 3, true, 38}},
         900,
         {{0, 0}, {1, 0}, {1, 139}, {0, 798}}},
        {"Suggest goes down with the position fields where the opacity does not fit",
         {{460, 0}, {139, 0}, {554, 1, false, 0, true}, {102, 3, true, 38}},
         682,
         {{0, 0}, {0, 460}, {1, 0}, {1, 580}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const std::vector<BarPlace> places = placeBarPieces(test.pieces, test.width);
        ASSERT_EQ(places.size(), test.places.size());
        for (size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(places[i].row, test.places[i].row) << "piece " << i;
            EXPECT_EQ(places[i].x, test.places[i].x) << "piece " << i;
            EXPECT_EQ(places[i].narrow, test.places[i].narrow) << "piece " << i;
        }
        int rows = 0;
        for (const auto& place : test.places)
            rows = std::max(rows, place.row + 1);
        EXPECT_EQ(barRowCount(test.pieces, test.width), rows);
    }
}

TEST(ControlBarRows, TheSmallestWidthShowsEveryPiece)
{
    const std::vector<BarPiece> pieces = {{80, 0}, {50, 0}, {120, 1}, {30, 2}};
    const int smallest = barSmallestWidth(pieces);
    EXPECT_EQ(smallest, 120);
    const std::vector<BarPlace> places = placeBarPieces(pieces, smallest);
    for (size_t i = 0; i < pieces.size(); ++i)
        EXPECT_LE(places[i].x + pieces[i].width, smallest) << "piece " << i;
    EXPECT_EQ(barRowCount(pieces, 280), 1);
    EXPECT_EQ(barRowCount({}, 100), 1);
}

}  // namespace
