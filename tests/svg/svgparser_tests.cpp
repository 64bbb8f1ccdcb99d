#include "document.h"
#include "svgelement.h"
#include "svgparser.h"

#include <gtest/gtest.h>

#include <string>

using namespace wxlunasvg;

namespace {

struct AcceptCase {
    const char* name;
    std::string text;
    bool accepted;
};

class ParserAcceptance : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(ParserAcceptance, AcceptsOrRejects)
{
    const AcceptCase& c = GetParam();
    auto document = Document::loadFromData(c.text);
    EXPECT_EQ(document != nullptr, c.accepted) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParserAcceptance,
    ::testing::Values(
        AcceptCase{"EmptyInput", "", false},
        AcceptCase{"OnlySpaces", "  \n ", false},
        AcceptCase{"BareRootStartTag", "<svg>", true},
        AcceptCase{"BareRootStartTagThenLineFeed", "<svg>\n", false},
        AcceptCase{"EmptyRoot", "<svg/>", true},
        AcceptCase{"RootWithEndTag", "<svg></svg>\n", true},
        AcceptCase{"XmlDeclarationDoctypeAndComments",
                   "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- before -->\n"
                   "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" [ <!ENTITY a \"b\"> [nested] ]>\n"
                   "<svg></svg><!-- after -->",
                   true},
        AcceptCase{"UnknownElementsAroundRoot", "<foo/><svg><bar><g/></bar></svg><baz></baz>", true},
        AcceptCase{"ByteOrderMark", "\xEF\xBB\xBF<svg/>", false},
        AcceptCase{"TextBeforeRoot", "hello<svg/>", false},
        AcceptCase{"FirstElementNotSvg", "<g/>", false},
        AcceptCase{"SecondTopLevelElement", "<svg/><svg/>", false},
        AcceptCase{"LessThanAtEnd", "<svg><", false},
        AcceptCase{"UnterminatedComment", "<svg><!-- x", false},
        AcceptCase{"UnterminatedCData", "<svg><![CDATA[ x", false},
        AcceptCase{"UnterminatedDoctype", "<!DOCTYPE svg [ <svg/>", false},
        AcceptCase{"UnknownBang", "<!ELEMENT x><svg/>", false},
        AcceptCase{"InstructionWithoutName", "<? ?><svg/>", false},
        AcceptCase{"UnterminatedInstruction", "<?xml <svg/>", false},
        AcceptCase{"MissingEquals", "<svg width\"1\"/>", false},
        AcceptCase{"MissingQuote", "<svg width=1/>", false},
        AcceptCase{"UnterminatedValue", "<svg width=\"1/>", false},
        AcceptCase{"MismatchedEndTag", "<svg><g></rect></svg>", false},
        AcceptCase{"EndTagWithoutElement", "</svg>", false},
        AcceptCase{"EndTagNotClosed", "<svg></svg", false},
        AcceptCase{"CircleEndTagClosesEllipse", "<svg><circle r=\"1\"></circle></svg>", true},
        AcceptCase{"EndsInsideIgnoredElement", "<svg><foo>", false},
        AcceptCase{"SingleQuotes", "<svg width='10'/>", true},
        AcceptCase{"NoSpaceBetweenAttributes", "<svg width=\"1\"height=\"2\"/>", true},
        AcceptCase{"PrefixedElementDropped", "<svg><svg:rect/></svg>", true}),
    [](const ::testing::TestParamInfo<AcceptCase>& info) { return std::string(info.param.name); });

TEST(Parser, BuildsTreeWithKindsAndAttributes)
{
    auto document = Document::loadFromData(
        "<svg viewBox='0 0 32 32'><g id='a'><circle r='4'/><circle r='5'></circle><a><rect/></a></g>"
        "<foo><rect id='hidden'/></foo></svg>");
    ASSERT_TRUE(document);
    SVGRootElement* root = document->rootElement();
    ASSERT_EQ(root->childCount(), 1u);
    auto* g = static_cast<SVGElement*>(root->firstChild());
    EXPECT_EQ(g->id(), ElementID::G);
    ASSERT_EQ(g->childCount(), 3u);
    for(const auto& child : g->children()) {
        EXPECT_TRUE(child->isElement());
    }
    auto it = g->children().begin();
    EXPECT_EQ(static_cast<SVGElement*>(it->get())->id(), ElementID::Ellipse);
    EXPECT_EQ(static_cast<SVGElement*>(it->get())->getAttribute("r"), "4");
    ++it;
    EXPECT_EQ(static_cast<SVGElement*>(it->get())->id(), ElementID::Ellipse);
    ++it;
    EXPECT_EQ(static_cast<SVGElement*>(it->get())->id(), ElementID::G);
    EXPECT_EQ(document->getElementById("a").element(), g);
    EXPECT_TRUE(document->getElementById("hidden").isNull());
}

} // namespace
