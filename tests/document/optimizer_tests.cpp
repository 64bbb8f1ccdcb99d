// The SVG code optimiser: what goes, what must stay so that the drawing and the references
// do not change, and input it must hand back untouched.
#include <gtest/gtest.h>

#include "Globals.h"
#include "SvgOptimizer.h"
#include "bitmap_compare.h"

#include "document.h"

#include <cstdlib>

#include <string>

namespace {

// Runs optimizeSvgCode on short SVG texts and judges the result in three ways: unusable input is
// compared whole, most rules are checked by searching the output for fragments, and the last test
// paints the text before and after. The fragments depend on the exact form of the output, such as
// attribute order, double quotes and "/>" without a blank, so a change in how the optimiser writes
// breaks them even where the drawing stays the same. Comments are removed unless a test passes
// false.
std::string optimize(const std::string& text, bool removeComments = true)
{
    return optimizeSvgCode(wxString::FromUTF8(text.data(), text.size()), removeComments).utf8_string();
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

const std::string kOpen = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 32 32\">";

TEST(SvgOptimizer, UnusableTextComesBackUnchanged)
{
    // This text is well formed, so its depth of 20000 nested groups is what makes it unusable. Its
    // empty groups would be dropped from a shallower text, so getting them back shows that nothing
    // was half optimised.
    const std::string deep = [] {
        std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\">";
        for (int i = 0; i < 20000; ++i)
            text += "<g>";
        for (int i = 0; i < 20000; ++i)
            text += "</g>";
        return text + "</svg>";
    }();
    // The reasons differ: another root element, an unclosed group, no text, blanks, a declaration
    // without a root, a DOCTYPE that defines an entity, and the nesting depth. A DOCTYPE that just
    // names the public DTD does not belong here; the next test expects it to be dropped and the
    // rest optimised.
    const std::string inputs[] = {
        "<?xml version=\"1.0\"?>\n<html><body/></html>",
        "<?xml version=\"1.0\"?>\n<svg><g></svg>",
        "",
        "   ",
        "<?xml version=\"1.0\"?>",
        "<!DOCTYPE svg [<!ENTITY a \"x\">]><svg/>",
        deep,
    };
    for (const std::string& input : inputs)
        EXPECT_EQ(optimize(input), input) << input.substr(0, 60);
}

TEST(SvgOptimizer, DropsMetadataEditorAttributesAndComments)
{
    // The first group is empty only once its metadata has gone, so children have to be cleaned
    // before their parent is judged. The second is empty from the start but has an id that
    // something may refer to, so it stays.
    const std::string input =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
        "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" "
        "xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\" version=\"1.1\" baseProfile=\"full\">"
        "<title>t</title><desc>d</desc><metadata><x/></metadata><!-- note -->"
        "<g><metadata/></g><g id=\"keep\"/>"
        "<rect inkscape:label=\"r\" sodipodi:type=\"rect\" width=\"4\" height=\"4\" opacity=\"1\" fill-rule=\"nonzero\"/>"
        "</svg>";
    const std::string out = optimize(input);
    EXPECT_EQ(out.rfind("<?xml", 0), 0u);  // the writer's own declaration
    // The declaration contains version= itself, so it is cut off before the search for the version
    // attribute of the svg element.
    const std::string body = out.substr(out.find("?>") + 2);
    for (const char* gone : {"DOCTYPE", "title", "desc", "metadata", "note", "inkscape", "sodipodi",
                             "version=", "baseProfile", "opacity", "fill-rule", "<g>", "<g/>"})
        EXPECT_FALSE(contains(body, gone)) << gone << " in\n" << out;
    EXPECT_TRUE(contains(out, "<g id=\"keep\"/>")) << out;
    EXPECT_TRUE(contains(out, "width=\"4\"")) << out;

    EXPECT_TRUE(contains(optimize(kOpen + "<!-- note --><rect/></svg>", false), "<!-- note -->"));
}

TEST(SvgOptimizer, DefaultValuesGoOnlyWhereNothingAboveOverridesThem)
{
    // Dropping fill="black" from c would let it inherit red, and dropping its stroke would let it
    // inherit the blue set in the group's style attribute. For d the nearest group counts, not the
    // red one further out. On b the value paints as black too, but this spelling is kept.
    const std::string out =
        optimize(kOpen + "<rect id=\"a\" fill=\"black\" stroke=\"none\" stroke-width=\"1\"/>"
                         "<rect id=\"b\" fill=\"#000000\"/>"
                         "<g fill=\"red\" style=\"stroke:blue\"><rect id=\"c\" fill=\"black\" stroke=\"none\"/>"
                         "<g fill=\"black\"><rect id=\"d\" fill=\"black\"/></g></g></svg>");
    EXPECT_TRUE(contains(out, "<rect id=\"a\"/>")) << out;
    EXPECT_TRUE(contains(out, "<rect id=\"b\" fill=\"#000000\"/>")) << out;
    EXPECT_TRUE(contains(out, "<rect id=\"c\" fill=\"black\" stroke=\"none\"/>")) << out;
    EXPECT_TRUE(contains(out, "<rect id=\"d\"/>")) << out;  // the group above already says black
    // A style sheet may set the property on an ancestor: inherited defaults stay.
    const std::string styled =
        optimize(kOpen + "<style>g{fill:red}</style><g><rect id=\"e\" fill=\"black\"/></g></svg>");
    EXPECT_TRUE(contains(styled, "fill=\"black\"")) << styled;
}

TEST(SvgOptimizer, RemovesOnlyUnreferencedDefinitions)
{
    // Each gradient that stays is reached in its own way: a from a fill attribute, b and q from
    // one style attribute, q with quotes and blanks inside the brackets, h from href, x from
    // xlink:href, and css from CDATA text in the style sheet.
    const std::string out = optimize(
        kOpen +
        "<defs><linearGradient id=\"unused\"/><linearGradient id=\"a\"/><linearGradient id=\"b\"/>"
        "<linearGradient id=\"q\"/><linearGradient id=\"h\"/><linearGradient id=\"x\"/><linearGradient id=\"css\"/>"
        "<linearGradient/></defs>"
        "<style><![CDATA[ .k { fill: url(#css) } ]]></style>"
        "<rect fill=\"url(#a)\" style=\"stroke:url( '#q' ); fill:url(#b)\"/>"
        "<use href=\"#h\"/><use xmlns:xlink=\"http://www.w3.org/1999/xlink\" xlink:href=\"#x\"/></svg>");
    EXPECT_FALSE(contains(out, "\"unused\"")) << out;
    for (const char* id : {"\"a\"", "\"b\"", "\"q\"", "\"h\"", "\"x\"", "\"css\""})
        EXPECT_TRUE(contains(out, std::string("<linearGradient id=") + id)) << id << " in\n" << out;
    EXPECT_TRUE(contains(out, "<linearGradient/>")) << out;  // no id: stays
}

TEST(SvgOptimizer, NamespacesInUseStay)
{
    // The xlink prefix is used by an attribute and dc by an element name, and either use keeps the
    // declaration. Nothing here uses the inkscape prefix.
    const std::string out = optimize(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
        "<defs><path id=\"p\" d=\"M0 0\"/></defs><use xlink:href=\"#p\"/><dc:note/></svg>");
    EXPECT_TRUE(contains(out, "xmlns:xlink=")) << out;
    EXPECT_TRUE(contains(out, "xmlns:dc=")) << out;
    EXPECT_FALSE(contains(out, "xmlns:inkscape=")) << out;
    EXPECT_TRUE(contains(out, "xmlns=\"http://www.w3.org/2000/svg\"")) << out;
}

TEST(SvgOptimizer, ShortensPathData)
{
    // The precision is a global that outlives this test, so it is put back at the end. The checks
    // between are EXPECT, which carry on after a failure, so the last line is still reached; an
    // ASSERT would return before it.
    const int saved = gDecimalPrecisionMinify;
    gDecimalPrecisionMinify = 1;
    const std::string out = optimize(kOpen + "<path d=\"M 10.00, 20.456 L 0.5,3\"/><PATH d=\"M 0.46 1e2\"/>"
                                             "<path d=\"\"/><rect x=\"1.234\"/></svg>");
    EXPECT_TRUE(contains(out, "d=\"M10 20.5 L.5 3\"")) << out;
    // At one decimal 0.46 rounds to 0.5 and loses its leading zero, and 1e2 is written out as 100.
    // The upper-case PATH tag shows that its path data is shortened as well.
    EXPECT_TRUE(contains(out, "d=\"M.5 100\"")) << out;
    EXPECT_TRUE(contains(out, "<path d=\"\"/>")) << out;
    EXPECT_TRUE(contains(out, "x=\"1.234\"")) << out;  // only path data is touched
    gDecimalPrecisionMinify = saved;
}

}  // namespace

namespace {

wxlunasvg::Bitmap renderText(const std::string& text)
{
    return bitmap_compare::renderSvgText(text, 64);
}

TEST(SvgOptimizer, OptimisedTextPaintsTheSame)
{
    // In the first icon, losing the black fill would turn the left rectangle #C03030, and losing
    // stroke-width 1 would give the right one the group's 3. The path in the last icon uses whole
    // numbers because the precision is not set here: 2.00 becomes 2 without moving a point.
    const std::string inputs[] = {
        // Default-looking values that an ancestor overrides.
        kOpen +
            "<g fill=\"#C03030\" stroke=\"#0000FF\" stroke-width=\"3\"><rect x=\"2\" y=\"2\" width=\"12\" height=\"12\" "
            "fill=\"black\" stroke=\"none\"/><rect x=\"18\" y=\"4\" width=\"10\" height=\"20\" stroke-width=\"1\"/></g></svg>",
        // Definitions referenced in every form, one of them only from a style sheet.
        kOpen +
            "<defs><linearGradient id=\"a\"><stop offset=\"0\" stop-color=\"#FF0000\"/><stop offset=\"1\" "
            "stop-color=\"#0000FF\"/></linearGradient><linearGradient id=\"b\"><stop offset=\"0\" stop-color=\"#00FF00\"/>"
            "<stop offset=\"1\" stop-color=\"#000000\"/></linearGradient><linearGradient id=\"c\"><stop offset=\"0\" "
            "stop-color=\"#FFFF00\"/><stop offset=\"1\" stop-color=\"#00FFFF\"/></linearGradient>"
            "<linearGradient id=\"unused\"/></defs>"
            "<style>.k { fill: url(#c) }</style>"
            "<rect x=\"2\" y=\"2\" width=\"12\" height=\"28\" style=\"stroke:url( '#b' ); fill:url(#a)\"/>"
            "<rect class=\"k\" x=\"18\" y=\"2\" width=\"12\" height=\"28\"/></svg>",
        // Comments, metadata, editor attributes and path data with whole numbers.
        "<?xml version=\"1.0\"?><!-- c --><svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" viewBox=\"0 0 32 32\"><metadata/>"
        "<path inkscape:label=\"p\" d=\"M 2.00, 2.00 L 30,2 L 16.0,30 Z\" fill=\"#808000\" opacity=\"1\"/></svg>",
    };
    for (const std::string& input : inputs) {
        const wxlunasvg::Bitmap expected = renderText(input);
        if (expected.isNull())
            GTEST_SKIP() << "the renderer draws nothing yet";
        const wxlunasvg::Bitmap actual = renderText(optimize(input));
        ASSERT_FALSE(actual.isNull()) << optimize(input);
        ASSERT_EQ(actual.width(), expected.width());
        ASSERT_EQ(actual.height(), expected.height());
        int differing = 0, painted = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width() * 4; ++x) {
                // Each bitmap is indexed by its own stride, since rows may be padded differently;
                // x counts bytes, four to a pixel.
                const int a = expected.data()[y * expected.stride() + x];
                const int b = actual.data()[y * actual.stride() + x];
                // A byte may be off by 8; from 9 on it counts, and a single one fails the test.
                differing += std::abs(a - b) > 8;
                painted += a != 0;
            }
        // Two blank pictures would also match, so the original must have painted something.
        EXPECT_GT(painted, 0) << input;
        EXPECT_EQ(differing, 0) << input << "\nbecame\n" << optimize(input);
    }
}

}  // namespace
