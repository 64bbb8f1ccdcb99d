// The colour picker's arithmetic: HSV, RGB, CMYK and HTML colour text, with the rounding the
// picker shows to the user.
#include <gtest/gtest.h>

#include "ColorPickerConversions.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace detail {
// Readable failures for the triples.
void PrintTo(const HSV& v, std::ostream* os)
{
    *os << "HSV(" << v.hue << ", " << v.saturation << ", " << v.value << ")";
}
// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads have to stay in the
// namespace of the types they print. Moved into the unnamed namespace below, they would be passed
// over and a failure would fall back on generic printing.
void PrintTo(const RGB& v, std::ostream* os)
{
    *os << "RGB(" << v.red << ", " << v.green << ", " << v.blue << ")";
}
void PrintTo(const CMYK& v, std::ostream* os)
{
    *os << "CMYK(" << v.cyan << ", " << v.magenta << ", " << v.yellow << ", " << v.black << ")";
}
}  // namespace detail

namespace {

using detail::CMYK;
using detail::HSV;
using detail::RGB;

// A Debug or sanitizer build strides through the cube; the figures below are pinned only for
// the whole cube.
#ifdef NDEBUG
constexpr int kCubeStep = 1;
#else
// A step of 7 visits 0, 7, ... 252, which is 37 values a channel and 50,653 colours. Channel value
// 255 is not among them, so the full-intensity edges of the cube are reached just in the NDEBUG
// build.
constexpr int kCubeStep = 7;
#endif

// The nesting order is part of the result: RoundTripFigures keeps the first of equally bad
// colours, so swapping the loops could change the pinned worstColour without any change in the
// conversions.
template <typename Visit>
void forEachCubeColour(Visit visit)
{
    for (int r = 0; r < 256; r += kCubeStep)
        for (int g = 0; g < 256; g += kCubeStep)
            for (int b = 0; b < 256; b += kCubeStep)
                visit(r, g, b);
}

// How closely a round trip over the cube gives the colours back: how many exactly, and the
// first colour (red slowest) of the largest difference on any one channel.
struct RoundTripFigures {
    long long total = 0;
    long long exact = 0;
    int worst = 0;
    RGB worstColour;

    void add(const RGB& colour, const RGB& back)
    {
        // The difference of two colours is that of their worst channel, not a sum. For example
        // (64, 106, 128) comes back from HSV as (64, 105, 128), which is a distance of 1 and not
        // an exact return.
        const int distance = std::max(
            {std::abs(back.red - colour.red), std::abs(back.green - colour.green), std::abs(back.blue - colour.blue)});
        ++total;
        if (distance == 0)
            ++exact;
        // The strict comparison keeps the first colour that reached the maximum; with >= the last
        // one would be reported. As worst starts at 0, worstColour stays at its initial value
        // while the returns are exact.
        if (distance > worst) {
            worst = distance;
            worstColour = colour;
        }
    }
};

// Worked through for {200, 50, 50}: the top channel is 0.5 * 255 = 127.5, so 128, and the bottom
// one is 0.25 * 255 = 63.75, so 64. Green lies 40/60 of the way from bottom to top, 106.25, so
// 106. At 201 degrees it is 39/60 of the way, 105.19, so 105.
TEST(ColorPickerConversions, HsvToRgb)
{
    const struct {
        HSV hsv;
        RGB rgb;
    } cases[] = {
        {{200, 50, 50}, {64, 106, 128}},  {{201, 50, 50}, {64, 105, 128}},  // one degree further: not where RGBtoHSV came from
        {{360, 100, 100}, {255, 0, 0}},                                     // 360 is 0
        {{0, 0, 50}, {128, 128, 128}},                                      // 127.5 rounds up
        {{0, 0, 0}, {0, 0, 0}},           {{0, 0, 100}, {255, 255, 255}},  {{0, 100, 100}, {255, 0, 0}},
        {{120, 100, 100}, {0, 255, 0}},   {{240, 100, 100}, {0, 0, 255}},  {{359, 100, 100}, {255, 0, 4}},
        {{-30, 100, 100}, {255, 0, 128}},  // a negative hue falls in the magenta-to-red sector
        {{0, 150, 120}, {255, 0, 0}},      // percentages above 100 are clamped
        {{0, -5, 50}, {128, 128, 128}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.hsv));
        EXPECT_EQ(detail::HSVtoRGB(c.hsv), c.rgb);
    }
}

// For (64, 106, 128) the spread is 64 of a maximum of 128, hence saturation 50, and the hue is 240
// - 60 * 42 / 64 = 200.6, hence 201. Greys have no hue of their own and report 0. A hue may come
// out as 360, so code that takes one from here must accept both 0 and 360 for red.
TEST(ColorPickerConversions, RgbToHsv)
{
    const struct {
        RGB rgb;
        HSV hsv;
    } cases[] = {
        {{64, 106, 128}, {201, 50, 50}}, {{255, 0, 1}, {360, 100, 100}},  // 359.76 degrees rounds up to a full turn
        {{128, 128, 128}, {0, 0, 50}},   {{0, 0, 0}, {0, 0, 0}},         {{255, 255, 255}, {0, 0, 100}},
        {{255, 0, 0}, {0, 100, 100}},    {{0, 255, 0}, {120, 100, 100}}, {{0, 0, 255}, {240, 100, 100}},
        {{300, -4, 0}, {0, 100, 100}},  // channels outside 0..255 are clamped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.rgb));
        EXPECT_EQ(detail::RGBtoHSV(c.rgb.red, c.rgb.green, c.rgb.blue), c.hsv);
    }
}

