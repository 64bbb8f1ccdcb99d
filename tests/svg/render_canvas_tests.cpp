// Drawing canvas, layers, luminance masks and the font cache.
#include "graphics.h"
#include "render_probe.h"
#include "svglayoutstate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace wxlunasvg;
using namespace render_probe;

namespace {

TEST(CanvasLayers, SizeAndOffsetFromTheDeviceRectangle)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float x, y, w, h;
        int offsetX, offsetY, width, height;
    };
    // The offset is the floor of the corner and the far edge is rounded up, so x -3.25 with width
    // 2 ends at -1.25 and covers -4 to -1: three pixels. A zero, negative, NaN or 2e7 size, or a
    // NaN corner, gives one pixel at the origin rather than a null canvas.
    const Case cases[] = {
        {0.5f, 0.5f, 10, 10, 0, 0, 11, 11}, {0, 0, 0, 10, 0, 0, 1, 1},   {0, 0, 10, -1, 0, 0, 1, 1},
        {-3.25f, 7.75f, 2, 2, -4, 7, 3, 3}, {0, 0, 2e7f, 4, 0, 0, 1, 1}, {0, 0, nan, 4, 0, 0, 1, 1},
        {nan, 0, 4, 4, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        const CanvasPtr canvas = Canvas::create(c.x, c.y, c.w, c.h);
        ASSERT_FALSE(canvas->isNull());
        EXPECT_EQ(canvas->x(), c.offsetX);
        EXPECT_EQ(canvas->y(), c.offsetY);
        EXPECT_EQ(canvas->width(), c.width);
        EXPECT_EQ(canvas->height(), c.height);
    }
}

TEST(CanvasLayers, ImpossibleSurfaceDrawsNothingAndNeverCrashes)
{
    // Allowed as a layer size but beyond what the rasteriser can hold.
    const CanvasPtr huge = Canvas::create(0, 0, 100000, 8);
    EXPECT_TRUE(huge->isNull());
    EXPECT_EQ(huge->width(), 0);
    Path path;
    path.addRect(0, 0, 4, 4);
    // No expectation is tied to these three calls: they only have to return on a canvas that has
    // no surface.
    huge->setColor(Color::White);
    huge->fillPath(path, FillRule::NonZero, Transform::Identity);
    huge->convertToLuminanceMask();

    Bitmap bitmap(4, 4);
    // clear() takes RGBA while pixel() reads ARGB, so this opaque red comes back as 0xFFFF0000.
    bitmap.clear(0xFF0000FF);
    const CanvasPtr target = Canvas::create(bitmap);
    // Blended over, it adds nothing; as a coverage, it leaves nothing.
    target->blendCanvas(*huge, BlendMode::SrcOver, 1.f);
    EXPECT_EQ(pixel(bitmap, 1, 1), 0xFFFF0000u);
    // DstIn multiplies the target by the source's alpha, so a null source has to count as alpha 0.
    // Returning early, which is right for SrcOver, would leave the red standing here.
    target->blendCanvas(*huge, BlendMode::DstIn, 1.f);
    EXPECT_EQ(pixel(bitmap, 1, 1), 0u);
}

TEST(CanvasLayers, DrawingUsesDeviceSpaceAndBlendsAtTheLayerOffset)
{
    Bitmap bitmap(10, 10);
    const CanvasPtr target = Canvas::create(bitmap);
    // Covers device pixels 4 and 5 on both axes; the probes at 3 and 6 lie just outside.
    const CanvasPtr layer = Canvas::create(4, 4, 2, 2);
    Path path;
    path.addRect(0, 0, 10, 10);
    layer->setColor(Color(0xFF00FF00));
    // Given in device space: the layer keeps only its own pixels.
    layer->fillPath(path, FillRule::NonZero, Transform::Identity);
    target->blendCanvas(*layer, BlendMode::SrcOver, 0.5f);
    EXPECT_EQ(pixel(bitmap, 3, 3), 0u);
    // Pixels are premultiplied, so half opacity brings alpha and green down together: 255 x 0.5 =
    // 127.5, read as 128.
    EXPECT_EQ(alpha(pixel(bitmap, 4, 4)), 128);
    EXPECT_EQ(green(pixel(bitmap, 5, 5)), 128);
    EXPECT_EQ(pixel(bitmap, 6, 6), 0u);
}

