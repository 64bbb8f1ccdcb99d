// Text layout: white space, positions, rotation, shifts, anchors, and drawing.
#include "document.h"
#include "render_probe.h"
#include "svgclippingelement.h"
#include "svgtextelement.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace wxlunasvg;
using namespace render_probe;

namespace {

// Checks what layout leaves on a text element, its string and its positioned fragments, and then
// the pixels drawn from them. Each document must hold a text element with the id t, because
// textElement casts without looking at the type. Checks that need glyphs depend on an installed
// font: a first fragment of width 0 skips the rest of such a test, so font-independent checks come
// first.
const SVGTextElement* textElement(const Document& document)
{
    return static_cast<const SVGTextElement*>(document.getElementById("t").element());
}

TEST(TextLayout, WhiteSpaceCollapsesUnlessPreserved)
{
    struct Case {
        const char* markup;
        std::u32string text;
    };
    // By default leading spaces go, a run shrinks to one space and a single trailing space stays.
    // A newline counts as a space. Collapsing runs across element borders: the space before the
    // tspan and the one inside it leave only one.
    const Case cases[] = {
        {"<text id='t'>  a   b  </text>", U"a b "},
        {"<text id='t' xml:space='preserve'>  a   b  </text>", U"  a   b  "},
        {"<text id='t'>a\nb</text>", U"a b"},
        {"<text id='t'>a <tspan> b</tspan></text>", U"a b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        auto document = load(std::string("<svg>") + c.markup + "</svg>");
        ASSERT_TRUE(document);
        EXPECT_EQ(textElement(*document)->text(), c.text);
    }
}

TEST(TextLayout, PositionsRotationAndShifts)
{
    auto document = load("<svg><text id='t' x='10 20 30'>abcd</text></svg>");
    const auto& fragments = textElement(*document)->fragments();
    ASSERT_EQ(fragments.size(), 3u);
    EXPECT_FLOAT_EQ(fragments[0].x, 10);
    EXPECT_FLOAT_EQ(fragments[1].x, 20);
    EXPECT_FLOAT_EQ(fragments[2].x, 30);
    // Three x values serve four characters, so c and d share the last fragment.
    EXPECT_EQ(fragments[2].length, 2u);
    EXPECT_TRUE(fragments[0].startsNewTextChunk);
    EXPECT_FALSE(fragments[1].startsNewTextChunk);

    // Assigning to document destroys the previous one, so the fragments taken from it must not be
    // used from here on. The single rotate value holds for all three letters, and each gets a
    // fragment of its own.
    document = load("<svg><text id='t' rotate='10'>abc</text></svg>");
    ASSERT_EQ(textElement(*document)->fragments().size(), 3u);
    for (const SVGTextFragment& fragment : textElement(*document)->fragments())
        EXPECT_FLOAT_EQ(fragment.angle, 10);

    document = load("<svg><text id='t' y='20'>ab<tspan dy='5'>cd</tspan>e</text></svg>");
    const auto& shifted = textElement(*document)->fragments();
    ASSERT_EQ(shifted.size(), 3u);
    EXPECT_FLOAT_EQ(shifted[1].y, 25);
    // The shift outlasts the tspan: 20 + 5 = 25 also holds for the e after it.
    EXPECT_FLOAT_EQ(shifted[2].y, 25);
}

TEST(TextLayout, AnchorsAndDrawing)
{
    auto document = load("<svg width='100' height='40'><text id='t' x='50' y='30' font-size='20' text-anchor='middle'"
                         " fill='#000'>Hello</text></svg>");
    ASSERT_TRUE(document);
    const auto& fragments = textElement(*document)->fragments();
    ASSERT_EQ(fragments.size(), 1u);
    EXPECT_NEAR(fragments[0].x + fragments[0].width / 2, 50, 1e-3f);

    auto rtl = load("<svg><text id='t' x='50' text-anchor='end' direction='rtl'>Hello</text></svg>");
    // In right-to-left text the end is the left edge, so the fragment starts at 50 itself;
    // left-to-right text would start at 50 minus its width.
    EXPECT_FLOAT_EQ(textElement(*rtl)->fragments()[0].x, 50);

    if (fragments[0].width == 0.f)
        GTEST_SKIP() << "no system sans-serif face installed";
    const Bitmap bitmap = document->renderToBitmap();
    int inked = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            inked += alpha(pixel(bitmap, x, y)) > 0;
    EXPECT_GT(inked, 50);
    const Box box = document->getElementById("t").getBoundingBox();
    EXPECT_NEAR(box.h, 20, 1e-3f);
    EXPECT_GT(box.w, 30);
}

// Opaque pixels of `bitmap` in columns [from, to): how many, and how many are not `colour`.
struct Ink {
    int opaque = 0;
    int other = 0;
};

// Only fully opaque pixels count, as the blended edges of glyphs would never equal the plain
// colour. The bounds are cut to whole columns and clamped to the bitmap, so a range that reaches
// outside is shortened and an empty one gives zeros.
Ink inkBetween(const Bitmap& bitmap, float from, float to, uint32_t colour)
{
    Ink ink;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = std::max(0, int(from)); x < std::min(bitmap.width(), int(to)); ++x) {
            const uint32_t value = pixel(bitmap, x, y);
            if (alpha(value) == 255) {
                ++ink.opaque;
                ink.other += value != colour;
            }
        }
    }
    return ink;
}

