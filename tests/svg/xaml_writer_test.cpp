// The XAML writer: shapes, brushes and values that a XAML loader accepts.
#include "document.h"
#include "svg_test_support.h"
#include "xamlwriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

using namespace wxlunasvg;
using namespace svg_test;

namespace {

// The XAML of a document made of `body`, inside the root's own Canvas lines.
std::string xamlOf(const std::string& body, int precision = 1)
{
    auto document = Document::loadFromData(svgOf(body));
    EXPECT_TRUE(document) << body;
    // ASSERT_TRUE needs a function returning void, so the helper records the failure with
    // EXPECT_TRUE and leaves here, before the null document is used.
    if (!document)
        return {};
    // With the default precision of 1, coordinates are rounded to one decimal, which is why 0.75
    // appears as ".8" in the expected texts below.
    const std::string text = document->toXAML(nullptr, false, precision);
    EXPECT_EQ(text.substr(0, 9), "<Canvas>\n");
    EXPECT_EQ(text.substr(text.size() - 10), "</Canvas>\n");
    // The opening line is 9 characters with its newline and the closing one 10, hence 19 in all. A
    // body that draws nothing gives an empty string.
    return text.substr(9, text.size() - 19);
}

// One input and its exact output. The strings are compared whole, so attribute order, spaces and
// the newline after each element all count.
struct XamlCase {
    const char* body;
    const char* xaml;
};

// Compares the complete text, the root's Canvas lines included, so any change in the writer's
// formatting needs a matching change in icon.xaml.
TEST(XamlWriter, GoldenTextOfTheIconFixture)
{
    auto document = Document::loadFromFile(kWriterFixtures + "icon.svg");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->toXAML(nullptr, false, 1), readFile(kWriterFixtures + "icon.xaml"));
}

