// When the canvas may draw the document's rendering kept from an earlier paint, worked out
// without a window, and the rendering of the part of the document in view.
#include <gtest/gtest.h>

#include "SvgCanvasRenderReuse.h"
#include "SvgCanvasVisiblePart.h"
#include "SvgDocument.h"
#include "document.h"
#include "test_svg_as_written.h"

#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

int kTreeA, kTreeB;  // two trees, told apart by address only

const DocumentRenderKey kKept{&kTreeA, 3, 40, 8.0f, wxRect(16, 24, 800, 600)};

TEST(CanvasRenderReuse, OnlyTheSameTreeLayoutZoomAndPartReuseTheRendering)
{
    struct Case {
        const char* what;
        DocumentRenderKey now;
        bool reused;
    };
    auto with = [](auto change) {
        DocumentRenderKey key = kKept;
        change(key);
        return key;
    };
    const Case cases[] = {
        {"nothing changed (a selection, an overlay, a message)", kKept, true},
        {"another tree", with([](DocumentRenderKey& k) { k.tree = &kTreeB; }), false},
        {"the document replaced at the same address", with([](DocumentRenderKey& k) { k.generation = 4; }), false},
        {"laid out again after a change", with([](DocumentRenderKey& k) { k.layoutCount = 41; }), false},
        {"another zoom", with([](DocumentRenderKey& k) { k.zoom = 9.0f; }), false},
        {"a zoom a hair away", with([](DocumentRenderKey& k) { k.zoom = std::nextafter(8.0f, 9.0f); }), false},
        {"scrolled by a pixel", with([](DocumentRenderKey& k) { k.part.x = 17; }), false},
        {"the window grew", with([](DocumentRenderKey& k) { k.part.height = 601; }), false},
        {"moved to a screen of another scale", with([](DocumentRenderKey& k) { k.deviceScale = 2; }), false},
    };
    for (const Case& c : cases) {
        DocumentRenderReuse reuse;
        EXPECT_FALSE(reuse.canReuse(c.now)) << c.what << ": nothing kept yet";
        reuse.rendered(kKept);
        EXPECT_EQ(reuse.canReuse(c.now), c.reused) << c.what;
        reuse.forget();
        EXPECT_FALSE(reuse.canReuse(kKept)) << c.what << ": forgotten";
    }
}

TEST(CanvasRenderReuse, TheOutlinesOwnLayoutKeepsTheRenderingOnlyWhenNothingChangedBefore)
{
    DocumentRenderReuse reuse;
    // The outlines lay the tree out once more after the rendering at 40: still the same picture.
    reuse.rendered(kKept);
    reuse.laidOutUnchanged(40, 41);
    DocumentRenderKey next = kKept;
    next.layoutCount = 41;
    EXPECT_TRUE(reuse.canReuse(next));
    EXPECT_FALSE(reuse.canReuse(kKept));
    // A tool's preview laid the tree out between the rendering and the outlines' layout (42 to
    // 43): the kept rendering shows the tree before the preview and stays stale.
    reuse.laidOutUnchanged(42, 43);
    next.layoutCount = 43;
    EXPECT_FALSE(reuse.canReuse(next));
    // Nothing kept: nothing to carry over.
    DocumentRenderReuse empty;
    empty.laidOutUnchanged(40, 41);
    EXPECT_FALSE(empty.holdsRendering());
}

const char* const kIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                          "<rect x=\"4\" y=\"4\" width=\"8\" height=\"8\" fill=\"#ff0000\"/></svg>";

uint32_t pixelAt(const wxlunasvg::Bitmap& bitmap, int x, int y)
{
    uint32_t pixel = 0;
    std::memcpy(&pixel, bitmap.data() + size_t(y) * size_t(bitmap.stride()) + size_t(x) * 4, 4);
    return pixel;
}

TEST(CanvasRenderReuse, ThePartInViewIsRenderedAtItsPlaceIntoMemoryKeptBetweenPaints)
{
    qbSvgDocument document;
    ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(kIcon), ""));
    document.updateLayout();
    // At zoom 1000 the document is 16000 pixels wide; the part in view starts inside the rect.
    const wxRect part(3000, 3000, 2000, 1500);
    wxlunasvg::Bitmap pixels;
    ASSERT_TRUE(renderVisibleDocumentPart(document, 1000.0f, part, pixels));
    ASSERT_EQ(pixels.width(), 2000);
    ASSERT_EQ(pixels.height(), 1500);
    // Document pixel 3999 is still outside the rect (4 units = 4000 pixels), 4000 inside.
    EXPECT_EQ(pixelAt(pixels, 999, 999), 0u);
    EXPECT_EQ(pixelAt(pixels, 1000, 1000), 0xffff0000u);
    EXPECT_EQ(pixelAt(pixels, 1999, 1499), 0xffff0000u);
    // The next rendering of a part of the same size reuses the memory and starts transparent.
    const uint8_t* memory = pixels.data();
    ASSERT_TRUE(renderVisibleDocumentPart(document, 1000.0f, wxRect(0, 0, 2000, 1500), pixels));
    EXPECT_EQ(pixels.data(), memory);
    EXPECT_EQ(pixelAt(pixels, 1999, 1499), 0u);
}

TEST(CanvasRenderReuse, NothingIsRenderedWithoutDocumentOrForAbsurdZoomOrPart)
{
    qbSvgDocument empty;
    wxlunasvg::Bitmap pixels;
    EXPECT_FALSE(renderVisibleDocumentPart(empty, 1.0f, wxRect(0, 0, 16, 16), pixels));
    qbSvgDocument document;
    ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(kIcon), ""));
    for (float zoom : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_FALSE(renderVisibleDocumentPart(document, zoom, wxRect(0, 0, 16, 16), pixels)) << zoom;
    EXPECT_FALSE(renderVisibleDocumentPart(document, 1.0f, wxRect(), pixels));
    EXPECT_TRUE(pixels.isNull());
}

}  // namespace
