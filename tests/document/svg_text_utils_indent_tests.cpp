// Re-indenting XML text for saving: nesting, text content, comments and the declaration,
// non-ASCII text, and text that is not XML.
#include <gtest/gtest.h>

#include "SvgTextUtils.h"

namespace {

const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

TEST(IndentXmlString, NestingTextAndComments)
{
    struct Case {
        const char* input;
        int spaces;
        const char* body;  // expected output after the declaration line
    };
    const Case cases[] = {
        {"<svg><g><path d=\"M0 0\"/></g></svg>", 2, "<svg>\n  <g>\n    <path d=\"M0 0\"/>\n  </g>\n</svg>\n"},
        {"<svg><g><path/></g></svg>", 4, "<svg>\n    <g>\n        <path/>\n    </g>\n</svg>\n"},
        {"<svg><text>Hi there</text></svg>", 2, "<svg>\n  <text>Hi there</text>\n</svg>\n"},
        {"<svg><!-- note --><rect/></svg>", 2, "<svg>\n  <!-- note -->\n  <rect/>\n</svg>\n"},
        {"<svg>\n\n      <g>\n<rect/>   </g></svg>", 1, "<svg>\n <g>\n  <rect/>\n </g>\n</svg>\n"},
        {"<svg><text>caf\xC3\xA9 \xE2\x9C\x93</text></svg>", 2,
         "<svg>\n  <text>caf\xC3\xA9 \xE2\x9C\x93</text>\n</svg>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const wxString out = IndentXmlString(wxString::FromUTF8(c.input), c.spaces);
        EXPECT_EQ(out, wxString::FromUTF8(kDeclaration) + wxString::FromUTF8(c.body));
    }
}

TEST(IndentXmlString, DeclarationAndIdempotence)
{
    const wxString saved = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- Created with: X -->\n"
                           "<svg xmlns=\"http://www.w3.org/2000/svg\"><g fill=\"red\"><rect width=\"1\"/></g></svg>";
    const wxString once = IndentXmlString(saved, 2);
    EXPECT_TRUE(once.StartsWith("<?xml version=\"1.0\" encoding=\"")) << once;
    EXPECT_EQ(once.Freq('\n'), 7) << once;
    EXPECT_TRUE(once.Contains("<!-- Created with: X -->")) << once;
    EXPECT_TRUE(once.Contains("\n  <g fill=\"red\">\n    <rect width=\"1\"/>\n  </g>\n")) << once;
    EXPECT_EQ(IndentXmlString(once, 2), once);
}

// The layout of the less common nodes and of escaped characters, as documents saved before
// were written: CDATA, comments and instructions on lines of their own, text kept in its line,
// a document type kept, white space in attribute values written as character references.
TEST(IndentXmlString, CdataInstructionsDoctypeAndEscapes)
{
    struct Case {
        const char* input;
        const char* output;
    };
    const Case cases[] = {
        {"<svg><![CDATA[ x < y ]]><g/>text<!--c--><?pi data?><g>t<g/>u</g></svg>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg>\n  <![CDATA[ x < y ]]>\n  <g/>text\n  <!--c-->\n"
         "  <?pi data?>\n  <g>t\n    <g/>u</g>\n</svg>\n"},
        {"<svg a=\"x&quot;y&#9;z&#10;w&#13;v&lt;&gt;&amp;'\"><text>a&lt;b&gt;c&amp;\"'</text></svg>",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg a=\"x&quot;y&#x9;z&#xA;w&#xD;v&lt;&gt;&amp;'\">\n"
         "  <text>a&lt;b&gt;c&amp;\"'</text>\n</svg>\n"},
        {"<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"svg11.dtd\"><svg/><!--after-->",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
         "\"svg11.dtd\">\n<svg/>\n<!--after-->\n"},
        {"<?xml version=\"1.0\" encoding=\"utf-8\"?><svg>\n\n<text>\n  two\n  lines\n</text></svg>",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<svg>\n  <text>  two\n  lines\n</text>\n</svg>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(IndentXmlString(wxString::FromUTF8(c.input), 2), wxString::FromUTF8(c.output));
    }
}

// A hand-edited option of a million blanks would cost megabytes per line on every save.
TEST(IndentXmlString, StepIsHeldToTheOptionsRange)
{
    const wxString xml = "<svg><g><path/></g></svg>";
    EXPECT_EQ(IndentXmlString(xml, 1000000), IndentXmlString(xml, 16));
    EXPECT_TRUE(IndentXmlString(xml, 1000000).Contains("\n" + wxString(' ', 32) + "<path/>"));
    EXPECT_EQ(IndentXmlString(xml, -3), IndentXmlString(xml, 0));
}

TEST(IndentXmlString, TextThatIsNotXmlComesBackUnchanged)
{
    for (const char* input : {"", "not xml", "<svg><g></svg>", "<a></a><b></b>", "<svg attr=\"unclosed></svg>"}) {
        SCOPED_TRACE(input);
        EXPECT_EQ(IndentXmlString(input, 2), input);
    }
}

}  // namespace