// Black is taken out first: (64, 106, 128) leaves black 1 - 128/255, so 50, then cyan 64/128 = 50
// % and magenta 22/128 = 17 %. On the way back {50, 20, 10, 5} gives red 0.5 * 0.95 * 255 = 121.1,
// so 121.
TEST(ColorPickerConversions, RgbToCmykAndBack)
{
    const struct {
        RGB rgb;
        CMYK cmyk;
    } toCmyk[] = {
        {{0, 0, 0}, {0, 0, 0, 100}},
        {{255, 255, 255}, {0, 0, 0, 0}},
        {{64, 106, 128}, {50, 17, 0, 50}},
        {{255, 0, 0}, {0, 100, 100, 0}},
    };
    for (const auto& c : toCmyk) {
        SCOPED_TRACE(::testing::PrintToString(c.rgb));
        EXPECT_EQ(detail::RGBtoCMYK(c.rgb.red, c.rgb.green, c.rgb.blue), c.cmyk);
    }
    const struct {
        CMYK cmyk;
        RGB rgb;
    } toRgb[] = {
        {{100, 0, 0, 50}, {0, 128, 128}},  // the cyan sum reaches 1: that channel is 0
        {{0, 0, 0, 100}, {0, 0, 0}},       {{0, 0, 0, 0}, {255, 255, 255}}, {{50, 20, 10, 5}, {121, 194, 218}},
        {{150, -20, 0, 0}, {0, 255, 255}},  // percentages outside 0..100 are clamped
    };
    for (const auto& c : toRgb) {
        SCOPED_TRACE(::testing::PrintToString(c.cmyk));
        EXPECT_EQ(detail::CMYKtoRGB(c.cmyk), c.rgb);
    }
}