TEST(CanvasLayers, LuminanceMaskTakesAlphaFromColour)
{
    struct Case {
        uint32_t argb;
        int expectedAlpha;
    };
    // The results fit weights of 2, 3 and 1 sixths for red, green and blue with the fraction
    // dropped: 255 x 3 / 6 = 127.5 gives 127. For the grey, multiplying by alpha once more would
    // give 64 instead of 128.
    const Case cases[] = {
        {0xFFFFFFFF, 255}, {0xFFFF0000, 85}, {0xFF00FF00, 127},
        {0xFF0000FF, 42},  {0x00000000, 0},  {0x80808080, 128},  // premultiplied grey: alpha is not used
    };
    // Seven pixels in a row: four through the grouped loop, the rest one by one.
    Bitmap bitmap(7, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.argb);
        for (int x = 0; x < 7; ++x)
            std::memcpy(bitmap.data() + x * 4, &c.argb, 4);
        // Converts the bitmap's pixels in place, hence the refill for each case. Afterwards the
        // colour bytes are zero and alpha alone holds the mask value.
        Canvas(bitmap).convertToLuminanceMask();
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(pixel(bitmap, x, 0), uint32_t(c.expectedAlpha) << 24);
    }
}

TEST(Fonts, CacheChoosesTheBestFaceAndRefusesNullFaces)
{
    // A cache of its own, with no faces yet, so even the empty family finds nothing here; the
    // shared cache queried below can answer it.
    FontFaceCache cache;
    EXPECT_FALSE(cache.addFontFace("Sans", false, false, FontFace()));
    EXPECT_TRUE(cache.getFontFace("Sans", false, false).isNull());
    EXPECT_TRUE(cache.getFontFace("", true, true).isNull());
    EXPECT_EQ(Font(cache.getFontFace("", false, false), 12).measureText(U"abc"), 0.f);

    const FontFace system = fontFaceCache()->getFontFace("", false, false);
    if (system.isNull())
        GTEST_SKIP() << "no system sans-serif face installed";
    const FontFace bold = fontFaceCache()->getFontFace("", true, false);
    ASSERT_TRUE(cache.addFontFace("Sans", false, false, system));
    ASSERT_TRUE(cache.addFontFace("Sans", true, false, bold));
    // Bold italic with only regular and bold: bold matches one flag more.
    EXPECT_EQ(cache.getFontFace("Sans", true, true).get(), bold.get());
    // Regular agrees on "not bold" and bold agrees on neither flag, so regular wins.
    EXPECT_EQ(cache.getFontFace("Sans", false, true).get(), system.get());

    const Font font(system, 16);
    EXPECT_GT(font.ascent(), 0.f);
    EXPECT_LT(font.descent(), 0.f);
    EXPECT_GT(font.measureText(U"Hello"), font.measureText(U"Hi"));
    EXPECT_EQ(Font(system, 0).measureText(U"Hello"), 0.f);
}

TEST(Fonts, LayoutStateFallsBackToTheDefaultFamily)
{
    auto document = load("<svg><text font-family=\"'No Such Family', Nope\" font-size=\"20\">x</text></svg>");
    ASSERT_TRUE(document);
    SVGLayoutState root;
    // The cast is unchecked and relies on the markup having no whitespace between the two tags,
    // where a text node could come first.
    SVGLayoutState text(root, static_cast<SVGElement*>(document->rootElement()->firstChild()));
    const Font font = text.font();
    EXPECT_EQ(font.size(), 20.f);
    // Compared with what the shared cache answers, not with a named face, so the result does not
    // depend on which fonts are installed.
    EXPECT_EQ(font.face().get(), fontFaceCache()->getFontFace("", false, false).get());
}

}  // namespace
