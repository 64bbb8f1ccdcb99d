/*
 * Fixes which texts the parser accepts and what tree it builds from them. The tests go mainly
 * through Document::loadFromData, where null means the whole text was refused, and then inspect
 * the elements, attributes and text nodes of the result. The helpers for references, integers and
 * style comments are also called directly, because their return values and leftover input cannot
 * be seen in a finished document. A recurring distinction is between faults that reject the
 * document and faults that only shorten or drop one value.
 */
#include "document.h"
#include "svgelement.h"
#include "svgparser.h"

#include <gtest/gtest.h>

#include <string>

using namespace wxlunasvg;

namespace {

// `name` also becomes the suffix of the generated test's name, so it has to be unique and made of
// letters, digits and underscores.
struct AcceptCase {
    const char* name;
    std::string text;
    bool accepted;
};

class ParserAcceptance : public ::testing::TestWithParam<AcceptCase> {};

// Only acceptance is checked here; the tests further down look at the resulting tree.
TEST_P(ParserAcceptance, AcceptsOrRejects)
{
    const AcceptCase& c = GetParam();
    auto document = Document::loadFromData(c.text);
    EXPECT_EQ(document != nullptr, c.accepted) << c.text;
}

// Some neighbouring cases differ by a single detail. A bare "<svg>" loads when the text ends right
// there, but one line feed after it leads to refusal. Unknown elements may stand around the root
// if they are closed, while one still open at the end is refused. The end tag "</circle>" has to
// match although the element it closes reports itself as an ellipse.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParserAcceptance,
    ::testing::Values(
        AcceptCase{"EmptyInput", "", false}, AcceptCase{"OnlySpaces", "  \n ", false},
        AcceptCase{"BareRootStartTag", "<svg>", true}, AcceptCase{"BareRootStartTagThenLineFeed", "<svg>\n", false},
        AcceptCase{"EmptyRoot", "<svg/>", true}, AcceptCase{"RootWithEndTag", "<svg></svg>\n", true},
        AcceptCase{"XmlDeclarationDoctypeAndComments",
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- before -->\n"
                   "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" [ <!ENTITY a \"b\"> [nested] ]>\n"
                   "<svg></svg><!-- after -->",
                   true},
        AcceptCase{"UnknownElementsAroundRoot", "<foo/><svg><bar><g/></bar></svg><baz></baz>", true},
        AcceptCase{"ByteOrderMark", "\xEF\xBB\xBF<svg/>", false}, AcceptCase{"TextBeforeRoot", "hello<svg/>", false},
        AcceptCase{"FirstElementNotSvg", "<g/>", false}, AcceptCase{"SecondTopLevelElement", "<svg/><svg/>", false},
        AcceptCase{"LessThanAtEnd", "<svg><", false}, AcceptCase{"UnterminatedComment", "<svg><!-- x", false},
        AcceptCase{"UnterminatedCData", "<svg><![CDATA[ x", false},
        AcceptCase{"UnterminatedDoctype", "<!DOCTYPE svg [ <svg/>", false},
        AcceptCase{"UnknownBang", "<!ELEMENT x><svg/>", false},
        AcceptCase{"InstructionWithoutName", "<? ?><svg/>", false},
        AcceptCase{"UnterminatedInstruction", "<?xml <svg/>", false},
        AcceptCase{"MissingEquals", "<svg width\"1\"/>", false}, AcceptCase{"MissingQuote", "<svg width=1/>", false},
        AcceptCase{"UnterminatedValue", "<svg width=\"1/>", false},
        AcceptCase{"MismatchedEndTag", "<svg><g></rect></svg>", false},
        AcceptCase{"EndTagWithoutElement", "</svg>", false}, AcceptCase{"EndTagNotClosed", "<svg></svg", false},
        AcceptCase{"CircleEndTagClosesEllipse", "<svg><circle r=\"1\"></circle></svg>", true},
        AcceptCase{"EndsInsideIgnoredElement", "<svg><foo>", false},
        AcceptCase{"SingleQuotes", "<svg width='10'/>", true},
        AcceptCase{"NoSpaceBetweenAttributes", "<svg width=\"1\"height=\"2\"/>", true},
        AcceptCase{"PrefixedElementDropped", "<svg><svg:rect/></svg>", true}),
    [](const ::testing::TestParamInfo<AcceptCase>& info) { return std::string(info.param.name); });

TEST(Parser, BuildsTreeWithKindsAndAttributes)
{
    // The input mixes a self-closed and an explicitly closed circle, an "a" element and an unknown
    // "foo" with a known element inside.
    auto document = Document::loadFromData(
        "<svg viewBox='0 0 32 32'><g id='a'><circle r='4'/><circle r='5'></circle><a><rect/></a></g>"
        "<foo><rect id='hidden'/></foo></svg>");
    ASSERT_TRUE(document);
    SVGRootElement* root = document->rootElement();
    // foo leaves no node, and neither does the rect within it: an ignored element hides its whole
    // content.
    ASSERT_EQ(root->childCount(), 1u);
    auto* g = static_cast<SVGElement*>(root->firstChild());
    EXPECT_EQ(g->id(), ElementID::G);
    ASSERT_EQ(g->childCount(), 3u);
    for (const auto& child : g->children()) {
        EXPECT_TRUE(child->isElement());
    }
    auto it = g->children().begin();
    // Both ways of closing a circle give the same kind, and the third child, written as "a",
    // arrives as a group.
    EXPECT_EQ(static_cast<SVGElement*>(it->get())->id(), ElementID::Ellipse);
    EXPECT_EQ(static_cast<SVGElement*>(it->get())->getAttribute("r"), "4");
    ++it;
    EXPECT_EQ(static_cast<SVGElement*>(it->get())->id(), ElementID::Ellipse);
    ++it;
    EXPECT_EQ(static_cast<SVGElement*>(it->get())->id(), ElementID::G);
    EXPECT_EQ(document->getElementById("a").element(), g);
    // The id was never registered, since no element was built to carry it.
    EXPECT_TRUE(document->getElementById("hidden").isNull());
}

// Expects a loaded document whose root begins with an element; the cast is not checked, so a text
// node or another kind of content there must not occur.
SVGElement* firstElement(const Document& document)
{
    return static_cast<SVGElement*>(document.rootElement()->firstChild());
}

// Declarations of a style attribute become ordinary attributes with a higher rank, each looked up
// in the CSS table only.
TEST(Parser, StyleAttributeDeclarations)
{
    auto document = Document::loadFromData("<svg><rect style='fill: red;stroke:blue;; opacity:.5' fill='green' x='1' "
                                           "style='transform:scale(2); x: 5'/></svg>");
    ASSERT_TRUE(document);
    SVGElement* rect = firstElement(*document);
    const Attribute* fill = rect->findAttribute(PropertyID::Fill);
    ASSERT_NE(fill, nullptr);
    // The value keeps the space after the colon. fill='green' comes later in the tag but has only
    // markup rank, so it cannot replace this entry.
    EXPECT_EQ(fill->value(), " red");
    EXPECT_EQ(fill->specificity(), kSpecificityStyleAttribute);
    EXPECT_EQ(rect->getAttribute("stroke"), "blue");
    // The second ";" in a row ends the declarations.
    EXPECT_FALSE(rect->hasAttribute("opacity"));
    // Attribute-table names are dropped inside style; the style attribute is never stored.
    EXPECT_FALSE(rect->hasAttribute("transform"));
    // x is not a CSS property, so "x: 5" is dropped before any rank is compared and the markup
    // value stays.
    EXPECT_EQ(rect->getAttribute("x"), "1");
    EXPECT_FALSE(rect->hasAttribute("style"));
}

// Both widths have the same rank, so the later one replaces the earlier. The comment in the style
// must be gone before the declaration is split, or the name would not read as "fill".
TEST(Parser, RepeatedAttributeLastWinsAndPropertiesParse)
{
    auto document = Document::loadFromData("<svg><rect width='1' width='7' style='/* c */fill:red'/></svg>");
    ASSERT_TRUE(document);
    SVGElement* rect = firstElement(*document);
    EXPECT_EQ(rect->getAttribute("width"), "7");
    EXPECT_EQ(rect->getAttribute("fill"), "red");
}

// A faulty reference does not reject the document. If it cannot be read, the value ends before it;
// if it reads as a number that is no valid character, it adds nothing and decoding goes on.
TEST(Parser, EntityAndCharacterReferences)
{
    // The size of a number decides between the two outcomes: x110000 fits in 32 bits but lies
    // beyond Unicode, so "ab" remains, while 99999999999 overflows the integer reader and cuts the
    // value to "a".
    const struct {
        const char* name;
        const char* value;
        const char* stored;
    } cases[] = {
        {"amp", "a&amp;b", "a&b"},
        {"all five", "&lt;&gt;&quot;&apos;", "<>\"'"},
        {"bare ampersand cuts", "a&b c", "a"},
        {"missing semicolon cuts", "x&amp", "x"},
        {"decimal", "&#65;&#x42;&#x6a;", "ABj"},
        {"upper-case X cuts", "q&#X41;", "q"},
        {"two-byte UTF-8", "&#233;", "\xC3\xA9"},
        {"four-byte UTF-8", "&#x1F600;", "\xF0\x9F\x98\x80"},
        {"surrogate adds nothing", "a&#xD800;b", "ab"},
        {"beyond Unicode adds nothing", "a&#x110000;b", "ab"},
        {"zero adds nothing", "a&#0;b", "ab"},
        {"overflow cuts", "a&#99999999999;b", "a"},
        {"plus sign accepted", "&#+65;", "A"},
        {"named entity unknown", "&nbsp;", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The value is placed between single quotes, so a case must not contain a raw one; the
        // apostrophe is tested through its entity.
        auto document = Document::loadFromData(std::string("<svg><g class='") + c.value + "'/></svg>");
        ASSERT_TRUE(document);
        EXPECT_EQ(firstElement(*document)->getAttribute("class"), c.stored);
    }
}

// False means that the text was cut, yet output still holds what was decoded up to that point. The
// same string is reused, which shows that each call replaces the old content instead of appending.
TEST(Parser, DecodeTextReportsTruncation)
{
    std::string output;
    EXPECT_TRUE(decodeText("a&amp;b", output));
    EXPECT_EQ(output, "a&b");
    EXPECT_FALSE(decodeText("a&", output));
    EXPECT_EQ(output, "a");
    EXPECT_FALSE(decodeText("&#;", output));
    EXPECT_EQ(output, "");
}

// The reader consumes digits from the front of the view and leaves the rest for its caller.
// 4294967295 is the largest 32-bit value, one more fails, and a sign alone is no number.
TEST(Parser, IntegerReader)
{
    const struct {
        const char* text;
        int base;
        bool ok;
        uint32_t value;
        const char* rest;
    } cases[] = {
        {"123;", 10, true, 123, ";"},     {"+7", 10, true, 7, ""},
        {"fF", 16, true, 255, ""},        {"4294967295", 10, true, 4294967295u, ""},
        {"4294967296", 10, false, 0, ""}, {"", 10, false, 0, ""},
        {"+", 10, false, 0, ""},          {"12a", 10, true, 12, "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string_view input(c.text);
        uint32_t value = 0;
        EXPECT_EQ(parseInteger(input, value, c.base), c.ok);
        // After a failure neither the value nor the remaining input is checked, so callers should
        // not count on them.
        if (c.ok) {
            EXPECT_EQ(value, c.value);
            EXPECT_EQ(input, c.rest);
        }
    }
}

TEST(Parser, StyleComments)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a/* x */b", "ab"},        {"a/*/b*/c", "ac"},
        {"a/* open", "a"},          {"/* one *//* two */z", "z"},
        {"x/**/y", "xy"},           {"a/ /* x */* b */c", "a/ * b */c"},
        {"a//* x */* b */c", "ac"}, {"//* x */* y */* z */w", "* z */w"},
        {"//* x */* open", ""},     {"no comment", "no comment"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        // Works in place, so each case needs its own copy of the text.
        removeStyleComments(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

// Character data is kept only inside text elements; elsewhere it is dropped without making the
// document invalid.
TEST(Parser, TextNodesOnlyInsideTextElements)
{
    auto document =
        Document::loadFromData("<svg>stray<text>a &amp; b<!-- note --><tspan>c</tspan><![CDATA[<d&>]]></text>"
                               "<g>ignored</g></svg>");
    ASSERT_TRUE(document);
    // This reaches the text element only because "stray" left no node before it.
    SVGElement* text = firstElement(*document);
    ASSERT_EQ(text->id(), ElementID::Text);
    std::vector<std::string> data;
    for (const auto& child : text->children()) {
        if (child->isTextNode())
            data.push_back(static_cast<SVGTextNode*>(child.get())->data());
    }
    // The comment does not become text; CDATA is taken as it stands.
    EXPECT_EQ(data, (std::vector<std::string>{"a & b", "<d&>"}));
    // Two text nodes and the tspan between them; the comment adds no child.
    EXPECT_EQ(text->childCount(), 3u);
    auto* group = static_cast<SVGElement*>(document->rootElement()->lastChild());
    EXPECT_EQ(group->childCount(), 0u);
}

// The limit keeps deep input from building a tree that recursive code could not walk within the
// stack.
TEST(Parser, NestingDepthIsBounded)
{
    // The depth includes the root, so the loops start at 1: a depth of 3 gives an svg with two
    // nested groups.
    auto nested = [](int depth) {
        std::string text = "<svg>";
        for (int i = 1; i < depth; ++i)
            text += "<g>";
        for (int i = 1; i < depth; ++i)
            text += "</g>";
        return text + "</svg>";
    };
    EXPECT_TRUE(Document::loadFromData(nested(kMaxElementDepth)));
    // The limit itself is still allowed and one level more is refused, which fixes the bound
    // exactly.
    EXPECT_FALSE(Document::loadFromData(nested(kMaxElementDepth + 1)));
    EXPECT_FALSE(Document::loadFromData(nested(100000)));
    // Unknown elements build no tree, so their nesting costs nothing.
    std::string unknown = "<svg>";
    // Far deeper than the limit, but these elements are ignored and must not count towards it.
    for (int i = 0; i < 100000; ++i)
        unknown += "<x>";
    for (int i = 0; i < 100000; ++i)
        unknown += "</x>";
    EXPECT_TRUE(Document::loadFromData(unknown + "</svg>"));
}

// The root registers its id like other elements. Of two elements sharing "a" the first in the
// document is found, and an ignored element registers nothing.
TEST(Parser, IdsRegisterFirstElement)
{
    auto document = Document::loadFromData("<svg id='root'><rect id='a'/><g id='a'/><foo id='b'/></svg>");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->getElementById("root").element(), document->rootElement());
    EXPECT_EQ(document->getElementById("a").element()->id(), ElementID::Rect);
    EXPECT_TRUE(document->getElementById("b").isNull());
}

}  // namespace
