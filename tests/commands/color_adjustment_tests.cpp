// The colour rules behind the recolouring of the whole icon.
#include "ColorAdjustment.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Stands for a parameter that is not a number in the tests below.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Invert takes each channel from 255 and keeps the alpha digits, so 12 34 56 with alpha 78 becomes
// ED CB A9 with 78. Dark mirrors the lightness and keeps hue and saturation: #336699 has lightness
// 0.4, goes to 0.6 and comes out as #6699CC, while pure red at 0.5 stays.
TEST(ColorAdjustment, RulesOfEachMode)
{
    // Brightness 20 adds 51 to each channel here, so 33 becomes 66. Levels with both limits at 100
    // act as a threshold: channel 100 becomes 0, and 101 and 102 become 255. Desaturating #336699
    // gives 95, not the plain average of 102, so the channels are weighted. A recognised colour is
    // written in full upper-case form even when its value does not change, as #abc shows.
    const struct {
        const char* input;
        int mode;
        double p1, p2;
        const char* expected;
    } cases[] = {
        {"#fff", kColorAdjustInvert, 0, 0, "#000000"},
        {"#12345678", kColorAdjustInvert, 0, 0, "#EDCBA978"},
        {"#808080", kColorAdjustHot, 0, 0, "#6F6F6F"},
        {"#336699", kColorAdjustHot, 0, 0, "#014A92"},
        {"#ffffff", kColorAdjustHot, 0, 0, "#FFFFFF"},
        {"#336699", kColorAdjustDesaturate, 0, 0, "#5F5F5F"},
        {"#336699", kColorAdjustDisabled, 0, 0, "#5F5F5F"},
        {"#FFFFFF", kColorAdjustDesaturate, 0, 0, "#FFFFFF"},
        {"#336699", kColorAdjustDark, 0, 0, "#6699CC"},
        {"#000000", kColorAdjustDark, 0, 0, "#FFFFFF"},
        {"#FFFFFF", kColorAdjustDark, 0, 0, "#000000"},
        {"#FF0000", kColorAdjustDark, 0, 0, "#FF0000"},
        {"#abc", kColorAdjustBrightnessContrast, 0, 0, "#AABBCC"},
        {"#336699", kColorAdjustBrightnessContrast, 20, 0, "#6699CC"},
        {"#FF0000", kColorAdjustHueSaturation, 120, 0, "#00FF00"},
        {"#336699", kColorAdjustHueSaturation, 360, 0, "#336699"},
        {"#646566", kColorAdjustLevels, 100, 100, "#00FFFF"},
        {"#80808080", kColorAdjustLevels, 0, 255, "#80808080"},
        // Values that are no colour these rules read stay as they are.
        {"none", kColorAdjustInvert, 0, 0, "none"},
        {"currentColor", kColorAdjustInvert, 0, 0, "currentColor"},
        {"url(#a)", kColorAdjustInvert, 0, 0, "url(#a)"},
        {"red", kColorAdjustInvert, 0, 0, "red"},
        {"rgb(1,2,3)", kColorAdjustInvert, 0, 0, "rgb(1,2,3)"},
        {"#12345", kColorAdjustInvert, 0, 0, "#12345"},
        {"#ggg", kColorAdjustInvert, 0, 0, "#ggg"},
        {"", kColorAdjustInvert, 0, 0, ""},
        {"#336699", 8, 0, 0, "#336699"},
        {"#336699", -1, 0, 0, "#336699"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " mode " + std::to_string(c.mode));
        EXPECT_EQ(transformColor(c.input, c.mode, c.p1, c.p2), c.expected);
    }
}

