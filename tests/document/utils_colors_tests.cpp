// Colour texts, colour markers and the recently used colours and gradients.
#include <gtest/gtest.h>

#include "GradientData.h"
#include "Globals.h"
#include "Utils.h"

namespace {

// Covers colour text in both directions, the packing of a colour into one number, the reserved
// colours used as markers, and the two lists of recent entries. Those lists are globals, so their
// tests run in a fixture that empties them before and after. Both lists keep the newest entry
// first, move a repeated entry to the front instead of storing it twice, and drop the oldest once
// full.
TEST(ColorHex, ToText)
{
    EXPECT_EQ(colorToHexString(wxColour(255, 0, 0)), "#FF0000");
    EXPECT_EQ(colorToHexString(wxColour(0x12, 0xAB, 0x0C, 0x78)), "#12AB0C78");
    // Alpha is left out only when it is 255, so full transparency keeps its two digits.
    EXPECT_EQ(colorToHexString(wxColour(1, 2, 3, 0)), "#01020300");
    EXPECT_EQ(colorToHexString(wxColour()), "");
}

TEST(ColorHex, FromTextOfThreeFourSixAndEightDigits)
{
    // Short forms double each digit, so f008 means FF 00 00 88; without alpha digits the colour is
    // opaque. The # is optional and blanks around the text are skipped.
    const struct {
        const char* text;
        int r, g, b, a;
    } good[] = {
        {"#f00", 255, 0, 0, 255},
        {"#f008", 255, 0, 0, 0x88},
        {"#123456", 0x12, 0x34, 0x56, 255},
        {"12345678", 0x12, 0x34, 0x56, 0x78},
        {" #AbCdEf ", 0xAB, 0xCD, 0xEF, 255},
        {"000", 0, 0, 0, 255},
    };
    for (const auto& c : good) {
        wxColour colour;
        ASSERT_TRUE(colorFromHexString(c.text, colour)) << c.text;
        EXPECT_TRUE(isSameColor(colour, wxColour(c.r, c.g, c.b, c.a))) << c.text;
        // Reads the written text back into the same variable; #f008 becomes #FF000088 on the way,
        // so alpha has to survive too.
        EXPECT_EQ(colorFromHexString(colorToHexString(colour), colour), true);
        EXPECT_TRUE(isSameColor(colour, wxColour(c.r, c.g, c.b, c.a))) << c.text;
    }
    for (const char* bad : {"", "#", "#12345", "#1234567", "#ggg", "red", "#12 456", "##123456", "#123456789"}) {
        // A preset colour shows that refused text leaves the output untouched.
        wxColour colour(9, 8, 7);
        EXPECT_FALSE(colorFromHexString(bad, colour)) << bad;
        EXPECT_TRUE(isSameColor(colour, wxColour(9, 8, 7))) << bad;
    }
}

TEST(ColorMarkers, ExactFourComponentTests)
{
    EXPECT_EQ(wxColorToUint32(wxColour(0x11, 0x22, 0x33, 0x44)), 0x11223344u);
    // All four components count: black with alpha 0 is the marker, opaque black is an ordinary
    // colour.
    EXPECT_TRUE(isNoneColorMarker(wxColour(0, 0, 0, 0)));
    EXPECT_FALSE(isNoneColorMarker(wxColour(0, 0, 0, 255)));
    EXPECT_TRUE(isCurrentColorMarker(wxColour(1, 0, 1, 0)));
    EXPECT_FALSE(isCurrentColorMarker(wxColour(1, 0, 1, 1)));
    EXPECT_TRUE(isGradientColorMarker(wxColour(1, 1, 0, 0)));
    EXPECT_FALSE(isGradientColorMarker(gColorMarkerNone));
}

class RecentLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        gRecentColors.clear();
        gRecentGradients.clear();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(RecentLists, ColourMovesToFrontAndListIsCapped)
{
    for (int i = 0; i < 5; ++i)
        AddColorToRecents(wxColour(i, 0, 0));
    ASSERT_EQ(gRecentColors.size(), 5u);  // newest first: 4 3 2 1 0
    AddColorToRecents(wxColour(2, 0, 0));
    ASSERT_EQ(gRecentColors.size(), 5u);
    // Adding 2 again takes it out of 4 3 2 1 0 and puts it in front; the others keep their order.
    const int expected[] = {2, 4, 3, 1, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(gRecentColors[i].Red(), expected[i]);

    // Same RGB, other alpha: a different colour.
    AddColorToRecents(wxColour(2, 0, 0, 128));
    EXPECT_EQ(gRecentColors.size(), 6u);

    gRecentColors.clear();
    // Fills the list exactly to its limit of 44, so that the next colour has to push one out.
    for (int i = 0; i < 44; ++i)
        AddColorToRecents(wxColour(i, 1, 1));
    ASSERT_EQ(gRecentColors.size(), 44u);
    AddColorToRecents(wxColour(200, 200, 200));
    ASSERT_EQ(gRecentColors.size(), 44u);
    EXPECT_EQ(gRecentColors.front().Red(), 200);
    EXPECT_EQ(gRecentColors.back().Red(), 1);  // colour 0 was the oldest and left
}

TEST_F(RecentLists, GradientsMatchOnEverythingThatPaints)
{
    GradientData base;
    base.angle = 45;
    AddGradientToRecents(base);

    GradientData renamed = base;  // only the identifier differs: the same gradient
    renamed.id = "SVGID_3_";
    renamed.x1 = 12;  // end points as last read are not compared either
    AddGradientToRecents(renamed);
    ASSERT_EQ(gRecentGradients.size(), 1u);
    // The newer copy took the place of the stored one, so the identifier is that of the last use.
    EXPECT_EQ(gRecentGradients.front().id, "SVGID_3_");

    GradientData translucent = base;  // a stop's opacity makes it another gradient
    translucent.stops[1].opacity = 0.5;
    AddGradientToRecents(translucent);
    ASSERT_EQ(gRecentGradients.size(), 2u);
    EXPECT_DOUBLE_EQ(gRecentGradients.front().stops[1].opacity, 0.5);

    GradientData recoloured = base;
    recoloured.stops[0].color = wxColour(10, 0, 0);
    AddGradientToRecents(recoloured);
    EXPECT_EQ(gRecentGradients.size(), 3u);

    AddGradientToRecents(base);  // back to the front, no duplicate
    ASSERT_EQ(gRecentGradients.size(), 3u);
    EXPECT_TRUE(gRecentGradients.front().isSameAs(base));

    // Thirty more on top of the three stored pass the limit of 20, which leaves angles 129 down to
    // 110.
    for (int i = 0; i < 30; ++i) {
        GradientData g;
        g.angle = i + 100;
        AddGradientToRecents(g);
    }
    ASSERT_EQ(gRecentGradients.size(), 20u);
    EXPECT_DOUBLE_EQ(gRecentGradients.front().angle, 129);
}

}  // namespace
