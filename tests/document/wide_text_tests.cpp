// The one-pass conversions between UTF-8 and wide strings read and write exactly what the
// toolkit's own converters do, and refuse whatever is not well-formed UTF-8.
#include "WideText.h"

#include <gtest/gtest.h>

#include <string>

TEST(WideText, ReadsAndWritesWhatTheToolkitDoes)
{
    const std::string cases[] = {
        "",
        "M0 0L24 24z",
        "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xef\xbf\xbf",
        std::string("with\0nul", 8),
        std::string(100000, 'd') + "\xc3\xa9",
    };
    for (const std::string& text : cases) {
        wxString wide;
        ASSERT_TRUE(assignFromUtf8(wide, text)) << text.substr(0, 40);
        EXPECT_EQ(wide, wxString::FromUTF8(text.data(), text.size())) << text.substr(0, 40);
        EXPECT_EQ(wideFromUtf8(text), wide);
        std::string back = "<";
        appendUtf8(back, wide);
        EXPECT_EQ(back, "<" + text);
    }
}

TEST(WideText, RefusesWhatIsNotUtf8)
{
    const std::string cases[] = {
        "\xc3",              // cut short
        "\xc0\xaf",          // overlong
        "\xe0\x80\xaf",      // overlong
        "\xed\xa0\x80",      // surrogate
        "\xf4\x90\x80\x80",  // past U+10FFFF
        "a\x80z",            // stray continuation byte
        "\xff",
    };
    for (const std::string& text : cases) {
        wxString wide = "left over";
        EXPECT_FALSE(assignFromUtf8(wide, text));
        EXPECT_TRUE(wide.empty());
        EXPECT_TRUE(wideFromUtf8(text).empty());
    }
}