TEST(XamlWriter, Shapes)
{
    // A circle or ellipse becomes a box: Left is cx - rx and Width is 2 * rx, so cx 1 with rx 0.25
    // gives .8 (0.75 rounded) and .5. A missing coordinate is written as 0, a negative width
    // becomes 0 and a zero radius is left out. A path carries its fill rule as the F1 or F0 prefix
    // of Data, whereas polygons and polylines need the FillRule attribute.
    const XamlCase cases[] = {
        {"<circle cx=\"16\" cy=\"16\" r=\"8\"/>",
         "<Ellipse Width=\"16\" Height=\"16\" Canvas.Left=\"8\" Canvas.Top=\"8\" Fill=\"#000000\"/>\n"},
        {"<ellipse cx=\"1\" cy=\"2\" rx=\"0.25\" ry=\"3px\" fill=\"#fff\"/>",
         "<Ellipse Width=\".5\" Height=\"6\" Canvas.Left=\".8\" Canvas.Top=\"-1\" Fill=\"#FFFFFF\"/>\n"},
        {"<rect x=\"1\" y=\"2\" width=\"3\" height=\"4\" rx=\"0\"/>",
         "<Rectangle Canvas.Left=\"1\" Canvas.Top=\"2\" Width=\"3\" Height=\"4\" Fill=\"#000000\"/>\n"},
        // One radius rounds both directions, as on the canvas.
        {"<rect width=\"3\" height=\"4\" rx=\"2\"/>",
         "<Rectangle Canvas.Left=\"0\" Canvas.Top=\"0\" Width=\"3\" Height=\"4\" RadiusX=\"2\" RadiusY=\"2\" Fill=\"#000000\"/>\n"},
        {"<rect width=\"-3\" height=\"4px\" ry=\"1.5\"/>",
         "<Rectangle Canvas.Left=\"0\" Canvas.Top=\"0\" Width=\"0\" Height=\"4\" RadiusX=\"1.5\" RadiusY=\"1.5\" Fill=\"#000000\"/>\n"},
        {"<line x1=\"1\" y2=\"2.5\" stroke=\"#000\"/>",
         "<Line X1=\"1\" Y1=\"0\" X2=\"0\" Y2=\"2.5\" Stroke=\"#000000\"/>\n"},
        // The fill rule is part of the geometry; XAML's default would be even-odd.
        {"<path d=\" M0 0L4 4 \"/><path d=\"M1 1\" fill-rule=\"evenodd\"/><path/>",
         "<Path Data=\"F1 M0 0L4 4\" Fill=\"#000000\"/>\n<Path Data=\"F0 M1 1\" Fill=\"#000000\"/>\n<Path Fill=\"#000000\"/>\n"},
        {"<polygon points=\"1,1 3,1 2,3\"/><polyline points=\"1 1 2 2\" fill-rule=\"evenodd\" fill=\"none\"/>",
         "<Polygon Points=\"1,1 3,1 2,3\" FillRule=\"Nonzero\" Fill=\"#000000\"/>\n"
         "<Polyline Points=\"1 1 2 2\" FillRule=\"EvenOdd\" Fill=\"Transparent\"/>\n"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, and the streamed body tells which case
    // failed.
    for (const XamlCase& c : cases)
        EXPECT_EQ(xamlOf(c.body), c.xaml) << c.body;
}

TEST(XamlWriter, PaintAndStroke)
{
    // An absent fill is written as Transparent, but an absent stroke has no attribute at all.
    // Alpha is rounded to a byte: 0.5 * 255 = 127.5 gives 80 and 0.2 * 255 = 51 gives 33. Group
    // opacity stays on the Canvas and is not folded into the children's colours. A thickness of 1
    // is left out, being the XAML default. For the dashes, 4,2,1 over a width of 2 gives 2 1 0.5,
    // written twice because the count is odd.
    const XamlCase cases[] = {
        {"<path d=\"M0 0\" fill=\"none\" stroke=\"none\"/>", "<Path Data=\"F1 M0 0\" Fill=\"Transparent\"/>\n"},
        // #RRGGBBAA becomes #AARRGGBB; opacities fold into the colour's alpha.
        {"<path d=\"M0 0\" fill=\"#11223380\" stroke=\"rgb(255,0,0)\" stroke-opacity=\"0.5\"/>",
         "<Path Data=\"F1 M0 0\" Fill=\"#80112233\" Stroke=\"#80FF0000\"/>\n"},
        {"<path d=\"M0 0\" fill=\"red\" fill-opacity=\"0.2\"/><path d=\"M0 0\" fill=\"red\" fill-opacity=\"0\"/>",
         "<Path Data=\"F1 M0 0\" Fill=\"#33FF0000\"/>\n<Path Data=\"F1 M0 0\" Fill=\"Transparent\"/>\n"},
        // currentColor takes the nearest colour property, black without one.
        {"<g color=\"#336699\"><path d=\"M0 0\" fill=\"currentColor\"/></g><path d=\"M0 0\" stroke=\"currentColor\" fill=\"none\"/>",
         "<Canvas>\n<Path Data=\"F1 M0 0\" Fill=\"#336699\"/>\n</Canvas>\n"
         "<Path Data=\"F1 M0 0\" Fill=\"Transparent\" Stroke=\"#000000\"/>\n"},
        // Presentation values come down from groups, which a XAML Canvas would not pass on.
        {"<g fill=\"#00ff00\" stroke=\"#0000ff\" stroke-width=\"2\" opacity=\"0.5\"><rect width=\"1\" height=\"1\" stroke-width=\"inherit\"/></g>",
         "<Canvas Opacity=\"0.5\">\n<Rectangle Canvas.Left=\"0\" Canvas.Top=\"0\" Width=\"1\" Height=\"1\" Fill=\"#00FF00\" "
         "Stroke=\"#0000FF\" StrokeThickness=\"2\"/>\n</Canvas>\n"},
        {"<path d=\"M0 0\" stroke=\"#000\" stroke-width=\"1px\"/><path d=\"M0 0\" stroke=\"#000\" stroke-width=\"1.5\"/>",
         "<Path Data=\"F1 M0 0\" Fill=\"#000000\" Stroke=\"#000000\"/>\n"
         "<Path Data=\"F1 M0 0\" Fill=\"#000000\" Stroke=\"#000000\" StrokeThickness=\"1.5\"/>\n"},
        {"<path d=\"M0 0\" stroke=\"#000\" stroke-linecap=\"round\" stroke-linejoin=\"bevel\"/><path d=\"M0 0\" stroke=\"#000\" stroke-linecap=\"inherit\"/>",
         "<Path Data=\"F1 M0 0\" Fill=\"#000000\" Stroke=\"#000000\" StrokeStartLineCap=\"Round\" StrokeEndLineCap=\"Round\" StrokeLineJoin=\"Bevel\"/>\n"
         "<Path Data=\"F1 M0 0\" Fill=\"#000000\" Stroke=\"#000000\"/>\n"},
        // XAML dashes are multiples of the thickness; an odd list repeats.
        {"<path d=\"M0 0\" stroke=\"#000\" stroke-width=\"2\" stroke-dasharray=\"4,2 1\"/><path d=\"M0 0\" stroke=\"#000\" stroke-dasharray=\"none\"/>",
         "<Path Data=\"F1 M0 0\" Fill=\"#000000\" Stroke=\"#000000\" StrokeThickness=\"2\" StrokeDashArray=\"2 1 0.5 2 1 0.5\"/>\n"
         "<Path Data=\"F1 M0 0\" Fill=\"#000000\" Stroke=\"#000000\"/>\n"},
        {"<path d=\"M0 0\" display=\"none\"/><path d=\"M0 0\" visibility=\"hidden\"/>",
         "<Path Data=\"F1 M0 0\" Fill=\"#000000\" Visibility=\"Collapsed\"/>\n<Path Data=\"F1 M0 0\" Fill=\"#000000\" Visibility=\"Hidden\"/>\n"},
        // Unreadable paints are drawn as the canvas draws them, never copied into the markup.
        {"<path d=\"M0 0\" fill=\"#12\" stroke=\"bogus\"/>", "<Path Data=\"F1 M0 0\" Fill=\"#000000\"/>\n"},
    };
    for (const XamlCase& c : cases)
        EXPECT_EQ(xamlOf(c.body), c.xaml) << c.body;
}

// StaticResource is looked up while the markup loads, so the brushes have to stand before the
// shapes that name them, wherever the SVG defines the gradients.
TEST(XamlWriter, GradientsBecomeResourcesAtTheTop)
{
    // In the third case the second stop's offset of 0.4 is raised to 0.8, since an offset may not
    // fall below the one before it. The first stop's alpha is 80 halved by its opacity, hence 40.
    // Gradient "u" takes the stops, the spread, the transform and x2 from "f" through href, but
    // keeps its own x1 and y1. Its user-space units turn RelativeTransform into Transform and add
    // MappingMode.
    const XamlCase cases[] = {
        {"<defs><linearGradient id=\"g1\"><stop offset=\"50%\" stop-color=\"#FF0000\"/></linearGradient></defs>"
         "<path d=\"M0 0\" fill=\"url(#g1)\"/><path d=\"M0 0\" fill=\" url( '#g1' ) \"/><path d=\"M0 0\" fill='url(\"#g1\")'/>",
         "<Canvas.Resources>\n<LinearGradientBrush x:Key=\"g1\" StartPoint=\"0,0\" EndPoint=\"1,0\">\n"
         "<GradientStop Offset=\"0.5\" Color=\"#FF0000\" />\n</LinearGradientBrush>\n</Canvas.Resources>\n"
         "<Path Data=\"F1 M0 0\" Fill=\"{StaticResource g1}\"/>\n<Path Data=\"F1 M0 0\" Fill=\"{StaticResource g1}\"/>\n"
         "<Path Data=\"F1 M0 0\" Fill=\"{StaticResource g1}\"/>\n"},
        // A reference to nothing draws its fallback; a gradient outside defs still becomes a resource.
        {"<g><radialGradient id=\"r\"/></g><path d=\"M0 0\" fill=\"url(#missing) #00F\" stroke=\"url(#missing)\"/>",
         "<Canvas.Resources>\n<RadialGradientBrush x:Key=\"r\" Center=\"0.5,0.5\" GradientOrigin=\"0.5,0.5\" RadiusX=\"0.5\" RadiusY=\"0.5\">\n"
         "</RadialGradientBrush>\n</Canvas.Resources>\n<Canvas>\n</Canvas>\n<Path Data=\"F1 M0 0\" Fill=\"#0000FF\"/>\n"},
        // Fractions are ratios already; user-space gradients keep their coordinates.
        {"<linearGradient id=\"f\" x1=\"0.25\" x2=\"1\" spreadMethod=\"reflect\" gradientTransform=\"translate(1 2)\">"
         "<stop offset=\"0.8\" stop-color=\"#00ff0080\" stop-opacity=\"0.5\"/><stop offset=\"0.4\" stop-color=\"currentColor\"/></linearGradient>"
         "<linearGradient id=\"u\" href=\"#f\" gradientUnits=\"userSpaceOnUse\" x1=\"3\" y1=\"4px\"/>",
         "<Canvas.Resources>\n<LinearGradientBrush x:Key=\"f\" StartPoint=\"0.25,0\" EndPoint=\"1,0\" SpreadMethod=\"Reflect\" "
         "RelativeTransform=\"1,0,0,1,1,2\">\n<GradientStop Offset=\"0.8\" Color=\"#4000FF00\" />\n"
         "<GradientStop Offset=\"0.8\" Color=\"#000000\" />\n</LinearGradientBrush>\n"
         "<LinearGradientBrush x:Key=\"u\" StartPoint=\"3,4\" EndPoint=\"1,0\" MappingMode=\"Absolute\" SpreadMethod=\"Reflect\" "
         "Transform=\"1,0,0,1,1,2\">\n<GradientStop Offset=\"0.8\" Color=\"#4000FF00\" />\n"
         "<GradientStop Offset=\"0.8\" Color=\"#000000\" />\n</LinearGradientBrush>\n</Canvas.Resources>\n"},
        // Keys must be unique in one dictionary: a second gradient with the same id is left out.
        {"<linearGradient id=\"d\"/><linearGradient id=\"d\" x1=\"1\"/>",
         "<Canvas.Resources>\n<LinearGradientBrush x:Key=\"d\" StartPoint=\"0,0\" EndPoint=\"1,0\">\n</LinearGradientBrush>\n"
         "</Canvas.Resources>\n"},
        // Symbols draw only through use, markers not on their own.
        {"<symbol id=\"s\"><rect width=\"1\" height=\"1\"/></symbol><marker><path d=\"M0 0\"/></marker>", ""},
        // A stop outside a gradient is reported in a comment.
        {"<g><stop offset=\"1\"/></g>", "<Canvas>\n<!-- Unhandled element id 18 -->\n</Canvas>\n"},
    };
    for (const XamlCase& c : cases)
        EXPECT_EQ(xamlOf(c.body), c.xaml) << c.body;
}

// Two elements with one x:Name in the same scope would make a XAML loader fail, so cleaned names
// that collide must be told apart.
TEST(XamlWriter, NamesAreValidAndUnique)
{
    // Both a"b and a-b clean to a_b; the first in document order keeps it and the second becomes
    // a_b_2. The text also checks that characters unescaped on reading are escaped again, in
    // element content and in the Run's attribute alike.
    const std::string xaml =
        xamlOf("<g id=\"layer 1\"><path id=\"a&quot;b\" d=\"M0 0\"/><path id=\"1st\" d=\"M0 0\"/>"
               "<path id=\"a-b\" d=\"M0 0\"/></g><text id=\"t\">x &lt; y<tspan>&amp;z</tspan></text>");
    EXPECT_EQ(
        xaml,
        "<Canvas x:Name=\"layer_1\">\n<Path Data=\"F1 M0 0\" x:Name=\"a_b\" Fill=\"#000000\"/>\n"
        "<Path Data=\"F1 M0 0\" x:Name=\"_1st\" Fill=\"#000000\"/>\n<Path Data=\"F1 M0 0\" x:Name=\"a_b_2\" Fill=\"#000000\"/>\n"
        "</Canvas>\n<TextBlock x:Name=\"t\">x &lt; y<Run Text=\"&amp;z\"/></TextBlock>\n");
}

TEST(XamlWriter, RootSizeAndEmptyHandles)
{
    // The root itself has attributes here, so its opening line is not the bare one that xamlOf
    // expects and the document is loaded directly.
    auto document = Document::loadFromData(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32px\" height=\"100%\" id=\"icon\"/>");
    ASSERT_TRUE(document);
    // The px unit is dropped, while a percentage has no fixed size to write, so Height is missing.
    EXPECT_EQ(document->toXAML(nullptr, false, 1), "<Canvas Width=\"32\" x:Name=\"icon\">\n</Canvas>\n");
    // An empty Element handle must yield empty text rather than be dereferenced.
    EXPECT_EQ(document->serializeElementXaml(Element(), nullptr, false, 1), "");
    EXPECT_EQ(document->serializeCommonElementAttributesXaml(Element(), false, 1), "");
}

TEST(XamlHelpers, RatiosReferencesNamesAndColours)
{
    // A percentage is divided by 100 and a plain number is kept. Results have at most three
    // decimals, a tiny negative must not come out as "-0", and text without a number counts as 0.
    const std::pair<const char*, const char*> ratios[] = {
        {"50%", "0.5"},   {"100%", "1"}, {"0%", "0"},      {"12.5%", "0.125"}, {"33.3333%", "0.333"},
        {" 0.5 ", "0.5"}, {"1", "1"},    {"-0.0001", "0"}, {"abc", "0"},       {"", "0"},
    };
    for (const auto& [in, out] : ratios)
        EXPECT_EQ(percent_to_ratio(in), out) << in;

    // Only a complete reference is converted: a trailing fallback, unmatched quotes or an empty id
    // returns the input unchanged. The id is cleaned as names are, so my-grad becomes my_grad.
    const std::pair<const char*, const char*> references[] = {
        {"url(#g1)", "{StaticResource g1}"},
        {" url( \"#g1\" ) ", "{StaticResource g1}"},
        {"URL('#g1')", "{StaticResource g1}"},
        {"url(#g1) red", "url(#g1) red"},
        {"url('#g1\")", "url('#g1\")"},
        {"url(#)", "url(#)"},
        {"#g1", "#g1"},
        {"url(#my-grad)", "{StaticResource my_grad}"},
    };
    for (const auto& [in, out] : references)
        EXPECT_EQ(svgUrlToXamlStaticResource(in), out) << in;

    // One "_" per character a name may not hold, however many bytes it takes; letters of
    // any script stay.
    const std::pair<const char*, const char*> names[] = {
        {"path-1.2", "path_1_2"},
        {"9lives", "_9lives"},
        {"", ""},
        {"caf\xC3\xA9", "caf\xC3\xA9"},                            // é
        {"\xC3\x89t\xC3\xA9-2", "\xC3\x89t\xC3\xA9_2"},            // Été-2
        {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE6\x97\xA5\xE6\x9C\xAC"},  // 日本
        {"\xE2\x9C\x93ok", "_ok"},                                 // ✓, a symbol
        {"x\xE2\x82\xACy", "x_y"},                                 // €
        {"a\xC2\xA0"
         "b\xC3\x97"
         "c",
         "a_b_c"},                   // no-break space, ×
        {"\xF0\x9F\x98\x80", "_"},   // an emoji, four bytes
        {"e\xCC\x81", "e\xCC\x81"},  // a combining accent follows
        {"\xCC\x81"
         "e",
         "_\xCC\x81"
         "e"},                        // but begins no name
        {"\xD9\xA3x", "_\xD9\xA3x"},  // an Arabic-Indic digit first
        {"a\xFF\xC3"
         "b",
         "a__b"},              // bytes that are no UTF-8
        {"a\xE2\x9C", "a__"},  // a cut character: one per byte
    };
    // Some literals above are split because a hex escape takes in every hex digit that follows:
    // "\xC3" joined to "b" would read as one longer escape.
    for (const auto& [id, name] : names)
        EXPECT_EQ(xamlIdentifier(id), name) << id;
    // The writer itself must keep the accented letter too, not just the helper.
    EXPECT_NE(xamlOf("<path id=\"caf\xC3\xA9\" d=\"M0 0\"/>").find("x:Name=\"caf\xC3\xA9\""), std::string::npos);

    // The value is laid out as 0xAARRGGBB. Full alpha is left out of the text; any other is
    // written first, and the optional opacity scales it, so FF at 0.5 becomes 80.
    EXPECT_EQ(xamlColor(0xFF112233u), "#112233");
    EXPECT_EQ(xamlColor(0x80112233u), "#80112233");
    EXPECT_EQ(xamlColor(0xFFFFFFFFu, 0.5f), "#80FFFFFF");
    // Zero alpha stays a hex colour here, although the writer puts Transparent for a fill whose
    // opacity is 0.
    EXPECT_EQ(xamlColor(0x00000000u), "#00000000");
}

TEST(XamlHelpers, HostileUrlIsLinear)
{
    // A paint value of many thousand characters must neither crash nor take long.
    const std::string hostile = "url(" + std::string(200000, ' ') + "#" + std::string(200000, 'a');
    std::string_view id, fallback;
    // The closing parenthesis is missing, so parsing must fail, but only after the long runs of
    // spaces and letters have been read. Retrying from each space would make the work grow with
    // the square of the length.
    EXPECT_FALSE(parsePaintUrl(hostile, id, fallback));
    EXPECT_EQ(svgUrlToXamlStaticResource(hostile), hostile);
}

}  // namespace
