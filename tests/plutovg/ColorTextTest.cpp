/*
 * Checks the text side of the library with tables of inputs and expected results: CSS colours,
 * packed colour values, decoding of UTF-8 and UTF-32, and Base64. The colour parser reports how
 * many characters it read, so the tests tell a full read from a partial one by comparing that
 * number with the text's length. Malformed input is tested as closely as good input, since a
 * caller must be able to tell the two apart.
 */
#include "plutovg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct ColorCase {
    const char* text;
    unsigned int rgba;  // expected 0xRRGGBBAA when read fully
};

TEST(PlutovgColor, ReadsCssColoursFully)
{
    // Short hex doubles its digits, so #f008 reads as ff000088. An alpha of 0.5 is 127.5 of 255
    // and rounds up to 0x80.
    const ColorCase cases[] = {
        {"#f00", 0xff0000ff},
        {"#F00", 0xff0000ff},
        {"#f008", 0xff000088},
        {"#ff0000", 0xff0000ff},
        {"#12345678", 0x12345678},
        {"rgb(255,0,0)", 0xff0000ff},
        {"RGB( 255 , 0 , 0 )", 0xff0000ff},
        {"rgb(100%, 0%, 50%)", 0xff0080ff},
        {"rgba(0,0,255,0.5)", 0x0000ff80},
        {"rgba(0,0,255,50%)", 0x0000ff80},
        {"rgb(0 0 255 / 0.5)", 0x0000ff80},
        {"rgb(300,-5,0)", 0xff0000ff},  // clamped
        {"hsl(120, 100%, 50%)", 0x00ff00ff},
        {"RED", 0xff0000ff},
        {"red", 0xff0000ff},
        {"  Red  ", 0xff0000ff},
        {"aliceblue", 0xf0f8ffff},
        {"yellowgreen", 0x9acd32ff},
        {"rebeccapurple", 0x663399ff},
        {"transparent", 0x00000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        plutovg_color_t color;
        // A length of -1 means up to the terminating zero. The spaces around a name count as read,
        // so "  Red  " must give 7.
        EXPECT_EQ(plutovg_color_parse(&color, c.text, -1), (int)std::strlen(c.text));
        EXPECT_EQ(plutovg_color_to_rgba32(&color), c.rgba);
    }
}

TEST(PlutovgColor, PartialOrFailedReads)
{
    const char* cases[] = {"#12345",     "#",    "#ggg",   "rgb(255,0", "rgb(255,0,0", "rgb(a,b,c)",
                           "notacolour", "red)", "#fff x", "",          "   ",         "rgb(1e40,0,0)"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        plutovg_color_t color;
        // The result must fall short of the full length. For the empty text that limit would be 0,
        // which nothing can be below, so it is raised to 1 and a result of 0 passes.
        EXPECT_LT(plutovg_color_parse(&color, text, -1), std::max<int>(1, (int)std::strlen(text)));
    }
    plutovg_color_t color;
    EXPECT_EQ(plutovg_color_parse(&color, "#12345", -1), 0);
    // Reading stops in front of the bracket, leaving it for the caller.
    EXPECT_EQ(plutovg_color_parse(&color, "red)", -1), 3);
    // An explicit length of 4 ends the text before the semicolon.
    EXPECT_EQ(plutovg_color_parse(&color, "#fff;", 4), 4);
}

TEST(PlutovgColor, InitialisersAndPacking)
{
    plutovg_color_t c;
    plutovg_color_init_rgba32(&c, 0x11223344);
    EXPECT_EQ(plutovg_color_to_rgba32(&c), 0x11223344u);
    // The same four bytes with alpha moved from last to first.
    EXPECT_EQ(plutovg_color_to_argb32(&c), 0x44112233u);
    plutovg_color_init_argb32(&c, 0x80ff0000);
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6);
}

TEST(PlutovgText, Utf8IteratorReplacesBadBytes)
{
    struct Case {
        std::string text;
        std::vector<plutovg_codepoint_t> expected;
    };
    // The first case has sequences of one to four bytes. Some literals are split before the "A"
    // because it is a hex digit and would otherwise be taken into the escape.
    const Case cases[] = {
        {"A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {'A', 0xE9, 0x20AC, 0x1F600}},
        {"\x80"
         "A",
         {0xFFFD, 'A'}},     // stray continuation
        {"\xC3", {0xFFFD}},  // truncated at the end
        {"\xE2\x82"
         "A",
         {0xFFFD, 'A'}},                 // truncated before an ASCII byte
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},  // overlong
        {"\xED\xA0\x80", {0xFFFD}},      // surrogate
        {"\xF4\x90\x80\x80", {0xFFFD}},  // beyond U+10FFFF
        {"\xFF", {0xFFFD}},
    };
    for (const auto& c : cases) {
        plutovg_text_iterator_t it;
        plutovg_text_iterator_init(&it, c.text.data(), (int)c.text.size(), PLUTOVG_TEXT_ENCODING_UTF8);
        std::vector<plutovg_codepoint_t> got;
        while (plutovg_text_iterator_has_next(&it))
            got.push_back(plutovg_text_iterator_next(&it));
        // The number of replacements matters too: an overlong pair gives two, a whole surrogate
        // sequence only one.
        EXPECT_EQ(got, c.expected);
    }
    const char32_t utf32[] = U"Hi";
    plutovg_text_iterator_t it;
    plutovg_text_iterator_init(&it, utf32, -1, PLUTOVG_TEXT_ENCODING_UTF32);
    // The length is counted in UTF-32 units, not in bytes.
    EXPECT_EQ(it.length, 2);
    EXPECT_EQ(plutovg_text_iterator_next(&it), (plutovg_codepoint_t)'H');
}

TEST(PlutovgText, Base64Decode)
{
    struct Case {
        const char* text;
        bool ok;
        std::string expected;
    };
    // The URL-safe signs - and _ stand for 62 and 63, so "-_8=" gives the bytes fb ff. Missing
    // padding is accepted, but one symbol left over holds just 6 bits, too few for a byte.
    const Case cases[] = {
        {"", true, ""},           {"TWFu", true, "Man"},      {"TWE=", true, "Ma"},
        {"TQ==", true, "M"},      {"TQ", true, "M"},          {"TW Fu\nTWE=", true, "ManMa"},  // white space skipped
        {"TQ==TWFu", false, ""},                                                               // data after padding
        {"T W F u", true, "Man"}, {"-_8=", true, "\xfb\xff"}, {"TWF", true, "Ma"},
        {"TWFuT", false, ""},  // one dangling symbol
        {"TW*u", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        int size = -1;
        unsigned char* out = plutovg_base64_decode(c.text, -1, &size);
        // Empty text is a success, so it must return a buffer even with no bytes in it; null is
        // kept for failure.
        EXPECT_EQ(out != nullptr, c.ok);
        if (out) {
            EXPECT_EQ(std::string(reinterpret_cast<char*>(out), size), c.expected);
            // The decoded buffer belongs to the caller, who releases it with free.
            std::free(out);
        }
    }
}

}  // namespace