// Accepted text is three or six hexadecimal digits after at most one hash, with white space around
// it ignored. White space inside counts against it, and so does a wrong character in text of the
// right length, as in "abcdeg" and "0x0abc".
TEST(ColorPickerConversions, HtmlColorTextAcceptedAndRefused)
{
    for (const char* text : {"#abc", "ABC", "a1b2c3", "  #A1b2C3  ", "\t#000\n", "FFFFFF"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(isHtmlColor(text));
    }
    for (const char* text :
         {"", "#", "  ", "##abc", "#abcd", "abcde", "abcdefa", "abcdeg", "#aabbccdd", "#ab c", "a b", "0x0abc"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(isHtmlColor(text));
    }
    // Characters beyond Latin-1 are never digits, not even in a text of the right length.
    EXPECT_FALSE(isHtmlColor(wxString::FromUTF8("ab\xC4\xB1")));  // dotless i, U+0131
    // The literal is split because a \x escape takes in as many hexadecimal digits as follow;
    // joined up, "bc" would become part of the last escape.
    EXPECT_FALSE(isHtmlColor(wxString::FromUTF8("\xEF\xBC\xA1"
                                                "bc")));  // fullwidth A, U+FF21
    // 0x100 + 'a' is U+0161, whose low byte is the letter a. A check that cut characters down to
    // eight bits would accept it.
    EXPECT_FALSE(isHtmlColor(wxString(wxUniChar(0x100 + 'a')) + "bc"));

    // The check ignores the outer white space but must leave the caller's string as it was.
    const wxString callers = " #abc ";
    EXPECT_TRUE(isHtmlColor(callers));
    EXPECT_EQ(callers, " #abc ");
}

// Short text is widened by doubling its digits, so "#abc" becomes AABBCC, which is 170, 187, 204.
// Refusal shows as an empty string from NormalizeHtmlColor and as an invalid wxColour from
// HtmlColorToRGB.
TEST(ColorPickerConversions, HtmlColorTextNormalisedReadAndWritten)
{
    EXPECT_EQ(detail::NormalizeHtmlColor("#abc"), "AABBCC");
    EXPECT_EQ(detail::NormalizeHtmlColor("  a1b2c3 "), "A1B2C3");
    EXPECT_EQ(detail::NormalizeHtmlColor("##abc"), "");

    const wxColour read = detail::HtmlColorToRGB("#abc");
    ASSERT_TRUE(read.IsOk());
    EXPECT_EQ(read, wxColour(170, 187, 204));
    EXPECT_EQ(read.Alpha(), wxALPHA_OPAQUE);
    EXPECT_EQ(detail::HtmlColorToRGB(" 1A2B3C "), wxColour(26, 43, 60));
    for (const char* refused : {"", "#abcd", "#aabbccdd", "xyz"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(detail::HtmlColorToRGB(refused).IsOk());
    }

    EXPECT_EQ(detail::RGBtoHtmlColor(10, 0, 255), "0A00FF");
    EXPECT_EQ(detail::RGBtoHtmlColor(26, 43, 60), "1A2B3C");
    EXPECT_EQ(detail::RGBtoHtmlColor(0, 0, 0), "000000");
    EXPECT_EQ(detail::RGBtoHtmlColor(300, -1, 255), "FF00FF");  // clamped, never seven digits
}

// Unlike HSV and CMYK, six hexadecimal digits hold a colour completely, so this round trip has to
// be exact.
TEST(ColorPickerConversionsCube, HtmlColorTextGivesEveryColourBack)
{
    int failures = 0;
    forEachCubeColour([&](int r, int g, int b) {
        const wxString text = detail::RGBtoHtmlColor(r, g, b);
        const wxColour back = detail::HtmlColorToRGB(text);
        const bool ok = back.IsOk() && back.Red() == r && back.Green() == g && back.Blue() == b && isHtmlColor(text) &&
                        isHtmlColor(wxUniChar('#') + text);
        // The short circuit counts failures alone, and the limit keeps a broken conversion from
        // printing millions of messages. The count runs on past five, so the check after the loop
        // reports the full number.
        if (!ok && ++failures <= 5)
            ADD_FAILURE() << "colour " << r << ", " << g << ", " << b << " as " << text;
    });
    EXPECT_EQ(failures, 0);
}

TEST(ColorPickerConversionsCube, HsvStaysInRangeAndComesBackWithinThree)
{
    RoundTripFigures figures;
    int outOfRange = 0;
    forEachCubeColour([&](int r, int g, int b) {
        const HSV hsv = detail::RGBtoHSV(r, g, b);
        // 360 is within the range here, because hues just below a full turn round up to it.
        if (hsv.hue < 0 || hsv.hue > 360 || hsv.saturation < 0 || hsv.saturation > 100 || hsv.value < 0 ||
            hsv.value > 100) {
            if (++outOfRange <= 5)
                ADD_FAILURE() << "colour " << r << ", " << g << ", " << b << " gives " << ::testing::PrintToString(hsv);
        }
        figures.add({r, g, b}, detail::HSVtoRGB(hsv));
    });
    EXPECT_EQ(outOfRange, 0);
    EXPECT_LE(figures.worst, 3);
    if (kCubeStep == 1) {
        // Pinned: any change in the rounding moves these at once.
        EXPECT_EQ(figures.total, 16777216);
        // There are at most 361 * 101 * 101 = 3,682,561 whole-number triples for 16,777,216
        // colours, so most colours cannot come back exactly, whatever the rounding.
        EXPECT_EQ(figures.exact, 2044780);  // 12.2 % of the cube
        EXPECT_EQ(figures.worst, 3);
        // Here the hue is 214.49, rounded to 214, and saturation and value round to 100. The way
        // back gives green 26/60 * 255 = 110.5, so 111, which is 3 above 108.
        EXPECT_EQ(figures.worstColour, (RGB{0, 108, 254}));
    }
}

TEST(ColorPickerConversionsCube, CmykComesBackWithinTwo)
{
    RoundTripFigures figures;
    forEachCubeColour([&](int r, int g, int b) {
        figures.add({r, g, b}, detail::CMYKtoRGB(detail::RGBtoCMYK(r, g, b)));
    });
    EXPECT_LE(figures.worst, 2);
    if (kCubeStep == 1) {
        EXPECT_EQ(figures.exact, 2136545);  // 12.7 % of the cube
        EXPECT_EQ(figures.worst, 2);
        // Black 74.5 rounds to 75 and magenta 1.5 to 2. Green then comes back as 0.98 * 0.25 * 255
        // = 62.5, just under the half, so 62 instead of 64.
        EXPECT_EQ(figures.worstColour, (RGB{0, 64, 65}));
    }
}

// This walks 360 * 101 * 101 = 3,672,360 triples whatever the build, as kCubeStep plays no part in
// it. Hue 360 is left to the table in HsvToRgb.
TEST(ColorPickerConversions, EveryHsvTripleGivesChannelsInRangeAndGreysIgnoreHue)
{
    int failures = 0;
    for (int h = 0; h < 360; ++h)
        for (int s = 0; s <= 100; ++s)
            for (int v = 0; v <= 100; ++v) {
                const RGB rgb = detail::HSVtoRGB({h, s, v});
                const bool inRange = rgb.red >= 0 && rgb.red <= 255 && rgb.green >= 0 && rgb.green <= 255 &&
                                     rgb.blue >= 0 && rgb.blue <= 255;
                // With saturation 0 the hue must have no effect: the result has to match that of
                // hue 0 and have three equal channels.
                const bool greyOk =
                    s != 0 || (rgb == detail::HSVtoRGB({0, 0, v}) && rgb.red == rgb.green && rgb.green == rgb.blue);
                if ((!inRange || !greyOk) && ++failures <= 5)
                    ADD_FAILURE() << "HSV " << h << ", " << s << ", " << v << " gives "
                                  << ::testing::PrintToString(rgb);
            }
    EXPECT_EQ(failures, 0);
}

}  // namespace
