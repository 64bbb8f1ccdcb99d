// When the canvas may draw the document's rendering kept from an earlier paint, worked out
// without a window, and the rendering of the part of the document in view.
#include <gtest/gtest.h>

#include "SvgCanvasChangedArea.h"
#include "SvgCanvasRenderReuse.h"
#include "SvgCanvasVisiblePart.h"
#include "SvgCanvasZoom.h"
#include "SvgDocument.h"
#include "document.h"
#include "test_svg_as_written.h"

#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

int kTreeA, kTreeB;  // two trees, told apart by address only

// The fields are the tree, its generation, the layout count, the zoom and the part in view. The
// device scale keeps its default, which the last case below must differ from.
const DocumentRenderKey kKept{&kTreeA, 3, 40, 8.0f, wxRect(16, 24, 800, 600)};

TEST(CanvasRenderReuse, OnlyTheSameTreeLayoutZoomAndPartReuseTheRendering)
{
    struct Case {
        const char* what;
        DocumentRenderKey now;
        bool reused;
    };
    // Copies the kept key and changes one field, so a row that fails names the one field the
    // comparison overlooked.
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
        // A new object for each row keeps the forget() at the end of one from hiding a fault in
        // the next.
        DocumentRenderReuse reuse;
        EXPECT_FALSE(reuse.canReuse(c.now)) << c.what << ": nothing kept yet";
        reuse.rendered(kKept);
        EXPECT_EQ(reuse.canReuse(c.now), c.reused) << c.what;
        // After this even the very key that was rendered is refused, so the next paint has to
        // render.
        reuse.forget();
        EXPECT_FALSE(reuse.canReuse(kKept)) << c.what << ": forgotten";
    }
}

TEST(CanvasRenderReuse, TheOutlinesOwnLayoutKeepsTheRenderingOnlyWhenNothingChangedBefore)
{
    DocumentRenderReuse reuse;
    // The outlines lay the tree out once more after the rendering at 40: still the same picture.
    reuse.rendered(kKept);
    // The first number is the layout count before the outlines' layout and the second the count
    // after it. The kept key moves from 40 to 41 only because it stood at exactly 40.
    reuse.laidOutUnchanged(40, 41);
    DocumentRenderKey next = kKept;
    next.layoutCount = 41;
    EXPECT_TRUE(reuse.canReuse(next));
    // The count is replaced and not added as a second valid one: a key with the old 40 no longer
    // matches.
    EXPECT_FALSE(reuse.canReuse(kKept));
    // A tool's preview laid the tree out between the rendering and the outlines' layout (42 to
    // 43): the kept rendering shows the tree before the preview and stays stale.
    reuse.laidOutUnchanged(42, 43);
    // The kept count is still 41, not 42, so the call above changed nothing. Had it accepted any
    // starting count, the picture from before the preview would be drawn as current.
    next.layoutCount = 43;
    EXPECT_FALSE(reuse.canReuse(next));
    // Nothing kept: nothing to carry over.
    DocumentRenderReuse empty;
    empty.laidOutUnchanged(40, 41);
    EXPECT_FALSE(empty.holdsRendering());
}

// The square covers units 4 to 12 of 16 and leaves a transparent margin, so a pixel's colour tells
// whether the part was rendered at its right place.
const char* const kIcon = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\">"
                          "<rect x=\"4\" y=\"4\" width=\"8\" height=\"8\" fill=\"#ff0000\"/></svg>";

// Rows lie stride() bytes apart, which need not equal four times the width. The copy avoids
// reading the bytes through a pointer of another type. In the value read, the alpha is the top
// byte, so opaque red is 0xffff0000. The coordinates are not checked and must lie inside the
// bitmap.
uint32_t pixelAt(const wxlunasvg::Bitmap& bitmap, int x, int y)
{
    uint32_t pixel = 0;
    std::memcpy(&pixel, bitmap.data() + size_t(y) * size_t(bitmap.stride()) + size_t(x) * 4, 4);
    return pixel;
}

