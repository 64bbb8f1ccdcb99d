// Layout and render passes: intrinsic size, bitmap sizes, compositing groups, display and
// visibility, nested viewports, the global matrix and the render entry points.
#include "document.h"
#include "render_probe.h"
#include "svgelement.h"
#include "svgrenderstate.h"

#include <gtest/gtest.h>

using namespace wxlunasvg;
using namespace render_probe;

namespace {

TEST(IntrinsicSize, FromSizeViewBoxOrContent)
{
    struct Case {
        const char* name;
        const char* text;
        float width, height;
    };
    const Case cases[] = {
        {"both sizes win over the viewBox", "<svg width='100' height='50' viewBox='0 0 10 10'/>", 100, 50},
        {"width and viewBox ratio", "<svg width='100' viewBox='0 0 10 20'/>", 100, 200},
        {"height and viewBox ratio", "<svg height='40' viewBox='0 0 10 20'/>", 20, 40},
        {"percentages count as absent", "<svg width='50%' viewBox='0 0 24 24'/>", 24, 24},
        {"content box without size or viewBox", "<svg><rect x='2' y='3' width='10' height='10'/></svg>", 12, 13},
        {"nothing at all", "<svg/>", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = load(c.text);
        ASSERT_TRUE(document);
        EXPECT_FLOAT_EQ(document->width(), c.width);
        EXPECT_FLOAT_EQ(document->height(), c.height);
    }
}

TEST(RenderToBitmap, SizesFollowTheRequestAndTheAspectRatio)
{
    struct Case {
        const char* text;
        int requestWidth, requestHeight;
        int width, height;  // 0: null bitmap
    };
    const Case cases[] = {
        {"<svg width='10.2' height='5'/>", 0, 0, 11, 5},    {"<svg width='20' height='10'/>", 100, 0, 100, 50},
        {"<svg width='20' height='10'/>", 0, 30, 60, 30},   {"<svg width='20' height='10'/>", 7, 9, 7, 9},
        {"<svg width='0' height='10'/>", 0, 0, 0, 0},       {"<svg/>", 10, 10, 0, 0},
        {"<svg width='20' height='10'/>", 100000, 0, 0, 0}, {"<svg width='1e30' height='1'/>", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.requestWidth << "x" << c.requestHeight);
        auto document = load(c.text);
        ASSERT_TRUE(document);
        const Bitmap bitmap = document->renderToBitmap(c.requestWidth, c.requestHeight);
        EXPECT_EQ(bitmap.width(), c.width);
        EXPECT_EQ(bitmap.height(), c.height);
        EXPECT_EQ(bitmap.isNull(), c.width == 0);
    }
}

TEST(RenderToBitmap, BackgroundAndPixelAlignedEdges)
{
    auto document = load("<svg width='10' height='10'><rect x='2' y='3' width='4' height='5' fill='#0000ff'/></svg>");
    ASSERT_TRUE(document);
    const Bitmap bitmap = document->renderToBitmap(20, 20, 0xFF0000FF);
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(pixel(bitmap, 3, 5), 0xFFFF0000u);
    EXPECT_EQ(pixel(bitmap, 4, 6), 0xFF0000FFu);
    EXPECT_EQ(pixel(bitmap, 11, 15), 0xFF0000FFu);
    EXPECT_EQ(pixel(bitmap, 12, 15), 0xFFFF0000u);
    EXPECT_EQ(pixel(bitmap, 11, 16), 0xFFFF0000u);
}

// Each fixture is 20 by 10 units drawn at 2 pixels per unit; probes are in pixels.
TEST(PixelProbes, Fixtures)
{
    struct Case {
        const char* file;
        std::vector<Probe> probes;
    };
    const uint32_t opaqueRed = 0xFFFF0000u, opaqueBlue = 0xFF0000FFu, none = 0u, halfRed = 0x80800000u;
    const Case cases[] = {
        // Two overlapping opaque rectangles in a group at opacity .5: one uniform colour.
        {"group_opacity.svg", {{4, 10, halfRed, 1}, {20, 10, halfRed, 1}, {36, 10, halfRed, 1}}},
        // display none hides the subtree; visibility hidden hides only what does not override it.
        {"display_visibility.svg", {{4, 4, none, 0}, {14, 4, none, 0}, {24, 4, opaqueBlue, 0}, {34, 4, opaqueRed, 0}}},
        // A nested svg at x 5 draws shifted; a root's own x and transform do nothing; a nested
        // svg of width 0 draws nothing; overflow clips the nested viewport.
        {"nested_viewports.svg",
         {{9, 4, none, 0}, {10, 4, opaqueBlue, 0}, {19, 4, opaqueBlue, 0}, {20, 4, none, 0}, {30, 14, none, 0}}},
        // A fill naming a missing id paints its fallback; fill-opacity 0 paints nothing; a stroke
        // of width 2 around a pixel-aligned rectangle.
        {"paints.svg",
         {{2, 2, opaqueRed, 0}, {12, 2, none, 0}, {20, 4, opaqueBlue, 0}, {22, 6, opaqueBlue, 0}, {24, 8, none, 0}}},
        // Bounding-box clips keep the left half of boxes at x 1 and 11 (8 wide): by path on the
        // left, by coverage on the right; edges fall on pixel boundaries.
        {"half_clip.svg",
         {{1, 1, none, 0},
          {2, 2, opaqueRed, 0},
          {9, 10, opaqueRed, 0},
          {10, 10, none, 0},
          {21, 17, none, 0},
          {22, 9, opaqueBlue, 0},
          {29, 10, opaqueBlue, 0},
          {29, 17, opaqueBlue, 0},
          {30, 10, none, 0},
          {36, 10, none, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto document = Document::loadFromFile(fixture(c.file));
        ASSERT_TRUE(document);
        const Bitmap bitmap = document->renderToBitmap(40, 20);
        ASSERT_FALSE(bitmap.isNull());
        expectProbes(bitmap, c.probes);
    }
}

TEST(CompositingGroups, LayerOnlyWhenItChangesTheResult)
{
    auto document = load("<svg width='10' height='10'><g id='plain'><rect width='4' height='4'/></g>"
                         "<g id='faded' opacity='0.5'><rect width='4' height='4'/></g></svg>");
    ASSERT_TRUE(document);
    Bitmap bitmap(10, 10);
    const SVGRenderState top(Transform::Identity, SVGRenderMode::Painting, Canvas::create(bitmap));
    for (const char* id : {"plain", "faded"}) {
        SCOPED_TRACE(id);
        const SVGElement* group = document->getElementById(id).element();
        const SVGBlendInfo blendInfo(group);
        SVGRenderState state(group, top, Transform::Identity);
        state.beginGroup(blendInfo);
        const bool layered = state.canvas() != top.canvas();
        EXPECT_EQ(layered, group->opacity() < 1.f);
        if (layered) {
            // Sized to the element's box, not the whole canvas.
            EXPECT_EQ(state.canvas()->width(), 4);
            EXPECT_EQ(state.canvas()->height(), 4);
        }
        state.endGroup(blendInfo);
    }
    // Inside a clip path, opacity never needs a layer.
    EXPECT_FALSE(SVGBlendInfo(nullptr, nullptr, 0.5f).requiresCompositing(SVGRenderMode::Clipping));
    EXPECT_TRUE(SVGBlendInfo(nullptr, nullptr, 0.99f).requiresCompositing(SVGRenderMode::Painting));
}

TEST(CompositingGroups, LayersOfHugeElementsStayWithinTheCanvas)
{
    // The group's box is far beyond any surface; its layer is cut to the picture.
    auto document = load("<svg width='16' height='16'><g opacity='0.5'>"
                         "<rect x='-5e6' y='-5e6' width='1e7' height='1e7' fill='#ff0000'/></g></svg>");
    ASSERT_TRUE(document);
    const Bitmap bitmap = document->renderToBitmap(64, 64);
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_NEAR(alpha(pixel(bitmap, 0, 0)), 128, 1);
    EXPECT_NEAR(alpha(pixel(bitmap, 63, 63)), 128, 1);
}

TEST(ElementHandles, GlobalMatrixThroughGroupsAndTheRootViewBox)
{
    auto document = load("<svg width='64' height='64' viewBox='0 0 32 32'><g transform='translate(10,0)'>"
                         "<rect id='r' width='1' height='1'/></g></svg>");
    ASSERT_TRUE(document);
    const Matrix matrix = document->getElementById("r").getGlobalMatrix();
    EXPECT_FLOAT_EQ(matrix.a * 0 + matrix.c * 0 + matrix.e, 20);
    EXPECT_FLOAT_EQ(matrix.b * 0 + matrix.d * 0 + matrix.f, 0);
    EXPECT_FLOAT_EQ(matrix.a, 2);
}

TEST(ElementHandles, ElementPictureTouchesAllFourEdges)
{
    auto document = load("<svg width='40' height='40'><path id='p' transform='translate(7.3,4.6)' "
                         "d='M0 0 L10 3 L4 9 Z' fill='#00ff00' stroke='#000' stroke-width='1.5' "
                         "stroke-linejoin='round'/></svg>");
    ASSERT_TRUE(document);
    const Element element = document->getElementById("p");
    const Bitmap bitmap = element.renderToBitmap(64, 0);
    ASSERT_FALSE(bitmap.isNull());
    const int w = bitmap.width(), h = bitmap.height();
    auto rowInked = [&](int y) {
        for (int x = 0; x < w; ++x)
            if (alpha(pixel(bitmap, x, y)) > 0)
                return true;
        return false;
    };
    auto columnInked = [&](int x) {
        for (int y = 0; y < h; ++y)
            if (alpha(pixel(bitmap, x, y)) > 0)
                return true;
        return false;
    };
    EXPECT_TRUE(rowInked(0));
    EXPECT_TRUE(rowInked(h - 1));
    EXPECT_TRUE(columnInked(0));
    EXPECT_TRUE(columnInked(w - 1));

    EXPECT_TRUE(Element().renderToBitmap(10, 10).isNull());
    auto empty = load("<svg><rect id='e' width='0' height='3'/></svg>");
    EXPECT_TRUE(empty->getElementById("e").renderToBitmap(10, 10).isNull());
}

TEST(ElementHandles, RenderComposesOverTheBitmap)
{
    auto document = load("<svg width='4' height='4'><rect id='r' x='2' width='2' height='4' fill='#0000ff'/></svg>");
    ASSERT_TRUE(document);
    Bitmap bitmap(4, 4);
    bitmap.clear(0xFF0000FF);
    document->getElementById("r").render(bitmap);
    EXPECT_EQ(pixel(bitmap, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(pixel(bitmap, 3, 3), 0xFF0000FFu);
    Bitmap null;
    document->render(null);
    document->getElementById("r").render(null);
}

TEST(CanvasResize, ResponsiveSizeFollowsTheNewViewBox)
{
    auto document = load("<svg width='32' height='32' viewBox='0 0 32 32'><rect width='64' height='64'/></svg>");
    ASSERT_TRUE(document);
    document->setCanvas(64, 48, true);
    document->updateLayout();
    // The cleared width and height no longer hold the old 32: the viewBox decides.
    EXPECT_FLOAT_EQ(document->width(), 64);
    EXPECT_FLOAT_EQ(document->height(), 48);
    const Bitmap bitmap = document->renderToBitmap();
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.width(), 64);
    EXPECT_EQ(pixel(bitmap, 63, 47), 0xFF000000u);

    document->setCanvas(16, 16, false);
    document->updateLayout();
    EXPECT_FLOAT_EQ(document->width(), 16);
}

}  // namespace
