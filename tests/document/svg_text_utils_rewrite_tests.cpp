// Small rewrites of SVG text: wrapping a placed file's content in a group named after it,
// recolouring and greying icon text, and the colour text a user types.
#include <gtest/gtest.h>

#include "SvgTextUtils.h"

#include "document.h"

namespace {

// Holds small rewrites of SVG text, and the check of a typed colour, to tables of input and exact
// result. Wrapping returns a new string, while recolouring and greying change the string they are
// given, so those tests work on a copy. The wrapping tests go from exact text, through input that
// must come back untouched, to a round trip through the SVG parser with awkward file names.
TEST(WrapSvgElementsInGroup, GroupStandsRightInsideTheRoot)
{
    struct Case {
        const char* name;
        const char* input;
        const char* expected;
    };
    // Blanks around the whole text are dropped, but those inside the root stay: in the second case
    // the line breaks after the start tag and before the end tag both end up within the group.
    const Case cases[] = {
        {"blanks before, line break after", "  \n\t<svg width=\"2\"><rect/></svg>\n",
         "<svg width=\"2\"><g id=\"icon\"><rect/></g></svg>"},
        {"declaration kept before the root", "<?xml version=\"1.0\"?>\n<svg>\n<path/>\n</svg>",
         "<?xml version=\"1.0\"?>\n<svg><g id=\"icon\">\n<path/>\n</g></svg>"},
        {"empty root", "<svg></svg>", "<svg><g id=\"icon\"></g></svg>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString out = WrapSvgElementsInGroup(c.input, "icon");
        EXPECT_EQ(out, c.expected);
        EXPECT_TRUE(out.EndsWith("</svg>"));
    }
}

// A self-closing root, a missing end tag, a cut-off start tag and plain text offer no place for a
// group. The first case keeps its outer blanks, so the trimming done for a successful wrap must
// not show here.
TEST(WrapSvgElementsInGroup, TextWithoutAWrappableRootComesBackUnchanged)
{
    for (const char* input : {"  <svg width=\"2\"/>  \n", "<svg><rect/>", "<svg", "no markup at all", ""}) {
        SCOPED_TRACE(input);
        EXPECT_EQ(WrapSvgElementsInGroup(input, "icon"), input);
    }
}

// The id must be escaped when it is written into the attribute: a bare quote in x"y would end the
// value early. Finding the group by the raw name after parsing shows that the escaping is undone
// on reading.
TEST(WrapSvgElementsInGroup, FileNamesWithMarkupCharactersReadBackAsTheGroupId)
{
    const char* const svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 4 4\">"
                            "<rect width=\"2\" height=\"2\"/></svg>";
    for (const char* id : {"a&b", "x\"y", "<z>", "plain name", "caf\xC3\xA9"}) {
        SCOPED_TRACE(id);
        const wxString wrapped = WrapSvgElementsInGroup(svg, wxString::FromUTF8(id));
        const std::string text(wrapped.utf8_str());
        const auto document = wxlunasvg::Document::loadFromData(text);
        ASSERT_TRUE(document) << text;
        const wxlunasvg::Element group = document->getElementById(id);
        ASSERT_FALSE(group.isNull()) << text;
        EXPECT_EQ(group.getAttribute("id"), id);
        EXPECT_EQ(group.parentElement(), document->documentElement());
        // Nothing but the id was added to the group.
        EXPECT_NE(text.find("<rect width=\"2\" height=\"2\"/></g></svg>"), std::string::npos) << text;
    }
}

// Long and short black have to be handled in one pass. Replacing the long form first and the short
// one afterwards would turn an inserted #000080 into #000080080. In the case with colour c, the
// text splits into #000, #000000 and #000 followed by a 0, which gives ccc0.
TEST(ColorizeSvgIcons, BlackBecomesTheColour)
{
    struct Case {
        const char* input;
        const char* colour;
        const char* expected;
    };
    const Case cases[] = {
        {"fill=\"#000000\" stroke=\"#000\"", "#E0E0E0", "fill=\"#E0E0E0\" stroke=\"#E0E0E0\""},
        // A longer colour that begins with "#000" loses those characters to the colour.
        {"fill=\"#0000FF\"", "#E0E0E0", "fill=\"#E0E0E00FF\""},
        {"fill=\"#111\" stroke=\"#FFFFFF\"", "#E0E0E0", "fill=\"#111\" stroke=\"#FFFFFF\""},
        // The inserted colour is never rewritten itself, even when it begins with "#000".
        {"fill=\"#000000\" stroke=\"#000\"", "#000080", "fill=\"#000080\" stroke=\"#000080\""},
        {"#000#000000#0000", "c", "ccc0"},
        {"", "#E0E0E0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        wxString svg = c.input;
        colorizeSvgIcons(svg, c.colour);
        EXPECT_EQ(svg, c.expected);
    }
}

// The closing quote is part of what is matched, so 1.0 stays as it is. The fill and stroke
// variants change as well, because their names end in the same text.
TEST(DisableSvgIcons, OpacityOneBecomesThreeTenths)
{
    struct Case {
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {"<g opacity=\"1\"/>", "<g opacity=\"0.3\"/>"},
        {"fill-opacity=\"1\" stroke-opacity=\"1\"", "fill-opacity=\"0.3\" stroke-opacity=\"0.3\""},
        {"opacity=\"1.0\"", "opacity=\"1.0\""},
        {"opacity=\"0.5\"", "opacity=\"0.5\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        wxString svg = c.input;
        disableSvgIcons(svg);
        EXPECT_EQ(svg, c.expected);
    }
}

// Exactly three or six ASCII hex digits must follow the hash, in either case, with nothing before
// or after. The two non-ASCII cases rule out a test that accepts whatever Unicode or the locale
// regards as a letter or digit.
TEST(ValidateHtmlColor, HashWithThreeOrSixHexDigits)
{
    struct Case {
        const wxString text;
        bool valid;
    };
    const Case cases[] = {
        {"#abc", true},
        {"#A0B1C2", true},
        {"#ABCDEF", true},
        {"abc", false},
        {"A0B1C2", false},
        {"#abcd", false},
        {"#abcde", false},
        {"#A0G1C2", false},
        {"#", false},
        {"", false},
        {"#abcdef0", false},
        {" #abc", false},
        {wxString::FromUTF8("#\xEF\xBC\xA1"
                            "bc"),
         false},  // a full-width A
        {wxString::FromUTF8("#\xC2\xB2"
                            "bc"),
         false},  // superscript two, below 256
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.utf8_string());
        EXPECT_EQ(ValidateHtmlColor(c.text), c.valid);
    }
}

}  // namespace
