// The SVG writer: plain and minified text of whole documents and of chosen elements.
#include "document.h"
#include "svgelement.h"
#include "svg_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace wxlunasvg;
using namespace svg_test;

namespace {

// The writer's text of a document made of `body`, without the root's own two lines.
std::string inner(const std::string& body, bool minify, int precision = 1)
{
    // The body is wrapped in a root element first, because the writer works on whole documents.
    auto document = loadChecked(svgOf(body));
    if (!document)
        return {};
    std::string text = document->toSVG(nullptr, minify, precision);
    // The first ">\n" ends the root's opening tag and the last "</svg>" is its closing one, so an
    // svg nested in the body stays in the result. The 2 skips the bracket and its line break.
    const size_t open = text.find(">\n");
    const size_t close = text.rfind("</svg>");
    return text.substr(open + 2, close - open - 2);
}

// Turns an id into the number by which toSVG's element list picks elements. An unknown id is
// recorded as a failure and gives 0.
unsigned int ordinalOf(const Document& document, const std::string& id)
{
    Element element = document.getElementById(id);
    // An ASSERT macro cannot be used here, since it returns without a value and needs a void
    // function.
    EXPECT_FALSE(element.isNull()) << id;
    return element.isNull() ? 0 : element.getOrdinal();
}

TEST(SvgWriter, GoldenTextsOfTheIconFixture)
{
    auto document = Document::loadFromFile(kWriterFixtures + "icon.svg");
    ASSERT_TRUE(document);
    // Compared byte for byte, so a deliberate change of the writer's layout, attribute order or
    // rounding needs both expected files updated as well.
    EXPECT_EQ(document->toSVG(nullptr, false, 2), readFile(kWriterFixtures + "icon.plain.svg"));
    EXPECT_EQ(document->toSVG(nullptr, true, 1), readFile(kWriterFixtures + "icon.min.svg"));
}

// The second text is compared with the first and not with the source file, because the first
// writing may already add defaults, reorder attributes or round numbers. After that nothing may
// change any more.
TEST(SvgWriter, WriteParseWriteIsStable)
{
    for (const char* name : {"icon.svg", "escaping.svg"}) {
        for (bool minify : {false, true}) {
            // Loaded anew for each mode, so neither run can depend on the other.
            auto first = Document::loadFromFile(kWriterFixtures + name);
            ASSERT_TRUE(first) << name;
            const std::string once = first->toSVG(nullptr, minify, 1);
            // Parsing the writer's own output also shows that the text can be read back, in plain
            // and in minified form.
            auto second = loadChecked(once);
            ASSERT_TRUE(second) << once;
            EXPECT_EQ(second->toSVG(nullptr, minify, 1), once) << name << (minify ? " minified" : " plain");
        }
    }
}

TEST(SvgWriter, EscapedValuesSurviveARoundTrip)
{
    auto document = Document::loadFromFile(kWriterFixtures + "escaping.svg");
    ASSERT_TRUE(document);
    // An escaped quote is written as an entity, so the search text with its bare quote can only
    // match if the id broke out of its attribute.
    const std::string text = document->toSVG(nullptr, false, 2);
    // A quote in an id must never become markup of its own.
    EXPECT_EQ(text.find("onload=\""), std::string::npos) << text;
    auto reparsed = loadChecked(text);
    ASSERT_TRUE(reparsed);
    // An XML parser turns a bare line break or tab inside an attribute into a blank. The third id
    // therefore survives only if the writer uses character references for them.
    const char* ids[] = {"a\" onload=\"alert(1)", "<tag> & 'quote'", "line\nbreak\ttab"};
    for (const char* id : ids) {
        Element element = reparsed->getElementById(id);
        ASSERT_FALSE(element.isNull()) << id;
        EXPECT_EQ(element.getAttribute("id"), id);
    }
    // References need the same escaping as ids: the ampersand in this paint must come back as a
    // single character.
    EXPECT_EQ(reparsed->getElementById("line\nbreak\ttab").getAttribute("fill"), "url(#g&1)");
}

// One body and the exact text expected for it inside the root, written with one decimal.
struct BodyCase {
    const char* body;
    bool minify;
    const char* written;
};

TEST(SvgWriter, ElementsAndAttributes)
{
    // Plain mode keeps numbers and colours as stored, even at one decimal: rx 1.25 stays 1.25.
    // Minified mode rounds 3.04 to 3 and 0.26 to .3, and shortens #AABBCC to #abc. The default
    // stroke width is recognised in the stored text, before rounding, so 1.04 is still written, as
    // "1". Minified shapes and groups lose their id, so a group with nothing else counts as bare,
    // while one with a fill stays because its children inherit it. The points of a polyline are
    // copied unchanged in both modes.
    const BodyCase cases[] = {
        // Attribute order and defaults of each kind.
        {"<rect fill=\"#FF0000\" x=\"2\" y=\"2\" width=\"28\" height=\"28\"/>", false,
         "<rect fill=\"#FF0000\" x=\"2\" y=\"2\" width=\"28\" height=\"28\"/>\n"},
        {"<rect width=\"4\" height=\"5\"/>", false, "<rect x=\"0\" y=\"0\" width=\"4\" height=\"5\"/>\n"},
        {"<path/>", false, "<path d=\"\"/>\n"},
        {"<polygon/><polyline points=\"1,2  3,4\"/>", true,
         "<polygon points=\"\"/>\n<polyline points=\"1,2  3,4\"/>\n"},
        {"<line x2=\"3.04\"/>", true, "<line x1=\"0\" y1=\"0\" x2=\"3\" y2=\"0\"/>\n"},
        // Rounded corners are kept, shortened in minified mode.
        {"<rect width=\"4\" height=\"4\" rx=\"1.25\"/>", false,
         "<rect x=\"0\" y=\"0\" width=\"4\" height=\"4\" rx=\"1.25\"/>\n"},
        {"<rect width=\"4\" height=\"4\" rx=\"1.04\" ry=\"0.5\"/>", true,
         "<rect x=\"0\" y=\"0\" width=\"4\" height=\"4\" rx=\"1\" ry=\".5\"/>\n"},
        // Circles are ellipses; a zero radius takes r, shortened first in minified mode.
        {"<circle cx=\"5\" cy=\"6\" r=\"2\"/>", false, "<ellipse cx=\"5\" cy=\"6\" rx=\"2\" ry=\"2\"/>\n"},
        {"<ellipse rx=\"0.0\" ry=\"3\" r=\"9\"/>", false, "<ellipse cx=\"0\" cy=\"0\" rx=\"0.0\" ry=\"3\"/>\n"},
        {"<ellipse rx=\"0.0\" ry=\"3\" r=\"9.04\"/>", true, "<ellipse cx=\"0\" cy=\"0\" rx=\"9\" ry=\"3\"/>\n"},
        // The SVG default stroke width is left out; other texts stay as stored.
        {"<path stroke-width=\"1\"/><path stroke-width=\"1px\"/><path stroke-width=\"1.000\"/>", false,
         "<path d=\"\"/>\n<path d=\"\"/>\n<path stroke-width=\"1.000\" d=\"\"/>\n"},
        {"<path stroke-width=\"1.04\"/>", true, "<path stroke-width=\"1\" d=\"\"/>\n"},
        // Common attributes in their fixed order, the rest of what the import keeps after them.
        {"<path d=\"M0 0\" display=\"none\" visibility=\"hidden\" transform=\"scale(2)\" opacity=\"0.5\" "
         "clip-rule=\"evenodd\" stroke-linejoin=\"round\" stroke-dasharray=\"1 2\" stroke-linecap=\"round\" "
         "stroke-opacity=\"0.25\" stroke-width=\"3\" stroke=\"#00FF00\" fill-rule=\"evenodd\" "
         "fill-opacity=\"0.5\" fill=\"#FF0000\" id=\"p\" class=\"c\" stroke-miterlimit=\"3\" mask=\"url(#m)\"/>",
         false,
         "<path id=\"p\" class=\"c\" fill=\"#FF0000\" fill-opacity=\"0.5\" fill-rule=\"evenodd\" stroke=\"#00FF00\" "
         "stroke-width=\"3\" stroke-opacity=\"0.25\" stroke-linecap=\"round\" stroke-dasharray=\"1 2\" "
         "stroke-linejoin=\"round\" stroke-miterlimit=\"3\" clip-rule=\"evenodd\" opacity=\"0.5\" "
         "transform=\"scale(2)\" visibility=\"hidden\" display=\"none\" mask=\"url(#m)\" d=\"M0 0\"/>\n"},
        {"<path id=\"p\" fill=\"#FF0000\" stroke=\"#AABBCC\" opacity=\"0.504\" stroke-opacity=\"0.26\" d=\"M 0.04,1.96\"/>",
         true, "<path fill=\"#f00\" stroke=\"#abc\" stroke-opacity=\".3\" opacity=\".5\" d=\"M0 2\"/>\n"},
        // Groups: bare groups vanish only in minified mode.
        {"<g><path d=\"M1 1\"/></g>", false, "<g>\n<path d=\"M1 1\"/>\n</g>\n"},
        {"<g id=\"only-id\"><path d=\"M1 1\"/></g>", true, "<path d=\"M1 1\"/>\n"},
        {"<g fill=\"#000000\"><path d=\"M1 1\"/></g>", true, "<g fill=\"#000\">\n<path d=\"M1 1\"/>\n</g>\n"},
        // Kinds outside the written subset vanish with their content.
        {"<clipPath id=\"c\"><rect width=\"1\" height=\"1\"/></clipPath><use href=\"#c\"/><text>t</text>", false, ""},
        {"<defs id=\"d\" fill=\"red\"></defs>", false, "<defs>\n</defs>\n"},
    };
    // The body is added to the message because there is no trace here to tell which row failed.
    for (const BodyCase& c : cases)
        EXPECT_EQ(inner(c.body, c.minify), c.written) << c.body;
}

// The editor clears an attribute by writing an empty text, so an empty value is written as
// an absent one: otherwise restoring an attribute that was absent would change the text.
TEST(SvgWriter, EmptyValuesAreWrittenAsAbsentOnes)
{
    // Both texts go through the writer and the results are compared with each other, so this table
    // does not depend on what the defaults are.
    const struct {
        const char* absent;
        // The same element with empty texts for what the other leaves out. For the circle, empty
        // rx and ry must still give way to r, as absent ones do.
        const char* empty;
    } cases[] = {
        {"<rect width=\"4\" height=\"5\"/>", "<rect x=\"\" y=\"\" width=\"4\" height=\"5\" rx=\"\" ry=\"\"/>"},
        {"<rect/>", "<rect x=\"\" y=\"\" width=\"\" height=\"\"/>"},
        {"<ellipse rx=\"2\" ry=\"3\"/>", "<ellipse cx=\"\" cy=\"\" rx=\"2\" ry=\"3\"/>"},
        {"<circle cx=\"1\" r=\"2\"/>", "<circle cx=\"1\" cy=\"\" r=\"2\" rx=\"\" ry=\"\"/>"},
        {"<line x2=\"3\"/>", "<line x1=\"\" y1=\"\" x2=\"3\" y2=\"\"/>"},
        {"<linearGradient id=\"a\"><stop/></linearGradient>",
         "<linearGradient id=\"a\"><stop offset=\"\"/></linearGradient>"},
    };
    for (const auto& c : cases) {
        for (bool minify : {false, true}) {
            SCOPED_TRACE(std::string(c.empty) + (minify ? " minified" : ""));
            // Holds in both modes: plain mode must not keep an empty text as stored, and minified
            // mode must not try to shorten it as a number.
            EXPECT_EQ(inner(c.empty, minify), inner(c.absent, minify));
        }
    }
}

TEST(SvgWriter, GradientsAndStops)
{
    // Missing coordinates are written out with their defaults, and fx and fy follow cx and cy, so
    // a cx of 30% gives an fx of 30%. The href is not written: gradient b keeps its own x1 of 0.25
    // and receives x2, y2, the transform and the stop from a. In the cycle each gradient takes
    // what it lacks from the other, x the y1 of 2 and y the x1 of 1, and the walk then ends. Ids
    // stay in minified mode, since paints refer to them.
    const BodyCase cases[] = {
        {"<linearGradient id=\"g\"/>", false,
         "<linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\">\n</linearGradient>\n"},
        {"<radialGradient id=\"g\" cx=\"30%\" gradientUnits=\"userSpaceOnUse\"/>", false,
         "<radialGradient id=\"g\" cx=\"30%\" cy=\"50%\" r=\"50%\" fx=\"30%\" fy=\"50%\" "
         "gradientUnits=\"userSpaceOnUse\">\n</radialGradient>\n"},
        {"<linearGradient id=\"g\"><stop offset=\"0.5\" stop-color=\"#FFAA00\" stop-opacity=\"0.504\"/><stop/></linearGradient>",
         true,
         "<linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\">\n"
         "<stop offset=\"0.5\" stop-color=\"#fa0\" stop-opacity=\".5\"/>\n<stop offset=\"0\"/>\n</linearGradient>\n"},
        // A gradient takes what its href chain gives it, so its text stands on its own.
        {"<linearGradient id=\"a\" x2=\"0\" y2=\"1\" gradientTransform=\"rotate(45)\"><stop offset=\"0\" stop-color=\"red\"/></linearGradient>"
         "<linearGradient id=\"b\" href=\"#a\" x1=\"0.25\"/>",
         false,
         "<linearGradient id=\"a\" x1=\"0%\" y1=\"0%\" x2=\"0\" y2=\"1\" gradientTransform=\"rotate(45)\">\n"
         "<stop offset=\"0\" stop-color=\"red\"/>\n</linearGradient>\n"
         "<linearGradient id=\"b\" x1=\"0.25\" y1=\"0%\" x2=\"0\" y2=\"1\" gradientTransform=\"rotate(45)\">\n"
         "<stop offset=\"0\" stop-color=\"red\"/>\n</linearGradient>\n"},
        // Coordinates pass only between gradients of one kind; units and stops between any.
        {"<radialGradient id=\"r\" cx=\"1\" gradientUnits=\"userSpaceOnUse\"><stop offset=\"1\"/></radialGradient>"
         "<linearGradient id=\"l\" xlink:href=\"#r\"/>",
         false,
         "<radialGradient id=\"r\" cx=\"1\" cy=\"50%\" r=\"50%\" fx=\"1\" fy=\"50%\" gradientUnits=\"userSpaceOnUse\">\n"
         "<stop offset=\"1\"/>\n</radialGradient>\n"
         "<linearGradient id=\"l\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\" gradientUnits=\"userSpaceOnUse\">\n"
         "<stop offset=\"1\"/>\n</linearGradient>\n"},
        // A cycle ends the chain.
        {"<linearGradient id=\"x\" href=\"#y\" x1=\"1\"/><linearGradient id=\"y\" href=\"#x\" y1=\"2\"/>", false,
         "<linearGradient id=\"x\" x1=\"1\" y1=\"2\" x2=\"100%\" y2=\"0%\">\n</linearGradient>\n"
         "<linearGradient id=\"y\" x1=\"1\" y1=\"2\" x2=\"100%\" y2=\"0%\">\n</linearGradient>\n"},
    };
    for (const BodyCase& c : cases)
        EXPECT_EQ(inner(c.body, c.minify), c.written) << c.body;
}

TEST(SvgWriter, RootElement)
{
    // The color attribute is not among those written, so it is absent from both texts below.
    auto document = loadChecked(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" id=\"root\" x=\"1\" width=\"32px\" height=\"32px\" color=\"#123456\"/>");
    ASSERT_TRUE(document);
    // Plain mode keeps the id and x of the root and adds no viewBox, even though the size would
    // give one.
    EXPECT_EQ(document->toSVG(nullptr, false, 2),
              "<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
              "id=\"root\" x=\"1\" width=\"32px\" height=\"32px\">\n</svg>\n");
    // Minified mode leaves out the version, the xlink namespace, the id and the x of the outermost
    // svg. The viewBox comes from the size, with the px removed.
    EXPECT_EQ(
        document->toSVG(nullptr, true, 1),
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32px\" height=\"32px\" viewBox=\"0 0 32 32\">\n</svg>\n");
    // A size that is no number makes no viewBox, and the writer does not fail on it.
    auto odd = loadChecked("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"auto\" height=\"32\"/>");
    ASSERT_TRUE(odd);
    // The width stays as stored. Without two usable numbers there is no viewBox, even though the
    // height alone could be read.
    EXPECT_EQ(odd->toSVG(nullptr, true, 1),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"auto\" height=\"32\">\n</svg>\n");
}

// Minified text keeps what places a nested svg, and makes a viewBox from the size only where
// that draws the same: sizes in user units, fractions kept.
TEST(SvgWriter, MinifiedSvgKeepsItsDrawing)
{
    // A pixel is one user unit, so "20px" may become 20 in a viewBox. A millimetre is not: 10mm is
    // about 37.8 units, and a viewBox of 10 by 10 would enlarge the drawing. A percentage depends
    // on the surrounding viewport and gives no fixed size either. The nested svg keeps x and y,
    // because they move its content, and 5.50 is only shortened to 5.5.
    const struct {
        const char* root;
        const char* expected;
    } cases[] = {
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\"><svg x=\"10\" y=\"5.50\" width=\"8\" height=\"8\"/></svg>",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" x=\"10\" y=\"5.5\" width=\"8\" height=\"8\" viewBox=\"0 0 8 8\">\n</svg>\n</svg>\n"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32.5\" height=\"20px\"/>",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32.5\" height=\"20px\" viewBox=\"0 0 32.5 20\">\n</svg>\n"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100%\" height=\"100%\"/>",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100%\" height=\"100%\">\n</svg>\n"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10mm\" height=\"10mm\"/>",
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10mm\" height=\"10mm\">\n</svg>\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.root);
        // Loaded without the helper that wraps a body, because here the root element itself is
        // under test.
        auto document = loadChecked(c.root);
        ASSERT_TRUE(document);
        EXPECT_EQ(document->toSVG(nullptr, true, 1), c.expected);
    }
}

TEST(SvgWriter, OrdinalListLimitsTheOutput)
{
    // The gradient sits in defs and none of the lists below names it; the group has two children,
    // and one path stands outside it.
    auto document = loadChecked(
        svgOf("<defs><linearGradient id=\"g\"><stop offset=\"0\"/></linearGradient></defs>"
              "<g id=\"group\"><path id=\"inside\" d=\"M1 1\"/><rect id=\"other\" width=\"1\" height=\"1\"/></g>"
              "<path id=\"outside\" d=\"M2 2\"/>"));
    ASSERT_TRUE(document);
    const std::string head =
        "<svg version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n";
    // Appears in each expected text below whatever the list holds, since a chosen element may be
    // painted with it. The defs element around it is not written.
    const std::string gradient =
        "<linearGradient id=\"g\" x1=\"0%\" y1=\"0%\" x2=\"100%\" y2=\"0%\">\n<stop offset=\"0\"/>\n</linearGradient>\n";

    // Choosing a child does not bring its parent: the path is written directly under the root,
    // without the group and without its sibling.
    std::vector<unsigned int> onlyPath{ordinalOf(*document, "inside")};
    EXPECT_EQ(document->toSVG(&onlyPath, false, 2), head + gradient + "<path id=\"inside\" d=\"M1 1\"/>\n</svg>\n");

    // Choosing a group brings its whole content, although neither child is in the list.
    std::vector<unsigned int> group{ordinalOf(*document, "group")};
    EXPECT_EQ(
        document->toSVG(&group, false, 2),
        head + gradient +
            "<g id=\"group\">\n<path id=\"inside\" d=\"M1 1\"/>\n<rect id=\"other\" x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>\n</g>\n</svg>\n");

    // An empty list is not the same as a null one: null writes the whole document, as in the tests
    // above, while an empty list leaves only the root and the gradient.
    std::vector<unsigned int> none;
    EXPECT_EQ(document->toSVG(&none, false, 2), head + gradient + "</svg>\n");

    // One element alone, and the empty handle.
    EXPECT_EQ(document->serializeElement(document->getElementById("outside"), nullptr, false, 2),
              "<path id=\"outside\" d=\"M2 2\"/>\n");
    // A default-constructed Element refers to nothing and gives an empty text instead of an error.
    EXPECT_EQ(document->serializeElement(Element(), nullptr, false, 2), "");
    // The text starts with a blank, so it can be put directly after a tag name. Empty attributes
    // give no blank at all, as the next check shows.
    EXPECT_EQ(document->serializeCommonElementAttributes(document->getElementById("group"), false, 2), " id=\"group\"");
    EXPECT_EQ(document->serializeCommonElementAttributes(Element(), false, 2), "");
}

}  // namespace

