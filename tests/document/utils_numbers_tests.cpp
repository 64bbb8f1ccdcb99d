// Number text, number reading, opacity texts and line cap/join texts.
#include <gtest/gtest.h>

#include "Globals.h"
#include "Utils.h"
#include "decimal_comma_locale.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

// Checks the conversions between numbers and attribute text against tables of inputs and expected
// results. The number tests write floats and doubles and read one number back, part of this under
// a locale with a decimal comma. The opacity tests go from percent to text and back, and the line
// style tests tie plain numbers, enumerators and attribute texts together.
struct CleanCase {
    float value;
    int decimals;
    const char* expected;
};

TEST(FloatToStringClean, ShortestFixedForm)
{
    const float inf = std::numeric_limits<float>::infinity();
    // The values -12.75 and 0.5 are exact in binary, so at 1 and 0 decimals they are true ties and
    // go to the even digit: -12.8 and 0. Trailing zeros, the zero before the point and the sign of
    // a rounded zero are dropped, so -0.001 at 2 decimals is 0. A negative count of decimals is
    // accepted.
    const CleanCase cases[] = {
        {2.0f, 2, "2"},
        {0.05f, 2, ".05"},
        {-0.25f, 2, "-.25"},
        {0.004f, 2, "0"},
        {100.0f, 0, "100"},
        {10.0f, 2, "10"},
        {12.5f, 2, "12.5"},
        {0.5f, 2, ".5"},
        {-0.5f, 2, "-.5"},
        {0.0f, 2, "0"},
        {-0.001f, 2, "0"},
        {3.0f, 2, "3"},
        {0.25f, 2, ".25"},
        {1.005f, 1, "1"},
        {-12.75f, 1, "-12.8"},
        {1234.5678f, 3, "1234.568"},
        {0.5f, 0, "0"},
        {7.0f, -3, "7"},
        {-0.0f, 2, "0"},
        {-0.4f, 0, "0"},
        // Never "inf" or "nan" in an attribute.
        {std::nanf(""), 2, "0"},
        {inf, 2, "0"},
        {-inf, 0, "0"},
    };
    for (const CleanCase& c : cases)
        EXPECT_EQ(floatToStringClean(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;
}

TEST(FloatToString, FixedDecimalsInCLocaleEvenUnderCommaLocale)
{
    EXPECT_EQ(floatToString(1.5f, 2), "1.50");
    EXPECT_EQ(floatToString(std::nanf(""), 2), "0.00");
    EXPECT_EQ(doubleToString(-2.125, 1), "-2.1");
    // From here on the C library would write and read a decimal comma, yet both directions must
    // keep the point. The checks above have already run if the locale is absent.
    DecimalCommaLocale german;
    if (!german.active())
        GTEST_SKIP() << "de_DE.UTF-8 locale not available";
    EXPECT_EQ(floatToStringClean(0.5f, 2), ".5");
    double v = 0;
    EXPECT_TRUE(readWholeNumber("2.5", v));
    EXPECT_EQ(v, 2.5);
}

TEST(Opacity, PercentToText)
{
    // The precision is global, so it is set here rather than inherited from an earlier test; .37
    // and .01 need two decimals.
    gDecimalPrecision = 2;
    // Full opacity gives empty text, which the reading side takes as 100 again. Values outside 0
    // to 100 are clamped.
    const std::pair<int, const char*> cases[] = {
        {100, ""}, {120, ""}, {50, ".5"}, {0, "0"}, {-5, "0"}, {37, ".37"}, {1, ".01"}, {99, ".99"},
    };
    for (const auto& [percent, text] : cases)
        EXPECT_EQ(intToOpacity(percent), text) << percent;
}

TEST(Opacity, TextToPercent)
{
    // Without a percent sign, 1.0 is a fraction and means 100, while 2 is already a percentage.
    // Unreadable text counts as fully opaque, and results stay within 0 to 100.
    const std::pair<const char*, int> cases[] = {
        {"", 100},      {"0", 0},     {"1.0", 100}, {"100%", 100}, {"150%", 100},
        {"0.25", 25},   {"%", 100},   {"0.5", 50},  {"50%", 50},   {"2", 2},
        {"-0.3", 0},    {"abc", 100}, {"-20%", 0},  {" 30%", 30},  {"99999999999999%", 100},
        {"1e999", 100}, {"nan", 100},
    };
    for (const auto& [text, percent] : cases)
        EXPECT_EQ(opacityToInt(text), percent) << text;
}

TEST(LineStyleTexts, CapAndJoinByType)
{
    const struct {
        int type;
        const char* cap;
        const char* join;
    } cases[] = {{0, "", ""}, {1, "round", "round"}, {2, "square", "bevel"}, {3, "", ""}, {-1, "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(lineCapAttributeFromType(c.type), c.cap) << c.type;
        EXPECT_EQ(lineJoinAttributeFromType(c.type), c.join) << c.type;
    }
}

// The stored defaults and the style bar's events carry plain numbers; only 0, 1 and 2 name a cap
// or join (the bar then keeps its button's face), and the attribute text of a named one is that
// of its number.
TEST(LineStyleTexts, CapAndJoinFromNumber)
{
    const struct {
        int value;
        std::optional<LineCap> cap;
        std::optional<LineJoin> join;
    } cases[] = {{0, LineCap::butt, LineJoin::miter},   {1, LineCap::round, LineJoin::round},
                 {2, LineCap::square, LineJoin::bevel}, {3, std::nullopt, std::nullopt},
                 {-1, std::nullopt, std::nullopt},      {std::numeric_limits<int>::min(), std::nullopt, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(lineCapFromInt(c.value), c.cap);
        EXPECT_EQ(lineJoinFromInt(c.value), c.join);
        // An empty optional must not be dereferenced, so numbers that name nothing end with the
        // checks above.
        if (c.cap)
            EXPECT_EQ(lineCapAttributeFromType(*c.cap), lineCapAttributeFromType(c.value));
        if (c.join)
            EXPECT_EQ(lineJoinAttributeFromType(*c.join), lineJoinAttributeFromType(c.value));
    }
}

}  // namespace
