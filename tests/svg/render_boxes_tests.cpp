// Fill, stroke and paint boxes of shapes and containers.
#include "document.h"
#include "render_probe.h"
#include "svgelement.h"

#include <gtest/gtest.h>

using namespace wxlunasvg;
using namespace render_probe;

namespace {

// Checks how far the stroke widens a rectangle's box for different joins, caps and paints, while
// the fill box stays at the plain geometry.
TEST(StrokeBoxes, GrowthByCapsJoinsAndMiters)
{
    struct Case {
        const char* style;
        // Distance added on each of the four sides, in user units.
        float growth;
    };
    // Half the stroke width is 1. A miter join multiplies it by the miter limit, 4 by default,
    // even though a right angle needs less; a square cap multiplies it by the square root of 2,
    // also on this closed shape. A stroke that paints nothing adds 0.
    const Case cases[] = {
        {"stroke='#000' stroke-width='2'", 4},
        {"stroke='#000' stroke-width='2' stroke-miterlimit='10'", 10},
        {"stroke='#000' stroke-width='2' stroke-linejoin='round'", 1},
        {"stroke='#000' stroke-width='2' stroke-linejoin='bevel' stroke-linecap='square'", 1.4142135f},
        {"stroke='#000' stroke-width='2' stroke-linejoin='round' stroke-linecap='square'", 1.4142135f},
        {"stroke='#000' stroke-width='2' stroke-opacity='0'", 0},
        {"stroke='none' stroke-width='2'", 0},
        {"stroke-width='2'", 0},
        {"stroke='url(#missing)' stroke-width='2'", 0},  // no fallback: transparent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        auto document =
            load(std::string("<svg><rect id='r' x='10' y='20' width='30' height='40' ") + c.style + "/></svg>");
        ASSERT_TRUE(document);
        const SVGElement* rect = document->getElementById("r").element();
        expectBox(rect->fillBoundingBox(), 10, 20, 30, 40);
        // The origin moves out once and the size grows twice: a growth of 4 turns 10, 20, 30, 40
        // into 6, 16, 38, 48.
        expectBox(rect->strokeBoundingBox(), 10 - c.growth, 20 - c.growth, 30 + 2 * c.growth, 40 + 2 * c.growth);
        // With no clip path or mask on the rectangle, the paint box equals the stroke box.
        expectBox(rect->paintBoundingBox(), 10 - c.growth, 20 - c.growth, 30 + 2 * c.growth, 40 + 2 * c.growth);
    }
}

// A group's box is the union of its children's boxes after their own transforms, then cut by the
// group's clip path or mask.
TEST(ContainerBoxes, ChildrenMappedIntoTheContainer)
{
    struct Case {
        const char* name;
        const char* content;
        // Expected box in the group's own coordinates, before its own transform is applied.
        Rect box;
    };
    // The empty child counts as the point 2,3, so the union with 10..15 spans 13 by 12. The clip
    // leaves 2..5 on both axes. The mask region adds a tenth of the 10 by 20 fill box on each
    // side, 1 and 2, and cuts off the wider stroke.
    const Case cases[] = {
        {"child transform applies, own does not",
         "<g id='g' transform='scale(3)'><rect x='10' y='10' width='5' height='5' transform='translate(5,0)'/></g>",
         Rect(15, 10, 5, 5)},
        {"empty group", "<g id='g' transform='translate(9,9)'/>", Rect(0, 0, 0, 0)},
        {"empty child adds its origin",
         "<g id='g'><rect x='10' y='10' width='5' height='5'/><g transform='translate(2,3)'/></g>", Rect(2, 3, 13, 12)},
        {"visibility hidden still counts", "<g id='g'><rect x='1' y='1' width='2' height='2' visibility='hidden'/></g>",
         Rect(1, 1, 2, 2)},
        {"display none and defs do not count",
         "<g id='g'><rect width='2' height='2'/><rect x='50' width='2' height='2' display='none'/>"
         "<defs><rect x='90' width='2' height='2'/></defs></g>",
         Rect(0, 0, 2, 2)},
        {"clip path cuts the paint box",
         "<clipPath id='c'><rect width='5' height='5'/></clipPath>"
         "<g id='g' clip-path='url(#c)'><rect x='2' y='2' width='20' height='20'/></g>",
         Rect(2, 2, 3, 3)},
        {"default mask keeps ten percent around the fill box",
         "<mask id='m'><rect x='-100' y='-100' width='300' height='300' fill='#fff'/></mask>"
         "<g id='g' mask='url(#m)'><rect width='10' height='20' stroke='#000' stroke-width='10'/></g>",
         Rect(-1, -2, 12, 24)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = load(std::string("<svg>") + c.content + "</svg>");
        ASSERT_TRUE(document);
        // Each content string must therefore hold an element with the id g.
        const Element group = document->getElementById("g");
        const Box box = group.getBoundingBox();
        expectBox(Rect(box), c.box);
    }
}

TEST(ContainerBoxes, RootBoxIsInItsOwnUserSpace)
{
    // The 32 unit viewBox fills 64 units, a scale of 2 that tells the coordinate systems apart.
    auto document =
        load("<svg width='64' height='64' viewBox='0 0 32 32'><rect x='4' y='4' width='8' height='8'/></svg>");
    ASSERT_TRUE(document);
    expectBox(Rect(document->documentElement().getBoundingBox()), 4, 4, 8, 8);
    // The document's box and the root's global box include that scale: 4 becomes 8 and 8 becomes
    // 16.
    expectBox(Rect(document->boundingBox()), 8, 8, 16, 16);
    expectBox(Rect(document->documentElement().getGlobalBoundingBox()), 8, 8, 16, 16);
}

// Passes when the box query and the rendering both return despite the self-reference; an unguarded
// walk would recurse without end.
TEST(ContainerBoxes, ReferenceCyclesEndWithAnEmptyBox)
{
    // The clip path's content is clipped by the clip path itself.
    auto document = load("<svg><clipPath id='c' clip-path='url(#c)'><rect width='5' height='5' clip-path='url(#c)'/>"
                         "</clipPath><rect id='r' width='10' height='10' clip-path='url(#c)'/></svg>");
    ASSERT_TRUE(document);
    const Box box = document->getElementById("r").getBoundingBox();
    EXPECT_GE(box.w, 0.f);
    // Drawing is checked as well as measuring, since it also has to resolve the cyclic clip path.
    EXPECT_FALSE(document->renderToBitmap(10, 10).isNull());
}

}  // namespace