namespace {

TEST(SvgWriter, HugeAndHostileValuesStayLinear)
{
    // A megabyte of blanks as path data and paints far longer than any real icon holds:
    // every writer must get through them quickly and without a crash.
    const std::string blanks(1 << 20, ' ');
    // The paint never closes its bracket and hides the hash behind 100000 blanks. Code that
    // started a new search at each blank would need a number of steps that grows with the square
    // of the length.
    const std::string hostilePaint = "url(" + std::string(100000, ' ') + "#" + std::string(100000, 'a');
    std::string numbers = "M";
    // Gives one move followed by 100000 numbers, each of which has to be read, rounded and written
    // again.
    for (int i = 0; i < 100000; ++i)
        numbers += "1.26,";
    // The first path combines the blank data with the unclosed paint; the second combines the long
    // number list with a colour of 100000 digits.
    auto document =
        loadChecked(svgOf("<path id=\"blank\" d=\"" + blanks + "\" fill=\"" + hostilePaint + "\"/><path d=\"" +
                          numbers + "\" stroke=\"#" + std::string(100000, 'f') + "\"/>"));
    ASSERT_TRUE(document);
    const std::string minified = document->toSVG(nullptr, true, 1);
    // Blank path data shrinks to an empty text, while the paint comes through unchanged because it
    // is no colour that could be shortened.
    EXPECT_NE(minified.find("<path fill=\"" + hostilePaint + "\" d=\"\"/>"), std::string::npos);
    // At one decimal 1.26 becomes 1.3, and the commas become single blanks.
    EXPECT_NE(minified.find(" d=\"M1.3 1.3 1.3 "), std::string::npos);
    // The numbers need about 400000 bytes, four for each, and the two paints about 300000 more.
    // The limit therefore leaves some room, but would be passed if the megabyte of blanks were
    // kept.
    EXPECT_LT(minified.size(), 1000000u);
    // Plain mode keeps path data as stored, so the text must be longer than the blanks alone.
    EXPECT_GT(document->toSVG(nullptr, false, 2).size(), blanks.size());
    // The XAML writer reads the same values through its own code. The check only asks that the
    // first path is there, named after its id.
    const std::string xaml = document->toXAML(nullptr, false, 1);
    EXPECT_NE(xaml.find("<Path x:Name=\"blank\""), std::string::npos);
}

}  // namespace
