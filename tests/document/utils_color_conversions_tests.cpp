// RGB to HSL and back, HSV to RGB, and short HTML colours to long ones.
#include <gtest/gtest.h>

#include "UtilsColorConversions.h"

#include <limits>

namespace {

// Runs the colour converters against tables of known values in which 1 is a full component and hue
// counts turns, a sixth of a turn for each sector of the colour circle. The two directions are
// tested apart first and then chained over a grid, so that they also have to agree with each
// other. The last test deals with text only and expands short HTML colours.
TEST(RgbToHsl, HueSaturationLightness)
{
    // For orange the largest component is 1 and the smallest 0, so lightness is (1 + 0) / 2 = 0.5,
    // and green halfway up the first sector gives hue 0.5 / 6 = 1/12. Pale cyan has lightness (1 +
    // 0.75) / 2 = 0.875 and is still fully saturated: 0.25 / (2 - 1.75) = 1.
    const struct {
        const char* name;
        double r, g, b;
        double h, s, l;
    } cases[] = {
        // The hue of pure red comes out as a full turn (1), the same angle as 0.
        {"red", 1, 0, 0, 1.0, 1, 0.5},
        {"orange", 1, 0.5, 0, 1.0 / 12, 1, 0.5},
        {"green", 0, 1, 0, 1.0 / 3, 1, 0.5},
        {"blue", 0, 0, 1, 2.0 / 3, 1, 0.5},
        {"rose", 1, 0, 0.5, 11.0 / 12, 1, 0.5},
        {"pale cyan", 0.75, 1, 1, 0.5, 1, 0.875},
        {"dark olive", 0.25, 0.25, 0, 1.0 / 6, 1, 0.125},
        // Every output is written for greys and black too.
        {"grey", 0.5, 0.5, 0.5, 0, 0, 0.5},
        {"white", 1, 1, 1, 0, 0, 1},
        {"black", 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No valid result is negative, so an output left unwritten fails the comparison.
        double h = -1, s = -1, l = -1;
        RgbToHsl(c.r, c.g, c.b, h, s, l);
        EXPECT_NEAR(h, c.h, 1e-12);
        EXPECT_NEAR(s, c.s, 1e-12);
        EXPECT_NEAR(l, c.l, 1e-12);
    }
}

// Hue, saturation and lightness (or value) to red, green and blue, with inputs outside 0..1.
TEST(HslAndHsvToRgb, SectorsAndClamping)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        bool hsl;
        // For the dim rose row, hue 11/12 * 6 = 5.5 is halfway through the last sector, so with
        // value 0.5 red is 0.5, green is 0 and blue has fallen to 0.5 * (1 - 0.5) = 0.25.
        double h, s, l;
        double r, g, b;
    } cases[] = {
        {"hsl red", true, 0, 1, 0.5, 1, 0, 0},
        {"hsl orange", true, 1.0 / 12, 1, 0.5, 1, 0.5, 0},
        {"hsl green", true, 1.0 / 3, 1, 0.5, 0, 1, 0},
        {"hsl rose", true, 11.0 / 12, 1, 0.5, 1, 0, 0.5},
        {"hsl pale cyan", true, 0.5, 1, 0.875, 0.75, 1, 1},
        {"hsl full turn is red", true, 1, 1, 0.5, 1, 0, 0},
        {"hsl grey", true, 0.3, 0, 0.5, 0.5, 0.5, 0.5},
        {"hsl black", true, 0.3, 1, 0, 0, 0, 0},
        {"hsl lightness above 1 is white", true, 0.6, 1, 3, 1, 1, 1},
        {"hsl not a number is black", true, nan, nan, nan, 0, 0, 0},
        {"hsv red", false, 0, 1, 1, 1, 0, 0},
        {"hsv yellow", false, 1.0 / 6, 1, 1, 1, 1, 0},
        {"hsv azure", false, 7.0 / 12, 1, 1, 0, 0.5, 1},
        {"hsv violet", false, 9.0 / 12, 1, 1, 0.5, 0, 1},
        {"hsv dim rose", false, 11.0 / 12, 1, 0.5, 0.5, 0, 0.25},
        {"hsv full turn is red", false, 1, 1, 1, 1, 0, 0},
        {"hsv grey", false, 0.4, 0, 0.25, 0.25, 0.25, 0.25},
        {"hsv negative hue is red", false, -2, 1, 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double r = -1, g = -1, b = -1;
        (c.hsl ? HslToRgb : HsvToRgb)(c.h, c.s, c.l, r, g, b);
        EXPECT_NEAR(r, c.r, 1e-12);
        EXPECT_NEAR(g, c.g, 1e-12);
        EXPECT_NEAR(b, c.b, 1e-12);
    }
}

// Every colour of a coarse grid comes back from HSL as it went in.
TEST(HslAndHsvToRgb, HslUndoesRgbToHsl)
{
    for (int r = 0; r <= 4; ++r)
        for (int g = 0; g <= 4; ++g)
            for (int b = 0; b <= 4; ++b) {
                double h, s, l, rr, gg, bb;
                RgbToHsl(r / 4.0, g / 4.0, b / 4.0, h, s, l);
                // Red leaves the first call with hue 1, so this one has to treat a full turn like
                // hue 0 for the colour to come back.
                HslToRgb(h, s, l, rr, gg, bb);
                EXPECT_NEAR(rr, r / 4.0, 1e-9) << r << g << b;
                EXPECT_NEAR(gg, g / 4.0, 1e-9) << r << g << b;
                EXPECT_NEAR(bb, b / 4.0, 1e-9) << r << g << b;
            }
}

TEST(ConvertHtmlColor3to6digits, DoublesEachDigitOfTheShortForm)
{
    // Only a # followed by exactly three digits is expanded, with the case of each digit kept;
    // other lengths, a missing # and empty text come back unchanged.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"#1aF", "#11aaFF"},
        {"#000", "#000000"},
        {"#12345", "#12345"},
        {"#123456", "#123456"},
        {"1aF0", "1aF0"},
        {"#1a", "#1a"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConvertHtmlColor3to6digits(c.text), c.expected);
    }
}

}  // namespace