TEST(TextDrawing, TspanFillAndTextAsClipPath)
{
    // The tspan draws in its own fill; its opacity opens no group and changes nothing.
    auto document = load("<svg width='160' height='40'><text id='t' x='2' y='32' font-size='32' fill='#f00'>"
                         "HH<tspan fill='#00f' opacity='0'>HH</tspan></text></svg>");
    ASSERT_TRUE(document);
    const auto& fragments = textElement(*document)->fragments();
    ASSERT_EQ(fragments.size(), 2u);
    if (fragments[0].width == 0.f)
        GTEST_SKIP() << "no system sans-serif face installed";
    Bitmap bitmap = document->renderToBitmap();
    const Ink text = inkBetween(bitmap, fragments[0].x, fragments[0].x + fragments[0].width, 0xFFFF0000u);
    const Ink tspan = inkBetween(bitmap, fragments[1].x, fragments[1].x + fragments[1].width, 0xFF0000FFu);
    EXPECT_GT(text.opaque, 20);
    EXPECT_EQ(text.other, 0);
    EXPECT_GT(tspan.opaque, 20);
    EXPECT_EQ(tspan.other, 0);

    // Text in a clip path clips by its glyphs, whatever its own paint.
    document = load("<svg width='160' height='40'><defs><clipPath id='c'><text id='t' x='2' y='32' font-size='32'"
                    " fill='none'>HH</text></clipPath></defs>"
                    "<rect width='160' height='40' fill='#0f0' clip-path='url(#c)'/></svg>");
    ASSERT_TRUE(document);
    EXPECT_TRUE(static_cast<const SVGClipPathElement*>(document->getElementById("c").element())->requiresMasking());
    // This reference points into the current document, which must stay in place until the last
    // check; at throws if there is no fragment.
    const SVGTextFragment& glyphs = textElement(*document)->fragments().at(0);
    bitmap = document->renderToBitmap();
    const Ink inside = inkBetween(bitmap, glyphs.x, glyphs.x + glyphs.width, 0xFF00FF00u);
    EXPECT_GT(inside.opaque, 20);
    EXPECT_EQ(inside.other, 0);
    // The bitmap is 40 high, so the limit is half the area of the columns scanned.
    EXPECT_LT(inside.opaque, int(glyphs.width) * 40 / 2);  // glyphs, not their box
    EXPECT_EQ(inkBetween(bitmap, glyphs.x + glyphs.width + 2, 160, 0xFF00FF00u).opaque, 0);
    EXPECT_EQ(pixel(bitmap, 150, 20), 0u);
}

}  // namespace
