// Size choices of interface pictures: the images of a bundle and the chevron of a drop-down
// face.
#include <gtest/gtest.h>

#include "UtilsBitmapSizes.h"

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Comparing texts instead of vectors makes a failure print the sizes, and the order of the images
// counts too.
std::string describe(const std::vector<wxSize>& sizes)
{
    std::string text;
    for (const wxSize& size : sizes)
        text += std::to_string(size.x) + "x" + std::to_string(size.y) + " ";
    return text;
}

TEST(BundleImageSizes, OneImagePerScaleRoundedHalvesAwayFromZero)
{
    struct Case {
        const char* name;
        int width;
        int height;
        std::vector<wxSize> sizes;
    };
    // The scales are 1, 1.25, 1.5, 2 and 3. For a side of 1 they give 1, 1.5 and 2 round to 2, and
    // 3 stays, so three sizes remain. INT_MAX / 2 fits at scale 1 but not at 3, and then the whole
    // list is empty, not merely shortened.
    const Case cases[] = {
        {"16", 16, 16, {{16, 16}, {20, 20}, {24, 24}, {32, 32}, {48, 48}}},
        {"18: 22.5 becomes 23", 18, 18, {{18, 18}, {23, 23}, {27, 27}, {36, 36}, {54, 54}}},
        {"drop-down face 32 x 18", 32, 18, {{32, 18}, {40, 23}, {48, 27}, {64, 36}, {96, 54}}},
        {"1: repeated sizes once", 1, 1, {{1, 1}, {2, 2}, {3, 3}}},
        {"0", 0, 16, {}},
        {"negative", 16, -4, {}},
        {"largest image beyond int", INT_MAX / 2, 16, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(describe(bundleImageSizes(c.width, c.height)), describe(c.sizes));
    }
}

TEST(DropDownChevron, RightEdgeCentredOnTheIconSizedByTheDisplayScale)
{
    struct Case {
        const char* name;
        int width;
        int iconSize;
        double scale;
        // Start and end lie at the same height, with the tip midway between them and lower by half
        // the chevron's width.
        wxPoint start, tip, end;
        int penWidth;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The end stays 2 pixels from the right edge at each scale, and the width is 8 times the
    // scale: at scale 1 a face 32 wide gives end 30, start 22 and tip 26. At the limit of 16 the
    // chevron is 128 wide, from 70 to 198, with a pen of 32.
    const Case cases[] = {
        {"style bar face", 32, 18, 1.0, {22, 8}, {26, 12}, {30, 8}, 2},
        {"a scale below 1 counts as 1", 32, 18, 0.5, {22, 8}, {26, 12}, {30, 8}, 2},
        {"a scale that is no number counts as 1", 32, 18, nan, {22, 8}, {26, 12}, {30, 8}, 2},
        // A larger face of a bundle: same chevron, moved with the right edge.
        {"face 48 x 27", 48, 27, 1.0, {38, 12}, {42, 16}, {46, 12}, 2},
        {"face 96 x 54", 96, 54, 1.0, {86, 26}, {90, 30}, {94, 26}, 2},
        // Scale 2: 16 wide, divisor 4, so 17 / 4 = 4 high and half 8; twice as thick.
        {"display scale 2", 64, 36, 2.0, {46, 18}, {54, 26}, {62, 18}, 4},
        {"absurd scale held at 16", 200, 40, 1e300, {70, 34}, {134, 98}, {198, 34}, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DropDownChevron chevron = dropDownChevron(c.width, c.iconSize, c.scale);
        EXPECT_EQ(chevron.start, c.start);
        EXPECT_EQ(chevron.tip, c.tip);
        EXPECT_EQ(chevron.end, c.end);
        EXPECT_EQ(chevron.penWidth, c.penWidth);
    }
}

}  // namespace