// The dialogs hand whole numbers within their ranges; anything else is held to those ranges
// (hue wrapped), and a parameter that is not finite leaves the colour untouched.
TEST(ColorAdjustment, ParametersOutsideTheDialogsRanges)
{
    // The value 1e300 is finite and so must be clamped, while infinity must be refused. Since
    // 1e300 does not fit an int, the clamping has to come before any conversion to one.
    const double huge = 1e300, inf = std::numeric_limits<double>::infinity();
    // Each row names a second pair of parameters that must give the same colour, so no result is
    // spelled out. Hue 540 wraps to 180, and 3690 is ten full turns plus 90. Fractions are cut
    // towards zero: -10.9 acts as -10, not -11.
    const struct {
        const char* label;
        int mode;
        double p1, p2;
        double sameAs1, sameAs2;
    } cases[] = {
        {"brightness beyond 100", kColorAdjustBrightnessContrast, huge, 0, 100, 0},
        {"contrast below -100", kColorAdjustBrightnessContrast, 0, -huge, 0, -100},
        {"fractions truncate", kColorAdjustBrightnessContrast, 20.9, -10.9, 20, -10},
        {"hue wraps", kColorAdjustHueSaturation, 540, 0, 180, 0},
        {"hue far beyond", kColorAdjustHueSaturation, 3600 + 90, 0, 90, 0},
        {"saturation beyond 100", kColorAdjustHueSaturation, 0, huge, 0, 100},
        {"levels below 0 and beyond 255", kColorAdjustLevels, -huge, huge, 0, 255},
        {"levels truncate", kColorAdjustLevels, 10.7, 200.2, 10, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // None of these colours is grey, so a change of hue or saturation can show in each of
        // them.
        for (const char* colour : {"#336699", "#F0E0D0", "#102030"})
            EXPECT_EQ(transformColor(colour, c.mode, c.p1, c.p2), transformColor(colour, c.mode, c.sameAs1, c.sameAs2));
    }
    // These are the modes that read their parameters. One bad value in either place is enough for
    // refusal, and the colour then keeps its very text: "#abc" is not even expanded to "#AABBCC".
    for (int mode : {kColorAdjustBrightnessContrast, kColorAdjustHueSaturation, kColorAdjustLevels})
        for (const auto& [p1, p2] :
             {std::pair{kNaN, 0.0}, std::pair{0.0, kNaN}, std::pair{inf, 0.0}, std::pair{0.0, -inf}}) {
            SCOPED_TRACE(mode);
            EXPECT_FALSE(colorAdjustParametersUsable(mode, p1, p2));
            EXPECT_EQ(transformColor("#abc", mode, p1, p2), "#abc");
        }
    // Invert reads no parameters, so NaN must not stop it.
    EXPECT_TRUE(colorAdjustParametersUsable(kColorAdjustInvert, kNaN, kNaN));
    EXPECT_EQ(transformColor("#fff", kColorAdjustInvert, kNaN, kNaN), "#000000");
}

TEST(ColorAdjustment, HslRoundTripOfEveryTwelveBitColour)
{
    int mismatches = 0;
    for (int code = 0; code < 4096; ++code) {
        // Each of the 4096 codes holds three digits of four bits. Multiplying by 17 doubles the
        // digit as short colours do: A is 10, which gives 170, or AA.
        const int r = ((code >> 8) & 15) * 17, g = ((code >> 4) & 15) * 17, b = (code & 15) * 17;
        double h = 0, s = 0, l = 0;
        hslFromRgb(r, g, b, h, s, l);
        // The value -1 is no channel, so an output that the conversion fails to write counts as a
        // mismatch.
        int r2 = -1, g2 = -1, b2 = -1;
        rgbFromHsl(h, s, l, r2, g2, b2);
        if (r2 != r || g2 != g || b2 != b) {
            ++mismatches;
            ADD_FAILURE() << r << "," << g << "," << b << " came back as " << r2 << "," << g2 << "," << b2;
            // A broken conversion would fail for thousands of colours; the test gives up after the
            // sixth report.
            if (mismatches > 5)
                return;
        }
    }
}

// Results are held to 0 and 255 at both ends. Equal input limits make a hard step, 100 to 0 and
// 101 to 255, with no division by their zero distance. Swapped output limits reverse the scale, so
// 128 becomes 127.
TEST(ColorAdjustment, ChannelHelpers)
{
    EXPECT_EQ(applyBrightContrast(128, 0, 0), 128);
    EXPECT_EQ(applyBrightContrast(250, 100, 100), 255);
    EXPECT_EQ(applyBrightContrast(5, -100, 0), 0);
    EXPECT_EQ(applyLevels(100, 100, 100, 0, 255), 0);
    EXPECT_EQ(applyLevels(101, 100, 100, 0, 255), 255);
    EXPECT_EQ(applyLevels(128, 0, 255, 255, 0), 127);
}

}  // namespace
