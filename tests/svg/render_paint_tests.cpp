// Gradients and patterns as fills: units, href chains, degenerate cases and stop opacity.
#include "document.h"
#include "render_probe.h"
#include "svggradientchain.h"
#include "svgpaintelement.h"

#include <gtest/gtest.h>

using namespace wxlunasvg;
using namespace render_probe;

namespace {

const char* const kStops = "<stop offset='0' stop-color='#ff0000'/><stop offset='1' stop-color='#0000ff'/>";

Bitmap draw(const std::string& defs, const std::string& shape, int width = 120, int height = 70)
{
    auto document = load("<svg width='" + std::to_string(width) + "' height='" + std::to_string(height) + "'><defs>" +
                         defs + "</defs>" + shape + "</svg>");
    EXPECT_TRUE(document);
    return document ? document->renderToBitmap() : Bitmap();
}

TEST(Gradients, LinearDefaultsRunAcrossTheFillBox)
{
    const Bitmap bitmap = draw(std::string("<linearGradient id='g'>") + kStops + "</linearGradient>",
                               "<rect x='10' y='10' width='100' height='50' fill='url(#g)'/>");
    ASSERT_FALSE(bitmap.isNull());
    const uint32_t left = pixel(bitmap, 11, 30), right = pixel(bitmap, 108, 30), middle = pixel(bitmap, 60, 30);
    EXPECT_GT(red(left), 240);
    EXPECT_GT(blue(right), 240);
    EXPECT_NEAR(red(middle), 127, 8);
    EXPECT_NEAR(blue(middle), 127, 8);
    // Horizontal: the same colour from top to bottom.
    EXPECT_EQ(pixel(bitmap, 60, 12), middle);
    EXPECT_EQ(pixel(bitmap, 9, 30), 0u);
}

TEST(Gradients, DegenerateCasesPaintTheLastStop)
{
    struct Case {
        const char* name;
        std::string gradient;
        uint32_t colour;
    };
    const Case cases[] = {
        {"equal end points", std::string("<linearGradient id='g' x1='0.5' x2='0.5'>") + kStops + "</linearGradient>",
         0xFF0000FFu},
        {"one stop", "<linearGradient id='g'><stop offset='0.7' stop-color='#00ff00'/></linearGradient>", 0xFF00FF00u},
        {"radius zero", std::string("<radialGradient id='g' r='0'>") + kStops + "</radialGradient>", 0xFF0000FFu},
        {"stops through href with own x2",
         std::string("<linearGradient id='a' x2='0.5'>") + kStops +
             "</linearGradient>"
             "<linearGradient id='g' href='#a' x1='0.5'/>",
         0xFF0000FFu},  // own x1 0.5 with the inherited x2 0.5: one point
        {"href cycle ends",
         "<linearGradient id='g' href='#h'><stop stop-color='#00ff00'/></linearGradient>"
         "<linearGradient id='h' href='#g'/>",
         0xFF00FF00u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bitmap bitmap = draw(c.gradient, "<rect x='10' y='10' width='100' height='50' fill='url(#g)'/>");
        ASSERT_FALSE(bitmap.isNull());
        EXPECT_EQ(pixel(bitmap, 12, 12), c.colour);
        EXPECT_EQ(pixel(bitmap, 100, 50), c.colour);
    }
}

// A gradient squeezed to 1/100000 of its size once made cairo give up on the whole surface, so
// the icon lost every shape drawn after it (and a larger shape with it vanished unseen). It now
// paints its last stop, and the icon draws on.
TEST(Gradients, SqueezedGradientPaintsItsLastStopAndTheIconDrawsOn)
{
    const Bitmap bitmap = draw(std::string("<linearGradient id='l' gradientTransform='scale(0.00001)'>") + kStops +
                                   "</linearGradient><radialGradient id='r' gradientTransform='scale(0.00001)'>" +
                                   kStops + "</radialGradient>",
                               "<rect x='2' y='2' width='20' height='20' fill='#0f0'/>"
                               "<rect x='30' y='10' width='30' height='50' fill='url(#l)'/>"
                               "<circle cx='80.5' cy='20.5' r='1' fill='url(#r)'/>"
                               "<circle cx='95' cy='40' r='15' fill='url(#r)'/>"
                               "<rect x='2' y='40' width='20' height='20' fill='#0f0'/>"
                               "<path d='M 70 64 H 118' stroke='#f00' stroke-width='4'/>");
    ASSERT_FALSE(bitmap.isNull());
    expectProbes(bitmap, {{10, 10, 0xFF00FF00u, 0},
                          {45, 35, 0xFF0000FFu, 0},
                          {80, 20, 0xFF0000FFu, 0},
                          {95, 40, 0xFF0000FFu, 0},
                          {10, 50, 0xFF00FF00u, 0},
                          {100, 64, 0xFFFF0000u, 0}});
}

TEST(Gradients, NoStopsPaintsNothingAndOpacitiesMultiply)
{
    Bitmap bitmap = draw("<linearGradient id='g'/>", "<rect width='100' height='50' fill='url(#g) #f00'/>");
    EXPECT_EQ(pixel(bitmap, 50, 25), 0u);
    // 0.5 x 0.5 of an opaque stop: an alpha of 63.
    bitmap = draw("<linearGradient id='g'><stop stop-color='#fff' stop-opacity='0.5'/></linearGradient>",
                  "<rect width='100' height='50' fill='url(#g)' fill-opacity='0.5'/>");
    EXPECT_NEAR(alpha(pixel(bitmap, 50, 25)), 63, 1);
}

TEST(Gradients, RadialIsCentredWithoutFocalPoint)
{
    const Bitmap bitmap = draw(std::string("<radialGradient id='g'>") + kStops + "</radialGradient>",
                               "<rect x='10' y='10' width='100' height='50' fill='url(#g)'/>");
    const uint32_t centre = pixel(bitmap, 60, 35);
    EXPECT_GT(red(centre), 240);
    // Symmetric about the centre.
    EXPECT_EQ(pixel(bitmap, 40, 35), pixel(bitmap, 79, 35));
    EXPECT_GT(blue(pixel(bitmap, 11, 11)), 240);
}

TEST(Gradients, OwnEndPointWithInheritedUnitsAndStops)
{
    // User-space units and stops come from the template, x2 60 from the gradient itself: from
    // red at x 0 to blue at x 60, blue beyond.
    const Bitmap bitmap = draw(std::string("<linearGradient id='a' gradientUnits='userSpaceOnUse' x2='1000'>") +
                                   kStops + "</linearGradient><linearGradient id='g' href='#a' x2='60'/>",
                               "<rect x='10' y='10' width='100' height='50' fill='url(#g)'/>");
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_NEAR(red(pixel(bitmap, 30, 30)), 127, 8);
    EXPECT_NEAR(blue(pixel(bitmap, 30, 30)), 127, 8);
    EXPECT_EQ(pixel(bitmap, 70, 30), 0xFF0000FFu);
    EXPECT_EQ(pixel(bitmap, 105, 30), 0xFF0000FFu);
}

TEST(Gradients, ZeroHeightBoxDrawsNothingAndDrawingGoesOn)
{
    // A horizontal line has no height to map a bounding-box gradient onto.
    const Bitmap bitmap = draw(std::string("<linearGradient id='g'>") + kStops + "</linearGradient>",
                               "<line x1='10' y1='20' x2='100' y2='20' stroke='url(#g)' stroke-width='10'/>"
                               "<rect x='10' y='40' width='20' height='20' fill='#0f0'/>");
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(alpha(pixel(bitmap, 50, 20)), 0);
    EXPECT_EQ(pixel(bitmap, 20, 50), 0xFF00FF00u);
}

TEST(Gradients, StopsOutOfOrderHoldThePreviousOffset)
{
    // The second stop's 0.2 counts as 0.8: red up to 80%, then blue at once.
    const Bitmap bitmap = draw("<linearGradient id='g'><stop offset='0.8' stop-color='#f00'/>"
                               "<stop offset='0.2' stop-color='#00f'/></linearGradient>",
                               "<rect width='100' height='50' fill='url(#g)'/>");
    EXPECT_EQ(pixel(bitmap, 50, 25), 0xFFFF0000u);
    EXPECT_EQ(pixel(bitmap, 90, 25), 0xFF0000FFu);
}

// Each slot names the element of the href chain whose value is used.
TEST(Gradients, CollectedAttributesNameTheirSourceAlongTheChain)
{
    auto document = load(
        "<svg><defs>"
        "<linearGradient id='base' x1='0.1' y2='0.3' gradientUnits='userSpaceOnUse' spreadMethod='reflect'>"
        "<stop/></linearGradient>"
        "<radialGradient id='mid' href='#base' x2='9' cx='0.2' gradientTransform='rotate(5)'/>"
        "<linearGradient id='top' href='#mid' x2='0.9'/>"
        "<linearGradient id='c1' href='#c2' x1='1'/><linearGradient id='c2' href='#c1' y1='2'><stop/></linearGradient>"
        "<pattern id='p0' width='4' viewBox='0 0 1 1'><rect/></pattern>"
        "<pattern id='p1' href='#p0' height='5' patternUnits='userSpaceOnUse'/>"
        "<pattern id='p2' href='#base' x='1'/>"
        "</defs></svg>");
    ASSERT_TRUE(document);
    auto element = [&](const char* id) { return document->getElementById(id).element(); };
    const auto* top = static_cast<const SVGLinearGradientElement*>(element("top"));
    const auto* mid = static_cast<const SVGRadialGradientElement*>(element("mid"));
    const SVGElement* base = element("base");

    // A radial gradient in the chain passes on its transform but not its x2.
    const SVGLinearGradientAttributes linear = top->collectGradientAttributes();
    EXPECT_EQ(linear.x1, base);
    EXPECT_EQ(linear.y1, top);
    EXPECT_EQ(linear.x2, top);
    EXPECT_EQ(linear.y2, base);
    EXPECT_EQ(linear.gradientTransform, mid);
    EXPECT_EQ(linear.gradientUnits, base);
    EXPECT_EQ(linear.spreadMethod, base);
    EXPECT_EQ(linear.gradientContentElement, base);

    const SVGRadialGradientAttributes radial = mid->collectGradientAttributes();
    EXPECT_EQ(radial.cx, mid);
    EXPECT_EQ(radial.cy, mid);
    EXPECT_EQ(radial.fx, nullptr);
    EXPECT_EQ(radial.fy, nullptr);
    EXPECT_EQ(radial.gradientContentElement, base);

    // A cycle ends, each side keeping what it sets itself.
    const auto* c1 = static_cast<const SVGLinearGradientElement*>(element("c1"));
    const SVGLinearGradientAttributes cyclic = c1->collectGradientAttributes();
    EXPECT_EQ(cyclic.x1, c1);
    EXPECT_EQ(cyclic.y1, element("c2"));
    EXPECT_EQ(cyclic.gradientContentElement, element("c2"));

    // Patterns follow only patterns; content comes from the first pattern that has some.
    const auto* p1 = static_cast<const SVGPatternElement*>(element("p1"));
    const SVGPatternAttributes pattern = p1->collectPatternAttributes();
    EXPECT_EQ(pattern.width, element("p0"));
    EXPECT_EQ(pattern.height, p1);
    EXPECT_EQ(pattern.viewBox, element("p0"));
    EXPECT_EQ(pattern.patternUnits, p1);
    EXPECT_EQ(pattern.x, p1);
    EXPECT_EQ(pattern.patternContentElement, element("p0"));
    EXPECT_EQ(static_cast<const SVGPatternElement*>(element("p2"))->collectPatternAttributes().patternContentElement,
              nullptr);

    // The writers read the same chain as text.
    const GradientChain chain(*top);
    ASSERT_TRUE(chain.find(PropertyID::X2));
    EXPECT_EQ(*chain.find(PropertyID::X2), "0.9");
    ASSERT_TRUE(chain.find(PropertyID::GradientTransform));
    EXPECT_EQ(*chain.find(PropertyID::GradientTransform), "rotate(5)");
    EXPECT_EQ(chain.find(PropertyID::Y1), nullptr);
    EXPECT_EQ(&chain.stopSource(), base);
    EXPECT_EQ(GradientChain(*mid).find(PropertyID::Fx), nullptr);
}

TEST(Patterns, TilesRepeatAndEmptyCellsPaintNothing)
{
    const char* tile = "<rect width='5' height='5' fill='#00f'/>";
    Bitmap bitmap =
        draw(std::string("<pattern id='p' width='10' height='10' patternUnits='userSpaceOnUse'>") + tile + "</pattern>",
             "<rect width='40' height='40' fill='url(#p)'/>", 40, 40);
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(pixel(bitmap, 2, 2), 0xFF0000FFu);
    EXPECT_EQ(pixel(bitmap, 7, 2), 0u);
    EXPECT_EQ(pixel(bitmap, 32, 22), 0xFF0000FFu);
    EXPECT_EQ(pixel(bitmap, 37, 37), 0u);

    bitmap =
        draw(std::string("<pattern id='p' width='0' height='10' patternUnits='userSpaceOnUse'>") + tile + "</pattern>",
             "<rect width='40' height='40' fill='url(#p) #f00'/>", 40, 40);
    EXPECT_EQ(pixel(bitmap, 2, 2), 0u);

    // Content reached through href; a cell far larger than any surface still draws (at a
    // coarser resolution).
    bitmap = draw("<pattern id='a'><rect width='1e7' height='1e7' fill='#00f'/></pattern>"
                  "<pattern id='p' href='#a' width='1e7' height='1e7' patternUnits='userSpaceOnUse'/>",
                  "<rect width='40' height='40' fill='url(#p)'/>", 40, 40);
    EXPECT_EQ(pixel(bitmap, 2, 2), 0xFF0000FFu);
}

}  // namespace
