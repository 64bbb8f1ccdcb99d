// The window-free side of the parameter dialogs: the new icon's proposal, the size fields'
// range, Scale's target box, Rotate's sign, the matrix handed on, when Simplify and Offset may
// ask, the badge actions' first size and the colour adjustments' whole numbers.
#include <gtest/gtest.h>

#include "DialogsRemembered.h"
#include "ColorAdjustment.h"
#include "Globals.h"
#include "Selection.h"
#include "SvgDocument.h"
#include "test_svg_as_written.h"

#include <cmath>
#include <limits>

namespace {

// Remembered dialog values and document sizes are turned into what a dialog proposes or a command
// receives, by functions that need no window. Several of them read or write state shared by the
// whole program: the default document size, the selected elements and the remembered colour
// values. Tests that change the default size or the selection therefore put it back or empty it at
// the end. The rest pass their own remembered structures and check rounding, bounds and odd input
// such as NaN and infinity.
TEST(NewIconProposal, UsesUpANameNumberAndStartsFromTheDefaultSize)
{
    // The default size is global, so it is saved here and restored in the last lines; otherwise
    // later tests in the same process would start from 48 by 48.
    const int oldWidth = gDefaultDocWidth, oldHeight = gDefaultDocHeight;
    gDefaultDocWidth = 24;
    gDefaultDocHeight = 40;
    NewIconRemembered remembered;
    // Passed by reference and advanced by each proposal, confirmed or not: two proposals take it
    // from 1 to 3.
    int nameNumber = 1;
    const NewIconChoice first = proposeNewIcon(remembered, nameNumber);
    EXPECT_EQ(first.name, "Icon 1");
    EXPECT_EQ(first.width, 24);
    EXPECT_EQ(first.height, 40);
    // Whatever happens to a proposal, its number is used up.
    const NewIconChoice second = proposeNewIcon(remembered, nameNumber);
    EXPECT_EQ(second.name, "Icon 2");
    EXPECT_EQ(nameNumber, 3);
    // The default counts only at the first New; later ones keep the last confirmed size.
    rememberNewIcon(remembered, NewIconChoice{"Any", 100, 50}, false);
    // A size of 100 by 50 has just been confirmed, so this new default must not show up in the
    // third proposal.
    gDefaultDocWidth = 16;
    const NewIconChoice third = proposeNewIcon(remembered, nameNumber);
    EXPECT_EQ(third.width, 100);
    EXPECT_EQ(third.height, 50);
    EXPECT_EQ(gDefaultDocWidth, 16);
    // The last argument decides whether the confirmed size also becomes the global default. With
    // false above, the default stayed at 16; with true, both sides become 48.
    rememberNewIcon(remembered, NewIconChoice{"Any", 48, 48}, true);
    EXPECT_EQ(gDefaultDocWidth, 48);
    EXPECT_EQ(gDefaultDocHeight, 48);
    gDefaultDocWidth = oldWidth;
    gDefaultDocHeight = oldHeight;
}

TEST(SizeFields, WidenedToHoldTheSizeProposed)
{
    struct Case {
        double side;  // as the document reports it
        int whole;
        double min, max;
    } cases[] = {
        {48, 48, 8, 512},
        {31.6, 31, 8, 512},
        {512.9, 512, 8, 512},
        {1000, 1000, 8, 1000},
        {4.5, 4, 4, 512},
        {0.25, 1, 1, 512},
        {0, 1, 1, 512},
        {-20, 1, 1, 512},
        {1e30, 1000000, 8, 1000000},
        {std::numeric_limits<double>::infinity(), 1000000, 8, 1000000},
        {-std::numeric_limits<double>::infinity(), 1, 1, 512},
        {std::nan(""), 8, 8, 512},
    };
    // wholeSize drops the fraction and keeps the result between 1 and 1000000, with 8 for NaN.
    // sizeFieldFor then starts from 8 to 512 and moves just the bound that would shut the value
    // out: 4.5 becomes 4 and lowers the minimum to 4, while 1000 raises the maximum to 1000.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        EXPECT_EQ(wholeSize(c.side), c.whole);
        const SizeField field = sizeFieldFor(wholeSize(c.side));
        EXPECT_EQ(field.initial, c.whole);
        EXPECT_EQ(field.min, c.min);
        EXPECT_EQ(field.max, c.max);
    }
}

