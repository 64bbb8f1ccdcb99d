// Where a dialog puts a label beside its field and where a row starts to line up with a
// column above it, worked out from sizes alone.
#include <gtest/gtest.h>

#include "DialogRowGeometry.h"

#include <cstdlib>

TEST(DialogRowGeometry, LabelAndFieldShareTheirMiddle)
{
    const struct {
        int labelHeight, fieldHeight;
        LabelFieldTops tops;
    } cases[] = {
        {16, 34, {9, 0, 34}},   // a GTK number field beside a 16-pixel label
        {17, 34, {8, 0, 34}},   // an odd difference rounds the label up by half a pixel
        {32, 68, {18, 0, 68}},  // the same at twice the size
        {20, 20, {0, 0, 20}},   // equal heights
        {40, 24, {0, 8, 40}},   // a label taller than its field moves the field down
        {0, 24, {12, 0, 24}},   // an empty label
        {-5, 24, {12, 0, 24}},  // nonsense sizes count as nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "label " << c.labelHeight << ", field " << c.fieldHeight);
        const LabelFieldTops tops = centredLabelAndField(c.labelHeight, c.fieldHeight);
        EXPECT_EQ(tops.label, c.tops.label);
        EXPECT_EQ(tops.field, c.tops.field);
        EXPECT_EQ(tops.height, c.tops.height);
        if (c.labelHeight >= 0) {
            // Twice the middles, so that half pixels count: never more than one pixel apart.
            const int labelMiddle = 2 * tops.label + c.labelHeight;
            const int fieldMiddle = 2 * tops.field + c.fieldHeight;
            EXPECT_LE(std::abs(labelMiddle - fieldMiddle), 1);
        }
    }
}

TEST(DialogRowGeometry, RowStartsUnderTheColumnAbove)
{
    const struct {
        const char* name;
        int space, x, targetX;
        int lined;
    } cases[] = {
        {"right of the column moves left", 90, 115, 30, 5},
        {"left of the column moves right", 0, 10, 30, 20},
        {"already there stays", 15, 30, 30, 15},
        {"cannot start before the row", 5, 40, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lineUpSpace(c.space, c.x, c.targetX), c.lined);
    }
}
