// Clip paths (by path or by coverage) and masks (luminance or alpha), probed pixel by pixel.
#include "document.h"
#include "render_probe.h"
#include "svgclippingelement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace wxlunasvg;
using namespace render_probe;

namespace {

// Premultiplied ARGB, as pixel() reads it.
const uint32_t kRed = 0xFFFF0000u;
const uint32_t kNone = 0u;

// A 20 by 20 red square clipped by clip path `c`; `defs` may add what the clip path refers to.
TEST(ClipPaths, ByPathOrByCoverageDependingOnTheContent)
{
    struct Case {
        const char* name;
        std::string clipPath;
        std::string defs;
        // Expected answer of requiresMasking(): true when the clip is drawn as a coverage layer,
        // false when a single path is enough.
        bool coverage;
        std::vector<Probe> probes;
    };
    const std::string inner = "<rect id='d' x='5' y='5' width='10' height='10'/>";
    // Keeps 0..10 on both axes. Cut with a rect at 5..15 it leaves 5..10, so (7, 7) stays red
    // while (12, 12), inside the rect alone, goes.
    const std::string topLeft = "<clipPath id='k'><rect width='10' height='10'/></clipPath>";
    // Coverage is expected once two shapes count, or when the clip path, its shape or its use has
    // a clip-path of its own. Hidden shapes are left out of that count, and with none left
    // everything is clipped. In the clip-rule cases both squares wind the same way, so nonzero
    // would fill the hole at (10, 10); the extra rect at x 30 lies off the picture and is there
    // only to force the coverage road. The use lands at 5..10 on both axes: x from its x
    // attribute, y from its transform.
    const Case cases[] = {
        {"one rect",
         "<clipPath id='c'><rect x='5' y='5' width='10' height='10'/></clipPath>",
         "",
         false,
         {{7, 7, kRed, 0}, {2, 2, kNone, 0}, {16, 16, kNone, 0}}},
        {"two rects",
         "<clipPath id='c'><rect width='5' height='5'/><rect x='10' y='10' width='5' height='5'/></clipPath>",
         "",
         true,
         {{2, 2, kRed, 0}, {12, 12, kRed, 0}, {7, 7, kNone, 0}, {17, 17, kNone, 0}}},
        {"a rect clipped itself",
         "<clipPath id='c'><rect x='5' y='5' width='10' height='10' clip-path='url(#k)'/></clipPath>",
         topLeft,
         true,
         {{7, 7, kRed, 0}, {12, 12, kNone, 0}, {2, 2, kNone, 0}}},
        {"the clip path clipped",
         "<clipPath id='c' clip-path='url(#k)'><rect x='5' y='5' width='10' height='10'/></clipPath>",
         topLeft,
         true,
         {{7, 7, kRed, 0}, {12, 12, kNone, 0}, {2, 2, kNone, 0}}},
        {"a use placed by x and transform",
         "<clipPath id='c'><use href='#r' x='5' transform='translate(0 5)'/></clipPath>",
         "<rect id='r' width='5' height='5'/>",
         false,
         {{7, 7, kRed, 0}, {2, 2, kNone, 0}, {12, 7, kNone, 0}}},
        {"a use clipped itself",
         "<clipPath id='c'><use href='#r' clip-path='url(#k)'/></clipPath>",
         "<rect id='r' x='5' y='5' width='10' height='10'/>" + topLeft,
         true,
         {{7, 7, kRed, 0}, {12, 12, kNone, 0}}},
        {"the clip path's own transform",
         "<clipPath id='c' transform='translate(10 10)'><rect width='5' height='5'/></clipPath>",
         "",
         false,
         {{12, 12, kRed, 0}, {2, 2, kNone, 0}}},
        {"bounding-box units",
         "<clipPath id='c' clipPathUnits='objectBoundingBox'><rect width='0.5' height='1'/></clipPath>",
         "",
         false,
         {{7, 15, kRed, 0}, {12, 15, kNone, 0}}},
        {"groups are passed over",
         "<clipPath id='c'><g><rect width='20' height='20'/></g></clipPath>",
         "",
         false,
         {{10, 10, kNone, 0}}},
        {"hidden shapes do not count",
         "<clipPath id='c'><rect width='20' height='20' visibility='hidden'/><rect width='20' height='20' display='none'/>" +
             inner + "</clipPath>",
         "",
         false,
         {{7, 7, kRed, 0}, {2, 2, kNone, 0}}},
        {"only hidden shapes clip everything",
         "<clipPath id='c'><rect width='20' height='20' visibility='hidden'/></clipPath>",
         "",
         false,
         {{10, 10, kNone, 0}}},
        // Clip rule, not fill rule, decides the hole, on both roads.
        {"clip rule by path",
         "<clipPath id='c'><path d='M0 0H20V20H0ZM5 5H15V15H5Z' clip-rule='evenodd' fill-rule='nonzero'/></clipPath>",
         "",
         false,
         {{2, 2, kRed, 0}, {10, 10, kNone, 0}}},
        {"clip rule by coverage",
         "<clipPath id='c'><path d='M0 0H20V20H0ZM5 5H15V15H5Z' clip-rule='evenodd'/><rect x='30' width='1' height='1'/></clipPath>",
         "",
         true,
         {{2, 2, kRed, 0}, {10, 10, kNone, 0}}},
        // Paint, opacity and masks inside a clip path do not thin the clip.
        {"paint and opacity do not count",
         "<clipPath id='c'><rect width='10' height='20' opacity='0.2' fill='none' mask='url(#m)'/>"
         "<rect x='10' width='10' height='20' fill-opacity='0'/></clipPath>",
         "<mask id='m'><rect width='20' height='20' fill='#000'/></mask>",
         true,
         {{5, 10, kRed, 0}, {15, 10, kRed, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The red square fills the whole picture, so what the probes see is the shape of the clip
        // alone. It is also the bounding box for objectBoundingBox units: a width of 0.5 becomes
        // 10 pixels.
        auto document = load("<svg width='20' height='20'><defs>" + c.defs + c.clipPath +
                             "</defs><rect width='20' height='20' fill='#f00' clip-path='url(#c)'/></svg>");
        // An ASSERT leaves the whole test, not just this round of the loop, so the cases after a
        // failing one are not run.
        ASSERT_TRUE(document);
        // An unchecked cast: in each case the id c has to belong to a clipPath element. A missing
        // element stays null through the cast and is caught by the next line.
        const auto* clipPath = static_cast<const SVGClipPathElement*>(document->getElementById("c").element());
        ASSERT_TRUE(clipPath);
        // Checked apart from the pixels, because both roads can paint the same picture and the
        // probes would not notice a wrong choice.
        EXPECT_EQ(clipPath->requiresMasking(), c.coverage);
        const Bitmap bitmap = document->renderToBitmap();
        ASSERT_FALSE(bitmap.isNull());
        expectProbes(bitmap, c.probes);
    }
}

TEST(ClipPaths, ReferenceCyclesEnd)
{
    // a is clipped by b and b by a, and each also holds two rects. Following the references
    // without a guard would recurse without end.
    auto document = load("<svg width='10' height='10'><clipPath id='a' clip-path='url(#b)'><rect width='5' height='5'/>"
                         "<rect x='5' y='5' width='5' height='5'/></clipPath><clipPath id='b' clip-path='url(#a)'>"
                         "<rect width='10' height='10'/><rect width='1' height='1'/></clipPath>"
                         "<rect width='10' height='10' fill='#f00' clip-path='url(#a)'/></svg>");
    ASSERT_TRUE(document);
    // Only the return of a bitmap is checked; the test leaves open which pixels a cycle paints.
    EXPECT_FALSE(document->renderToBitmap().isNull());
}

// A square (5, 5, 10, 10) with a stroke of 4 (painted 3..17) masked by `m`, on 20 by 20.
TEST(Masks, LuminanceAlphaAndTheMaskRectangle)
{
    struct Case {
        const char* name;
        std::string mask;
        std::vector<Probe> probes;
    };
    // Reaches from -100 to 200, well past the picture on each side, so wherever a mask's content
    // uses it the mask rectangle alone sets the edges.
    const std::string everywhere = "x='-100' y='-100' width='300' height='300'";
    // Half of opaque red, premultiplied: alpha and red are both 0x80. Halving 255 gives 127.5,
    // which may land on either side, so the probes using this colour carry a 1 where exact ones
    // carry a 0.
    const uint32_t halfRed = 0x80800000u;
    // Black has luminance 0 but full alpha, so the same content hides under one mask type and
    // keeps under the other. The user-space rectangle spans x 0..10, so the stroke pixel at 3, cut
    // by the default rectangle, shows again while 12 is lost. Content in bounding-box units maps
    // 0.5 onto the box 5..15 and so covers x 5..10. In the masked mask the content of m lets both
    // probes through, and it is n, ending at x 10, that removes 12.
    const Case cases[] = {
        // The default rectangle is the fill box grown by 10% a side: 4..16.
        {"white luminance keeps",
         "<mask id='m'><rect " + everywhere + " fill='#fff'/></mask>",
         {{10, 10, kRed, 0}, {4, 10, kRed, 0}, {15, 15, kRed, 0}, {3, 10, kNone, 0}, {16, 10, kNone, 0}}},
        {"black luminance hides", "<mask id='m'><rect " + everywhere + " fill='#000'/></mask>", {{10, 10, kNone, 0}}},
        {"grey luminance halves",
         "<mask id='m'><rect " + everywhere + " fill='#808080'/></mask>",
         {{10, 10, halfRed, 1}}},
        {"white alpha keeps",
         "<mask id='m' mask-type='alpha'><rect " + everywhere + " fill='#fff'/></mask>",
         {{10, 10, kRed, 0}}},
        {"black alpha keeps",
         "<mask id='m' style='mask-type:alpha'><rect " + everywhere + " fill='#000'/></mask>",
         {{10, 10, kRed, 0}, {3, 10, kNone, 0}}},
        {"half transparent alpha halves",
         "<mask id='m' mask-type='alpha'><rect " + everywhere + " fill='#000' fill-opacity='0.5'/></mask>",
         {{10, 10, halfRed, 1}}},
        {"no content hides", "<mask id='m'/>", {{10, 10, kNone, 0}}},
        {"user-space rectangle",
         "<mask id='m' maskUnits='userSpaceOnUse' x='0' y='0' width='10' height='20'><rect " + everywhere +
             " fill='#fff'/></mask>",
         {{7, 10, kRed, 0}, {3, 10, kRed, 0}, {12, 10, kNone, 0}}},
        {"content in bounding-box units",
         "<mask id='m' maskContentUnits='objectBoundingBox'><rect width='0.5' height='1' fill='#fff'/></mask>",
         {{7, 10, kRed, 0}, {12, 10, kNone, 0}}},
        {"a masked mask",
         "<mask id='m' mask='url(#n)'><rect " + everywhere +
             " fill='#fff'/></mask>"
             "<mask id='n' maskUnits='userSpaceOnUse' x='0' y='0' width='10' height='20'><rect " +
             everywhere + " fill='#fff'/></mask>",
         {{7, 10, kRed, 0}, {12, 10, kNone, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stroke reaches beyond the fill box to tell the two boxes apart. Measured from the
        // stroked box 3..17, the default rectangle would start at 3 - 1.4 = 1.6 and pixel 3 would
        // stay red; measured from the fill box it starts at 4. Fill and stroke share one colour so
        // that a probe depends on the mask alone.
        auto document = load("<svg width='20' height='20'><defs>" + c.mask +
                             "</defs><rect x='5' y='5' width='10' height='10' fill='#f00' stroke='#f00' "
                             "stroke-width='4' mask='url(#m)'/></svg>");
        ASSERT_TRUE(document);
        const Bitmap bitmap = document->renderToBitmap();
        // The probes read pixels, so a null bitmap has to stop the test before them.
        ASSERT_FALSE(bitmap.isNull());
        expectProbes(bitmap, c.probes);
    }
}

}  // namespace