TEST(CanvasRenderReuse, ChangesShownWithinAnAreaRenderOnlyThatAreaAgain)
{
    using Need = DocumentRenderPlan::Need;
    // The kept key at another layout count, as if the tree had been laid out since and nothing
    // else had moved.
    auto at = [](unsigned long layoutCount) {
        DocumentRenderKey key = kKept;
        key.layoutCount = layoutCount;
        return key;
    };
    // They overlap on purpose. Together they span x from 100 to 170 and y from 100 to 140, hence
    // the 70 by 40 area expected for two changes in a row.
    const wxRect first(100, 100, 40, 30), second(130, 110, 40, 30);
    // One report made to the reuse between two paints. The zoom and the area count only for a
    // change; a layout that changed nothing has just its two counts.
    struct Step {
        enum Kind {
            change,
            unchangedLayout
        } kind;
        unsigned long before, after;
        float zoom;
        wxRect area;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        DocumentRenderKey now;
        Need need;
        wxRect area;
    };
    // An area is enough only if the reports form an unbroken chain from the kept count, 40, to the
    // count now. 40 to 41 and 41 to 43 do; 40 to 41 and 42 to 43 leave a layout unexplained, and
    // the whole part is rendered. The area is in pixels, so it must also have been measured at the
    // kept zoom. It is cut to the part in view: (10, 20) to (40, 50) becomes 24 by 26 from (16,
    // 24), and an area wholly outside needs nothing.
    const Case cases[] = {
        {"one change", {{Step::change, 40, 41, 8.0f, first}}, at(41), Need::area, first},
        {"two changes in a row add up",
         {{Step::change, 40, 41, 8.0f, first}, {Step::change, 41, 43, 8.0f, second}},
         at(43),
         Need::area,
         wxRect(100, 100, 70, 40)},
        {"the outlines' own layout after a change",
         {{Step::change, 40, 41, 8.0f, first}, {Step::unchangedLayout, 41, 42, 8.0f, {}}},
         at(42),
         Need::area,
         first},
        {"a layout nobody accounted for after the change",
         {{Step::change, 40, 41, 8.0f, first}},
         at(42),
         Need::whole,
         {}},
        {"a layout nobody accounted for before the change",
         {{Step::change, 41, 42, 8.0f, first}},
         at(42),
         Need::whole,
         {}},
        {"a gap between two changes",
         {{Step::change, 40, 41, 8.0f, first}, {Step::change, 42, 43, 8.0f, second}},
         at(43),
         Need::whole,
         {}},
        {"measured at another zoom", {{Step::change, 40, 41, 9.0f, first}}, at(41), Need::whole, {}},
        {"out of view", {{Step::change, 40, 41, 8.0f, wxRect(2000, 0, 10, 10)}}, at(41), Need::nothing, {}},
        {"partly in view",
         {{Step::change, 40, 41, 8.0f, wxRect(10, 20, 30, 30)}},
         at(41),
         Need::area,
         wxRect(16, 24, 24, 26)},
        {"scrolled since",
         {{Step::change, 40, 41, 8.0f, first}},
         [&] {
             // The reports are complete here, but the kept pixels lie one column off, so the area
             // alone would not mend the picture.
             DocumentRenderKey key = at(41);
             key.part.x += 1;
             return key;
         }(),
         Need::whole,
         {}},
    };
    for (const Case& c : cases) {
        DocumentRenderReuse reuse;
        reuse.rendered(kKept);
        for (const Step& step : c.steps) {
            if (step.kind == Step::change)
                reuse.changedOnlyWithin(step.before, step.after, step.zoom, step.area);
            else
                reuse.laidOutUnchanged(step.before, step.after);
        }
        // The plan is read only after the steps have been replayed, as a paint would do after any
        // number of reports.
        const DocumentRenderPlan plan = reuse.plan(c.now);
        EXPECT_EQ(plan.need, c.need) << c.what;
        if (c.need == Need::area)
            EXPECT_EQ(plan.area, c.area) << c.what;
        // Brought up to date, the rendering is kept as it is until the next change.
        reuse.rendered(c.now);
        // Collected areas must be gone once the rendering is reported, or each later paint would
        // render them again.
        EXPECT_EQ(reuse.plan(c.now).need, Need::nothing) << c.what;
    }
    // Nothing kept: a change has nothing to add to.
    DocumentRenderReuse empty;
    // A change alone does not make a rendering: with none kept, the area would be drawn into a
    // bitmap without the rest of the picture.
    empty.changedOnlyWithin(40, 41, 8.0f, first);
    EXPECT_EQ(empty.plan(at(41)).need, Need::whole);
}