TEST(ScaleTargetBox, KeepsTheCentre)
{
    // The selection is given as x, y, width and height, the target as two corners. In the first
    // row the centre is (20, 30); 200 percent of width 20 is 40, so x runs from 0 to 40, and 50
    // percent of height 40 is 20, so y runs from 20 to 40.
    struct Case {
        const char* name;
        wxlunasvg::Box selection;
        double widthScale, heightScale;
        floatBox to;
    } cases[] = {
        {"200 and 50", {10, 10, 20, 40}, 200, 50, {0, 20, 40, 40}},
        {"100 and 100", {10, 10, 20, 40}, 100, 100, {10, 10, 30, 50}},
        {"zero width", {5, 5, 0, 10}, 1000, 1, {5, 9.95f, 5, 10.05f}},
        {"1 percent", {-8, 0, 16, 8}, 1, 1, {-0.08f, 3.96f, 0.08f, 4.04f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScaleRemembered scale;
        scale.widthScale = c.widthScale;
        scale.heightScale = c.heightScale;
        scale.scaleStrokes = true;
        const ScaleArguments arguments = scaleArguments(c.selection, scale);
        EXPECT_EQ(arguments.from.x1, c.selection.x);
        EXPECT_EQ(arguments.from.y1, c.selection.y);
        EXPECT_EQ(arguments.from.x2, c.selection.x + c.selection.w);
        EXPECT_EQ(arguments.from.y2, c.selection.y + c.selection.h);
        EXPECT_FLOAT_EQ(arguments.to.x1, c.to.x1);
        EXPECT_FLOAT_EQ(arguments.to.y1, c.to.y1);
        EXPECT_FLOAT_EQ(arguments.to.x2, c.to.x2);
        EXPECT_FLOAT_EQ(arguments.to.y2, c.to.y2);
        // This matters for the zero-width row, where any division by the width would give infinity
        // or NaN.
        EXPECT_TRUE(std::isfinite(arguments.to.x1) && std::isfinite(arguments.to.x2));
        EXPECT_TRUE(arguments.scaleStrokes);
    }
}

TEST(RotateAndMatrix, WhatTheCommandsAreHanded)
{
    EXPECT_EQ(rotateCommandAngle(30), -30);
    EXPECT_EQ(rotateCommandAngle(-90.5), 90.5);
    // Plain negation would turn 0 into -0.0, which compares equal to 0, so only the sign bit
    // reveals it.
    EXPECT_FALSE(std::signbit(rotateCommandAngle(0)));
    const qbMatrix identity = matrixOf(MatrixRemembered{});
    EXPECT_EQ(identity.a, 1);
    EXPECT_EQ(identity.d, 1);
    EXPECT_EQ(identity.b + identity.c + identity.e + identity.f, 0);
    const qbMatrix m = matrixOf(MatrixRemembered{0.1f, 2, 3, 4, 5, 6});
    // 0.1f is not the same number as the double 0.1, so the expected value is the widened float.
    EXPECT_EQ(m.a, double(0.1f));
    EXPECT_EQ(m.f, 6);
}

TEST(PathNumberDialogs, AskOnlyForPathsWithoutGroups)
{
    qbSvgDocument document;
    ASSERT_TRUE(document.LoadFromData(testSvgAsWritten("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" "
                                                       "height=\"32\"><rect id=\"box\" width=\"8\" height=\"8\"/>"
                                                       "<g id=\"pair\"><path id=\"inner\" d=\"M0,0h4v4z\"/></g>"
                                                       "<path id=\"plain\" d=\"M18,18h10v10h-10z\"/></svg>"),
                                      ""));
    const struct {
        std::initializer_list<const char*> ids;
        bool asks;
    } cases[] = {
        {{}, false},       {{"box"}, false}, {{"plain"}, true}, {{"box", "plain"}, true}, {{"pair", "plain"}, false},
        {{"inner"}, true},
    };
    // canAskPathNumber takes no argument and reads the shared selection. One path is enough, even
    // beside a rectangle, but a selected group rules the question out although a plain path is
    // selected too. A path inside a group counts when it is selected itself.
    for (const auto& c : cases) {
        clearSelectedElements();
        for (const char* id : c.ids)
            getSelectedElements()->push_back(document.getLunaDocument()->getElementById(id));
        EXPECT_EQ(canAskPathNumber(), c.asks) << c.ids.size();
    }
    // The selection outlives this test's document, whose elements it refers to, so it must not
    // keep them.
    clearSelectedElements();
}

TEST(BadgeActionSize, DefaultFromTheSmallerSideAndOnlyInPlaceOfZero)
{
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    // The smaller side decides: 12 gives 1 and 11.9 gives 0. One infinite side is harmless while
    // the other is finite, as with 16, but two leave no usable size and give 0.
    const struct {
        double width, height, offset;
    } defaults[] = {
        {32, 32, 1}, {11, 20, 0}, {12, 12, 1},  {20, 11.9, 0}, {512, 8, 0},
        {0, 32, 0},  {-5, 32, 0}, {nan, 32, 0}, {inf, inf, 0}, {inf, 16, 1},
    };
    for (const auto& d : defaults)
        EXPECT_EQ(defaultBadgeOffset(d.width, d.height), d.offset) << d.width << " x " << d.height;

    BadgeActionRemembered remembered;
    prepareBadgeOffset(remembered, 32, 32);
    EXPECT_EQ(remembered.offset, 1.0);
    remembered.offset = -3.5;
    prepareBadgeOffset(remembered, 32, 32);
    EXPECT_EQ(remembered.offset, -3.5);
    // Zero is what asks for a default, so it is worked out again here; for a smaller side of 11
    // that default is itself 0.
    remembered.offset = 0.0;
    prepareBadgeOffset(remembered, 11, 20);
    EXPECT_EQ(remembered.offset, 0.0);
}

TEST(ColorAdjustValues, TruncatedTowardZeroAndRemembered)
{
    // Converting a double beyond the range of int is undefined in C++, so 1e300 has to be bounded,
    // here to 1000, before the conversion, and NaN needs its own answer, 0.
    const struct {
        double value;
        int whole;
    } cases[] = {{12.9, 12}, {-12.9, -12}, {0.0, 0}, {255.0, 255}, {-180.0, -180}, {std::nan(""), 0}, {1e300, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(wholeColorValue(c.value), c.whole) << c.value;

    ColorAdjustRemembered remembered{0, 255};
    // The same whole numbers are returned for the command and stored for the next dialog, so 100.7
    // comes back as 100 in both places.
    const ColorAdjustArguments arguments = rememberColorAdjust(remembered, kColorAdjustLevels, 100.7, 99.2);
    EXPECT_EQ(arguments.mode, kColorAdjustLevels);
    EXPECT_EQ(arguments.first, 100);
    EXPECT_EQ(arguments.second, 99);
    EXPECT_EQ(remembered.first, 100);
    EXPECT_EQ(remembered.second, 99);
    // The program starts Levels at 0 to 255 and the other two at 0 and 0.
    EXPECT_EQ(gColorLevelsRemembered.first, 0);
    EXPECT_EQ(gColorLevelsRemembered.second, 255);
    EXPECT_EQ(gHueSaturationRemembered.second, 0);
}

}  // namespace
