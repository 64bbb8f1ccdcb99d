// Number, colour and path-data shortening used by the minified SVG and XAML writers.
#include "decimal_comma_locale.h"
#include "path_points.h"
#include "svgminify.h"
#include "xmlescape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

using namespace wxlunasvg;

namespace {

struct FloatCase {
    float value;
    int precision;
    const char* text;
};

TEST(FloatToStringMinified, RoundsAndTrims)
{
    const FloatCase cases[] = {
        {10.0f, 1, "10"},
        {20.5f, 1, "20.5"},
        {0.5f, 1, ".5"},
        {-0.5f, 1, "-.5"},
        {1.96f, 1, "2"},
        {-0.96f, 1, "-1"},
        {0.04f, 1, "0"},
        {-0.04f, 1, "0"},
        {12.345f, 2, "12.35"},
        {0.0f, 2, "0"},
        {100.0f, 0, "100"},
        {3.14159f, 3, "3.142"},
        {7.0f, -3, "7"},
        {0.25f, 2, ".25"},
        {-12.5f, 1, "-12.5"},
        // A zero is never written with a sign, whatever the precision.
        {-0.0f, 1, "0"},
        {-0.4f, 0, "0"},
        {-0.004f, 2, "0"},
        {-0.05f, 0, "0"},
    };
    for (const FloatCase& c : cases)
        EXPECT_EQ(floatToStringMinified(c.value, c.precision), c.text) << c.value << " at precision " << c.precision;
}

TEST(FloatToStringMinified, ExtremesStayWholeNumbers)
{
    // The largest float has 39 integer digits; the text must not be cut off.
    const std::string big = floatToStringMinified(3.4e38f, 5);
    EXPECT_EQ(big.size(), 39u);
    EXPECT_EQ(big.find('.'), std::string::npos);
    // An absurd precision is bounded instead of printing hundreds of digits.
    EXPECT_LT(floatToStringMinified(1.0f / 3.0f, 100000).size(), 64u);
    EXPECT_EQ(floatToStringMinified(std::numeric_limits<float>::quiet_NaN(), 1), "0");
    EXPECT_EQ(floatToStringMinified(std::numeric_limits<float>::infinity(), 1), "0");
}

TEST(FloatToStringMinified, IgnoresTheProcessLocale)
{
    // A decimal comma in the user's locale must never reach SVG text.
    DecimalCommaLocale german;
    if (!german.active())
        GTEST_SKIP() << "de_DE.UTF-8 locale not available";
    EXPECT_EQ(floatToStringMinified(1.25f, 2), "1.25");
}

TEST(MinifyColor, ShortensHexColours)
{
    const std::pair<const char*, const char*> cases[] = {
        {"#FFAA00", "#fa0"},
        {"#ffaa00", "#fa0"},
        {"#FFAB00", "#ffab00"},
        {"#AA22CC", "#a2c"},
        {"#AABBCCDD", "#abcd"},
        {"#AA22CC44", "#a2c4"},
        {"#AaBbCc", "#abc"},
        {"#FFF", "#FFF"},
        {"red", "red"},
        {"none", "none"},
        {"", ""},
        {"currentColor", "currentColor"},
        {"url(#g1)", "url(#g1)"},
        {"#AABBCCD", "#AABBCCD"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(minifyColor(in), out) << in;
}

struct PathCase {
    const char* data;
    int precision;
    const char* minified;
};

TEST(MinifyPathData, ReprintsNumbersAndDropsSeparators)
{
    const PathCase cases[] = {
        {"M 10.00,20.50 L 30.27,-40.74 C 0.5,0.5 1,1 2,2 Z", 1, "M10 20.5 L30.3-40.7 C.5 .5 1 1 2 2 Z"},
        {"M 10.00,20.50 L 30.27,-40.74 C 0.5,0.5 1,1 2,2 Z", 2, "M10 20.5 L30.27-40.74 C.5 .5 1 1 2 2 Z"},
        // A relative step is written from where the rounded text stands to where the rounded
        // point belongs: (1.04, -2.96) + (0.333, 0.667) lies at (1.373, -2.293), written at
        // (1.4, -2.3), one step of (.4, .7) from (1, -3).
        {"m 1.04 , -2.96 l 0.333 0.667", 1, "m1-3 l.4 .7"},
        {"M10,20L30,40z", 1, "M10 20L30 40z"},
        {"", 1, ""},
        {" \t\r\n ", 1, ""},
        // Numbers that touch each other in the source stay apart after rounding.
        {"M.034.002", 1, "M0 0"},
        {"M1.5.5 2.26.76", 1, "M1.5 .5 2.3 .8"},
        // Exponents belong to their number.
        {"M1.25e3 2E-1", 1, "M1250 .2"},
        {"M1e-400 5", 1, "M0 5"},
        {"M-1e-400 5", 1, "M0 5"},
        // Arc flags are single characters, also when written without separators.
        {"M0 0A1.98 1.98 0 0015 3", 1, "M0 0A2 2 0 0 0 15 3"},
        {"M0 0a5,5 0 1,1 10,0", 1, "M0 0a5 5 0 1 1 10 0"},
        {"M0 0A1 1 0 01.5.5", 1, "M0 0A1 1 0 0 1 .5 .5"},
        // Implicit repetition of a command keeps counting its arguments.
        {"M0 0A1 1 0 0 1 2 2 1 1 0 1 0 4 4", 1, "M0 0A1 1 0 0 1 2 2 1 1 0 1 0 4 4"},
        {"M0 0 H 10.04 V -3.96 h+2", 1, "M0 0 H10 V-4 h2"},
        // Plus signs are dropped, not merged into the previous number.
        {"M1+2", 1, "M1 2"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(minifyPathData(c.data, c.precision), c.minified) << c.data;
}

// An outline of `steps` short relative steps around a circle, each step the difference of two
// points written with three decimals, so that the steps add up to the start exactly. Every step
// begins with `command`, or with a blank when it is empty (implicit repetition).
std::string relativeRun(const std::string& start, const char* command, int steps, double radius)
{
    const char* separator = command[0] != '\0' ? command : " ";
    std::string data = start;
    double previousX = radius, previousY = 0;
    for (int i = 1; i <= steps; ++i) {
        const double angle = 2 * M_PI * i / steps;
        const double x = std::round(radius * std::cos(angle) * 1000) / 1000;
        const double y = std::round(radius * std::sin(angle) * 1000) / 1000;
        char step[64];
        std::snprintf(step, sizeof(step), "%s%.3f %.3f", separator, x - previousX, y - previousY);
        data += step;
        previousX = x;
        previousY = y;
    }
    return data;
}

// The same run as h and v steps, a staircase of `steps` stairs with sides of `side`.
std::string staircase(int steps, double side)
{
    std::string data = "M10.04 10.04";
    char step[64];
    for (int i = 0; i < steps; ++i) {
        std::snprintf(step, sizeof(step), "h%.3fv%.3f", side, side);
        data += step;
    }
    for (int i = 0; i < steps; ++i) {
        std::snprintf(step, sizeof(step), "h%.3fv%.3f", -side, -side);
        data += step;
    }
    return data + "z";
}

// `count` copies of `piece`.
std::string repeated(const std::string& piece, int count)
{
    std::string data;
    for (int i = 0; i < count; ++i)
        data += piece;
    return data;
}

TEST(MinifyPathData, LongRelativeRunsStayWhereTheyBelong)
{
    struct Case {
        const char* name;
        std::string data;
        int precision;
    };
    const Case cases[] = {
        {"the reported run of lines", "m3 3" + repeated("l.096 .063l.093 .078l.106 .074", 40) + "z", 1},
        {"a circle of 200 lines back to its start", relativeRun("M20 10", "l", 200, 10.0), 1},
        {"the same with implicit repetition", relativeRun("M20 10l", "", 200, 10.0), 1},
        {"the same after a relative move", relativeRun("m20 10", "", 200, 10.0) + "z", 1},
        {"a circle of 500 tiny steps", relativeRun("M2 1", "l", 500, 1.0) + "z", 1},
        {"a circle at two decimals", relativeRun("M20 10", "l", 300, 10.0) + "z", 2},
        {"horizontal and vertical stairs", staircase(100, 0.046), 1},
        {"curves", "M1 1" + repeated("c.04 .03 .08 .07 .126 .052", 60) + "z", 1},
        {"smooth curves", "M1 1c.1 .1 .2 .1 .3 0" + repeated("s.047 -.033 .083 .047", 60) + "z", 1},
        {"quadratic curves", "M1 1" + repeated("q.041 .062 .096 .031t.077 .054", 50) + "z", 1},
        {"arcs", "M1 1" + repeated("a.26 .26 0 0 1 .137 .093", 60) + "z", 1},
        {"sub-paths after relative moves",
         repeated("m.37 .23l.096 .063l.093 .078l-.189 -.141z", 40) + "m.04 .04" + repeated("h.14v.14", 30) + "z", 1},
        {"steps that cancel out to almost nothing", "M0 0" + repeated("l.04 -.04l-.04 .04", 50) + "l.04 .04z", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string minified = minifyPathData(c.data, c.precision);
        const double halfUnit = 0.5 * std::pow(10.0, -c.precision);
        EXPECT_EQ(svg_test::comparePathPoints(c.data, minified, halfUnit + 1e-9), "") << minified;
        EXPECT_EQ(minified.find("-0"), std::string::npos) << minified;
    }
}

TEST(MinifyPathData, KeepsMalformedRemainderInsteadOfDroppingIt)
{
    const PathCase cases[] = {
        // A bad arc flag: the geometry before it is minified, the rest is kept as it was.
        {"M0.04 0 A1 1 0 2 1 5 5", 1, "M0 0 A1 1 0 2 1 5 5"},
        // Numbers with no command before them.
        {"10  20 L 5 5", 1, "10 20 L 5 5"},
        // Numbers after a closepath, and a stray character.
        {"M0 0Z 5 5", 1, "M0 0Z 5 5"},
        {"M0 0 L 1 1 # 2", 1, "M0 0 L1 1 # 2"},
        {"M0 0 L 1 1 ,, 2 2", 1, "M0 0 L1 1 , 2 2"},
        // Data that does not begin with a move draws nothing and stays as written.
        {"L1.25 2", 1, "L1.25 2"},
        // A number too large for a float is copied as written.
        {"M1e39 0", 1, "M1e39 0"},
    };
    for (const PathCase& c : cases)
        EXPECT_EQ(minifyPathData(c.data, c.precision), c.minified) << c.data;
}

TEST(MinifyPathData, HugeInputsAreLinear)
{
    // One megabyte of blanks, and a long run of numbers that a backtracking pattern
    // matcher would overflow the stack on; both must finish quickly and sanely.
    const std::string blanks(1 << 20, ' ');
    EXPECT_EQ(minifyPathData(blanks, 1), "");

    std::string numbers = "M";
    for (int i = 0; i < 100000; ++i)
        numbers += "1.26,";
    const std::string minified = minifyPathData(numbers, 1);
    EXPECT_EQ(minified.substr(0, 10), "M1.3 1.3 1");
    EXPECT_EQ(minified.size(), 1 + 100000 * 4 - 1);

    std::string garbage = "M0 0 " + std::string(1 << 20, '#');
    EXPECT_EQ(minifyPathData(garbage, 1).size(), 5 + (1u << 20));
}

TEST(MinifyNumberText, ReprintsTheLeadingNumberOnly)
{
    EXPECT_EQ(minifyNumberText("12.04px", 1), "12");
    EXPECT_EQ(minifyNumberText("auto", 1), "auto");
}

TEST(XmlEscape, EscapesMarkupAndKeepsText)
{
    EXPECT_EQ(xmlEscaped("a\" onload=\"x"), "a&quot; onload=&quot;x");
    EXPECT_EQ(xmlEscaped("<b>&amp;</b>"), "&lt;b&gt;&amp;amp;&lt;/b&gt;");
    EXPECT_EQ(xmlEscaped("line\nnext\ttab\rcr"), "line&#10;next&#9;tab&#13;cr");
    EXPECT_EQ(xmlEscaped(std::string("a\x01\x1f"
                                     "b",
                                     4)),
              "ab");
    EXPECT_EQ(xmlEscaped("caf\xc3\xa9 'q'"), "caf\xc3\xa9 'q'");
}

}  // namespace