// Gives null if the text does not load, so callers assert on the result first. The document comes
// back laid out and can be measured and rendered at once.
std::unique_ptr<qbSvgDocument> loadedDocument(const std::string& text)
{
    auto document = std::make_unique<qbSvgDocument>();
    if (!document->LoadFromData(testSvgAsWritten(text), ""))
        return nullptr;
    document->updateLayout();
    return document;
}

// Keeps the order of the ids. They must exist in the document, since a failed lookup is not
// reported here.
std::vector<wxlunasvg::Element> elementsById(const qbSvgDocument& document, std::vector<std::string> ids)
{
    std::vector<wxlunasvg::Element> elements;
    for (const std::string& id : ids)
        elements.push_back(document.getLunaDocument()->getElementById(id));
    return elements;
}

TEST(CanvasRenderReuse, TheAreaAChangeShowsInCoversFillStrokeAndSmoothing)
{
    const std::string shapes = "<rect id='plain' x='2' y='3' width='4' height='2' fill='#f00'/>"
                               "<rect id='stroked' x='2' y='3' width='4' height='2' stroke='#000' stroke-width='2' "
                               "stroke-linejoin='round'/>"
                               "<g id='group' transform='translate(10 0)'><circle cx='2' cy='2' r='1'/></g>"
                               "<rect id='gone' x='9' y='9' width='1' height='1' display='none'/>"
                               "<text id='words' x='1' y='12'>Hi</text>"
                               "<clipPath id='clip'><rect id='clipper' width='3' height='3'/></clipPath>";
    auto document =
        loadedDocument("<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>" + shapes + "</svg>");
    ASSERT_TRUE(document);
    // No value means that the area cannot be told and the caller must render everything; an empty
    // rectangle means that it is known and nothing shows.
    struct Case {
        std::vector<std::string> ids;
        float zoom;
        std::optional<wxRect> area;
    };
    // The area is the painted box in pixels with 2 more on each side for smoothing. At zoom 10 the
    // plain rectangle covers x 20 to 60 and y 30 to 50, giving (18, 28) and 44 by 24. A stroke 2
    // wide adds 1 unit, or 10 pixels, on each side. The area is not cut to the document, so y can
    // be -1. A hidden element gives an empty area, while a shape inside a clip path gives none,
    // because it alters what other elements show.
    const Case cases[] = {
        {{"plain"}, 10.0f, wxRect(18, 28, 44, 24)},
        {{"stroked"}, 10.0f, wxRect(8, 18, 64, 44)},
        {{"group"}, 4.0f, wxRect(42, 2, 12, 12)},
        {{"plain", "group"}, 1.0f, wxRect(0, -1, 15, 8)},
        {{"gone"}, 8.0f, wxRect()},
        {{"clipper"}, 8.0f, std::nullopt},
        {{"plain"}, 0.0f, std::nullopt},
        {{"plain"}, std::numeric_limits<float>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases) {
        // The elements are measured together, so plain and group give one rectangle around both,
        // including the gap between them.
        const std::optional<wxRect> area = drawnAreaOfElements(*document, elementsById(*document, c.ids), c.zoom);
        EXPECT_EQ(area.has_value(), c.area.has_value()) << c.ids.front() << " at " << c.zoom;
        if (area && c.area)
            EXPECT_EQ(*area, *c.area) << c.ids.front() << " at " << c.zoom;
    }
    // A use shows the element a second time: its copy's pixels count too, unless the use is
    // drawn elsewhere.
    const std::string xlink = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
                              "width='16' height='16'>" +
                              shapes;
    auto withUse = loadedDocument(xlink + "<use xlink:href='#plain' x='8'/></svg>");
    ASSERT_TRUE(withUse);
    // The rectangle spans units 2 to 6 and its copy 10 to 14. At zoom 8 that is pixels 16 to 112,
    // and with the margin the area starts at 14 and is 100 wide.
    EXPECT_EQ(drawnAreaOfElements(*withUse, elementsById(*withUse, {"plain"}), 8.0f), wxRect(14, 22, 100, 20));
    auto clippedUse = loadedDocument(xlink + "<clipPath id='c2'><use xlink:href='#plain'/></clipPath></svg>");
    ASSERT_TRUE(clippedUse);
    // Here the copy only shapes a clip, and what it changes lies wherever that clip is used, so no
    // area is given.
    EXPECT_FALSE(drawnAreaOfElements(*clippedUse, elementsById(*clippedUse, {"plain"}), 8.0f).has_value());
}

// A tiny picture of three pixels by two, one of them half transparent.
const std::string kPicture =
    "data:image/png;base64,"
    "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAYAAACddGYaAAAAF0lEQVR4nGM4ISf3X+4EEMudaGBA5gAAj6gLFR9BqegAAAAASUVORK5CYII=";

// Text, images and uses draw within the area: every pixel of a rendering of a document that
// draws only them (and what a use shows) lies inside it.
TEST(CanvasRenderReuse, TheAreaHoldsEveryPixelOfTextImagesAndUses)
{
    struct Case {
        const char* what;
        std::string content;
        std::vector<std::string> ids;
    };
    // In each row everything painted belongs to the measured element or is a copy of it. An
    // unrelated shape would count as pixels outside the area and fail the test for the wrong
    // reason.
    const Case cases[] = {
        {"stroked text with descenders and a turned letter",
         "<text id='it' x='2' y='9' font-size='8' stroke='#000' stroke-width='0.6' rotate='0 0 30'>gjQy</text>",
         {"it"}},
        {"text in a turned group",
         "<g id='it' transform='rotate(20 8 8)'><text x='1' y='12' font-size='6' font-style='italic'>fgh</text></g>",
         {"it"}},
        {"an image", "<image id='it' x='2.5' y='3' width='7' height='5' xlink:href='" + kPicture + "'/>", {"it"}},
        {"a group holding a use",
         "<defs><path id='shape' d='M0 0h4l-2 3z' stroke='#00f'/></defs>"
         "<g id='it' transform='translate(1 1)'><use xlink:href='#shape' x='5' y='2'/></g>",
         {"it"}},
        {"a shape a use shows again",
         "<rect id='it' x='1' y='1' width='3' height='2'/><use xlink:href='#it' x='9' y='8'/>",
         {"it"}},
        {"a group a chain of uses shows",
         "<g id='it'><circle cx='2' cy='2' r='1.5'/></g><defs><use id='once' xlink:href='#it' x='4'/></defs>"
         "<use xlink:href='#once' y='9'/>",
         {"it"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto document = loadedDocument("<svg xmlns='http://www.w3.org/2000/svg' "
                                       "xmlns:xlink='http://www.w3.org/1999/xlink' width='16' height='16'>" +
                                       c.content + "</svg>");
        ASSERT_TRUE(document);
        for (const float zoom : {3.0f, 8.0f}) {
            const std::optional<wxRect> area = drawnAreaOfElements(*document, elementsById(*document, c.ids), zoom);
            ASSERT_TRUE(area.has_value()) << "at zoom " << zoom;
            // The part is the whole document, 48 or 128 pixels square, so paint that strays
            // anywhere on it is found.
            const wxRect part(wxPoint(0, 0), documentPixelSize(16, 16, zoom));
            wxlunasvg::Bitmap pixels;
            ASSERT_TRUE(renderVisibleDocumentPart(*document, zoom, part, pixels));
            int drawn = 0, outside = 0;
            for (int y = 0; y < part.height; ++y) {
                for (int x = 0; x < part.width; ++x) {
                    // Only a fully transparent pixel is zero, so the faintest smoothed edge counts
                    // as drawn.
                    if (pixelAt(pixels, x, y) == 0)
                        continue;
                    ++drawn;
                    outside += !area->Contains(x, y);
                }
            }
            // A blank rendering would have no pixel outside either, so this keeps the next check
            // from passing without having tested anything.
            EXPECT_GT(drawn, 0) << "at zoom " << zoom;
            EXPECT_EQ(outside, 0) << "at zoom " << zoom;
        }
    }
}

// Moving an element and rendering again only where it was and where it is gives the pixels a
// fresh rendering of the whole part gives, at every zoom and scroll position.
TEST(CanvasRenderReuse, RenderingTheChangedAreaAgainEqualsAFreshRendering)
{
    // The gradient covers the whole document, so an area that is cleared and not fully painted
    // again, or painted at a shifted place, differs in colour. The shapes overlap and some are
    // half transparent, which shows any layer painted twice. The uses give the moved rectangle and
    // the curve a second place that must be rendered again as well.
    const std::string icon =
        "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='32' height='32' "
        "viewBox='0 0 32 32'>"
        "<linearGradient id='fade'><stop offset='0' stop-color='#f80'/><stop offset='1' stop-color='#08f'/>"
        "</linearGradient>"
        "<rect x='0' y='0' width='32' height='32' fill='url(#fade)'/>"
        "<g opacity='0.7'><rect id='moved' x='3.3' y='4.1' width='5' height='3.5' fill='#c03030' stroke='#000' "
        "stroke-width='0.7'/>"
        "<circle id='round' cx='6' cy='6' r='2.2' fill='#3060c0' stroke='#fff' stroke-width='0.3'/></g>"
        "<path id='curve' d='M2 12 c3 -4 6 4 9 0 s2 5 -1 6z' fill='#e01b24' fill-opacity='0.5' stroke='#080'/>"
        "<text id='words' x='14' y='20' font-size='7' fill='#204a87' stroke='#fce94f' stroke-width='0.4'>Agy</text>"
        "<image id='picture' x='20' y='3' width='9' height='6' xlink:href='" +
        kPicture +
        "'/>"
        "<g id='holder' transform='rotate(10)'><use xlink:href='#curve' x='14' y='8'/></g>"
        "<use xlink:href='#moved' x='16' y='20'/></svg>";
    struct Case {
        float zoom;
        wxRect part;
        const char* id;
        float dx, dy;
    };
    // At the largest zoom the view holds only a small piece of the document, so those parts are
    // placed by units times zoom, just beside the shape that moves.
    const float largest = zoomLevels.back();
    const Case cases[] = {
        {1.0f, wxRect(0, 0, 32, 32), "moved", 0.7f, 0.3f},
        {8.0f, wxRect(0, 0, 256, 256), "moved", 1.3f, -0.9f},
        {8.0f, wxRect(13, 7, 200, 150), "curve", -0.4f, 2.1f},
        {largest, wxRect(int(3.1f * largest), int(4.0f * largest), 800, 600), "moved", 0.1f, 0.2f},
        {largest, wxRect(int(5.7f * largest), int(3.6f * largest), 800, 600), "round", -0.3f, 0.1f},
        {8.0f, wxRect(0, 0, 256, 256), "words", -0.6f, 1.7f},
        {largest, wxRect(int(14.0f * largest), int(16.0f * largest), 800, 600), "words", 0.2f, -0.1f},
        {8.0f, wxRect(40, 0, 216, 120), "picture", -2.3f, 0.45f},
        {8.0f, wxRect(0, 0, 256, 256), "holder", 0.9f, -1.1f},
        {1.0f, wxRect(0, 0, 32, 32), "curve", 0.4f, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at zoom " << c.zoom);
        auto document = loadedDocument(icon);
        ASSERT_TRUE(document);
        wxlunasvg::Bitmap kept;
        ASSERT_TRUE(renderVisibleDocumentPart(*document, c.zoom, c.part, kept));
        const std::vector<wxlunasvg::Element> moved = elementsById(*document, {c.id});
        // Must be measured before the attribute is set; afterwards the old place can no longer be
        // found.
        const std::optional<wxRect> before = drawnAreaOfElements(*document, moved, c.zoom);
        wxlunasvg::Element element = moved.front();
        // This replaces any transform the element had. The holder loses its rotate(10) as well, so
        // its content turns back besides being shifted.
        element.setAttribute("transform", "translate(" + std::to_string(c.dx) + " " + std::to_string(c.dy) + ")");
        // The new transform has to be laid out before the area is measured again. The same element
        // list serves both times, because its entries refer to the tree and are not copies of the
        // shapes.
        document->updateLayout();
        const std::optional<wxRect> after = drawnAreaOfElements(*document, moved, c.zoom);
        ASSERT_TRUE(before && after);
        // Both places are needed: the old one to bring back what the element covered, the new one
        // to show it there.
        wxRect area = *before;
        area.Union(*after);
        // Rendering again takes only areas inside the part, so what lies out of view is cut off
        // first.
        area.Intersect(c.part);
        // With nothing left to render the comparison below would succeed by itself, so each case
        // must really touch the part.
        ASSERT_FALSE(area.IsEmpty());
        // Only this area of the kept bitmap is painted; the pixels around it remain from the first
        // rendering, made before the move.
        ASSERT_TRUE(renderDocumentAreaAgain(*document, c.zoom, c.part, area, kept));
        wxlunasvg::Bitmap fresh;
        ASSERT_TRUE(renderVisibleDocumentPart(*document, c.zoom, c.part, fresh));
        int differing = 0;
        for (int y = 0; y < c.part.height; ++y) {
            for (int x = 0; x < c.part.width; ++x)
                differing += pixelAt(kept, x, y) != pixelAt(fresh, x, y);
        }
        // No tolerance is allowed: a difference of one step in a colour would show as a seam
        // around the area.
        EXPECT_EQ(differing, 0);
        // An area reaching out of the part, or a bitmap of another part, is refused.
        EXPECT_FALSE(renderDocumentAreaAgain(*document, c.zoom, c.part, wxRect(c.part.x - 1, c.part.y, 4, 4), kept));
        // The area is valid, but a 4 by 4 bitmap cannot be the rendering of this part, so it has
        // no place for it.
        wxlunasvg::Bitmap other(4, 4);
        EXPECT_FALSE(renderDocumentAreaAgain(*document, c.zoom, c.part, area, other));
    }
}

TEST(CanvasRenderReuse, ThePartInViewIsRenderedAtItsPlaceIntoMemoryKeptBetweenPaints)
{
    qbSvgDocument document;
    ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(kIcon), ""));
    document.updateLayout();
    // At zoom 1000 the document is 16000 pixels wide; the part in view starts inside the rect.
    const wxRect part(3000, 3000, 2000, 1500);
    // Starts without memory; the first rendering gives it the size of the part, not of the
    // document.
    wxlunasvg::Bitmap pixels;
    ASSERT_TRUE(renderVisibleDocumentPart(document, 1000.0f, part, pixels));
    ASSERT_EQ(pixels.width(), 2000);
    ASSERT_EQ(pixels.height(), 1500);
    // Document pixel 3999 is still outside the rect (4 units = 4000 pixels), 4000 inside.
    EXPECT_EQ(pixelAt(pixels, 999, 999), 0u);
    // Bitmap pixel 1000 is document pixel 3000 + 1000 = 4000, the first one inside the square on
    // both axes.
    EXPECT_EQ(pixelAt(pixels, 1000, 1000), 0xffff0000u);
    EXPECT_EQ(pixelAt(pixels, 1999, 1499), 0xffff0000u);
    // The next rendering of a part of the same size reuses the memory and starts transparent.
    const uint8_t* memory = pixels.data();
    // This part ends at document pixel 1999, short of the square, so it is blank throughout. Its
    // last pixel was red a moment ago and is 0 only if the reused memory was cleared.
    ASSERT_TRUE(renderVisibleDocumentPart(document, 1000.0f, wxRect(0, 0, 2000, 1500), pixels));
    EXPECT_EQ(pixels.data(), memory);
    EXPECT_EQ(pixelAt(pixels, 1999, 1499), 0u);
}

TEST(CanvasRenderReuse, NothingIsRenderedWithoutDocumentOrForAbsurdZoomOrPart)
{
    // Nothing was ever loaded into this one, so there is no tree to draw.
    qbSvgDocument empty;
    wxlunasvg::Bitmap pixels;
    EXPECT_FALSE(renderVisibleDocumentPart(empty, 1.0f, wxRect(0, 0, 16, 16), pixels));
    qbSvgDocument document;
    ASSERT_TRUE(document.LoadFromData(testSvgAsWritten(kIcon), ""));
    for (float zoom : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_FALSE(renderVisibleDocumentPart(document, zoom, wxRect(0, 0, 16, 16), pixels)) << zoom;
    EXPECT_FALSE(renderVisibleDocumentPart(document, 1.0f, wxRect(), pixels));
    // None of the refused calls may have given the bitmap memory, so a caller does not take a
    // leftover for a rendering.
    EXPECT_TRUE(pixels.isNull());
}

}  // namespace
