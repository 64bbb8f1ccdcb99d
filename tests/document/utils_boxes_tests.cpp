// Boxes mapped from one reference box onto another, as resize and reflect use them.
#include <gtest/gtest.h>

#include "UtilsBoxes.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Carries boxes from a source box onto a target box and compares the results with tables of
// expected corners. Each axis has its own scale, target extent over source extent, and a
// coordinate lands at the target's first corner plus its scaled distance from the source's first
// corner. One test checks finite results within float rounding; the other feeds numbers that have
// no finite answer and expects an empty list.
void expectBox(const floatBox& actual, const floatBox& expected)
{
    EXPECT_FLOAT_EQ(actual.x1, expected.x1);
    EXPECT_FLOAT_EQ(actual.y1, expected.y1);
    EXPECT_FLOAT_EQ(actual.x2, expected.x2);
    EXPECT_FLOAT_EQ(actual.y2, expected.y2);
}

bool isFinite(const floatBox& b)
{
    return std::isfinite(b.x1) && std::isfinite(b.y1) && std::isfinite(b.x2) && std::isfinite(b.y2);
}

TEST(TransformBoundingBoxes, MapsEachBoxAndLeavesTheInputAlone)
{
    // In the first row both axes scale by 2: x 2 becomes 10 + (2 - 0) * 2 = 14 and y 4 becomes 20
    // + 4 * 2 = 28. Swapped target corners give a scale of -1, so x 1 becomes 10 - 1 = 9 and x 3
    // becomes 7; the mapped box keeps its corners swapped, with x1 above x2.
    const struct {
        const char* name;
        floatBox from;
        floatBox to;
        std::vector<floatBox> boxes;
        std::vector<floatBox> expected;
    } cases[] = {
        {"resize to twice the size, moved",
         {0, 0, 10, 10},
         {10, 20, 30, 40},
         {{0, 0, 10, 10}, {2, 4, 6, 5}},
         {{10, 20, 30, 40}, {14, 28, 22, 30}}},
        {"shrink to half about the same corner",
         {4, 4, 12, 8},
         {4, 4, 8, 6},
         {{4, 4, 12, 8}, {8, 6, 12, 8}},
         {{4, 4, 8, 6}, {6, 5, 8, 6}}},
        // Reflection hands over the target with its corners swapped.
        {"reflect horizontally", {0, 0, 10, 4}, {10, 0, 0, 4}, {{1, 1, 3, 2}}, {{9, 1, 7, 2}}},
        {"reflect vertically", {0, 0, 10, 4}, {0, 4, 10, 0}, {{1, 1, 3, 2}}, {{1, 3, 3, 2}}},
        // No extent in a direction: scale 1, a move onto the target's first corner.
        {"zero-width source (a vertical line) resized",
         {5, 0, 5, 10},
         {7, 0, 7, 20},
         {{5, 0, 5, 10}, {5, 2, 5, 4}},
         {{7, 0, 7, 20}, {7, 4, 7, 8}}},
        {"zero-height source reflected vertically stays put",
         {0, 3, 8, 3},
         {0, 3, 8, 3},
         {{0, 3, 8, 3}},
         {{0, 3, 8, 3}}},
        {"zero-width source reflected horizontally stays put",
         {5, 0, 5, 10},
         {5, 0, 5, 10},
         {{5, 1, 5, 9}},
         {{5, 1, 5, 9}}},
        {"a point as the source", {2, 2, 2, 2}, {6, 7, 6, 7}, {{2, 2, 2, 2}}, {{6, 7, 6, 7}}},
        {"no boxes", {0, 0, 1, 1}, {0, 0, 2, 2}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<floatBox> input = c.boxes;
        const std::vector<floatBox> mapped = TransformBoundingBoxes(input, c.from, c.to);
        // The loop indexes the expected boxes by the mapped count, so a differing count must stop
        // the test here.
        ASSERT_EQ(mapped.size(), c.expected.size());
        for (size_t i = 0; i < mapped.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(isFinite(mapped[i]));
            expectBox(mapped[i], c.expected[i]);
            expectBox(input[i], c.boxes[i]);
        }
    }
}

TEST(TransformBoundingBoxes, NumbersOutsideTheFloatRangeRefuseTheMapping)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Not zero, so the scale-1 rule for a missing extent does not apply: 1000 divided by the
    // smallest positive float is about 7e47, beyond the float limit of about 3.4e38.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const struct {
        const char* name;
        floatBox from;
        floatBox to;
        floatBox box;
    } cases[] = {
        {"not-a-number in the source", {0, 0, nan, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}},
        {"infinite target", {0, 0, 1, 1}, {0, 0, inf, 1}, {0, 0, 1, 1}},
        {"not-a-number in a box", {0, 0, 1, 1}, {0, 0, 2, 2}, {0, nan, 1, 1}},
        {"a vanishing source stretched past the float range", {0, 0, tiny, 1}, {0, 0, 1000, 1}, {0, 0, tiny, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One box goes in, so an empty result can only mean refusal, not an empty input.
        EXPECT_TRUE(TransformBoundingBoxes({c.box}, c.from, c.to).empty());
    }
}

}  // namespace
