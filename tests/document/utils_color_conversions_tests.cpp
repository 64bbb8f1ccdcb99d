// RGB to HSL, and short HTML colours to long ones.
#include <gtest/gtest.h>

#include "UtilsColorConversions.h"

namespace {

TEST(RgbToHsl, HueSaturationLightness) {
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
        double h = -1, s = -1, l = -1;
        RgbToHsl(c.r, c.g, c.b, h, s, l);
        EXPECT_NEAR(h, c.h, 1e-12);
        EXPECT_NEAR(s, c.s, 1e-12);
        EXPECT_NEAR(l, c.l, 1e-12);
    }
}

TEST(ConvertHtmlColor3to6digits, DoublesEachDigitOfTheShortForm) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"#1aF", "#11aaFF"}, {"#000", "#000000"}, {"#12345", "#12345"}, {"#123456", "#123456"},
        {"1aF0", "1aF0"},    {"#1a", "#1a"},       {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ConvertHtmlColor3to6digits(c.text), c.expected);
    }
}

}  // namespace
