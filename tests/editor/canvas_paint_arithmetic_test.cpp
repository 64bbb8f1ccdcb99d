// What the canvas paints, worked out without a window: grid lines and which of them are
// major, the selection frame's handles and size label, the message box around a text and the
// part of the document in view.
#include <gtest/gtest.h>

#include "Globals.h"
#include "SvgCanvasGrid.h"
#include "SvgCanvasMessageBox.h"
#include "SvgCanvasSelectionFrame.h"
#include "SvgCanvasVisiblePart.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// The lines of one side as "position" or "position*" for a major one.
std::string describe(const std::vector<GridLine>& lines)
{
    // Positions are whole pixels, so they print without decimals, and an empty list gives an empty
    // text.
    std::string text;
    for (const GridLine& line : lines) {
        // The blank goes before each line but the first, so the result has none at its end and can
        // be compared with the literal as it is.
        if (!text.empty())
            text += ' ';
        text += std::to_string(line.position) + (line.major ? "*" : "");
    }
    return text;
}

TEST(CanvasPaintArithmetic, GridLinesAndMajorsByDocumentSizeAndZoom)
{
    // A line is major when its distance from the centre, in units, is a multiple of the interval.
    // At 24 units and zoom 1 the lines fall at 0, 8, 16 and 24 while the centre is 12, so none is
    // major. At zoom 6 the base is 6 and the interval 12: units 0, 12 and 24 are major, at pixels
    // 0, 72 and 144.
    struct Case {
        float size;
        float zoom;
        const char* lines;
    };
    const Case cases[] = {
        // Zoom 1: every 8 units, only the centre line major (interval 64 × base).
        {32, 1, "0 8 16* 24 32"},
        {24, 1, "0 8 16 24"},
        {16, 1, "0 8* 16"},
        // Zoom 3: every 4 units at 3 pixels each; interval 8 × base.
        {32, 3, "0 12 24 36 48* 60 72 84 96"},
        {24, 3, "0 12 24 36* 48 60 72"},
        {16, 3, "0 12 24* 36 48"},
        // Zoom 6: every 2 units; interval 2 × base.
        {32, 6, "0* 12 24 36 48 60 72 84 96* 108 120 132 144 156 168 180 192*"},
        {24, 6, "0* 12 24 36 48 60 72* 84 96 108 120 132 144*"},
        {16, 6, "0* 12 24 36 48* 60 72 84 96*"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.size)) + " units at zoom " + std::to_string(c.zoom));
        const int interval = gridMajorInterval(c.zoom, gridBase(c.size, c.size));
        EXPECT_EQ(describe(gridLines(c.size, c.zoom, gridStep(c.zoom), interval)), c.lines);
    }
}

TEST(CanvasPaintArithmetic, AtZoomFifteenMajorsFallOnTheBaseFromTheCentre)
{
    // At this zoom the step is one unit and the interval equals the base. For 24 units the base is
    // 6 and the centre 12, which makes 0, 6, 12, 18 and 24 major.
    struct Case {
        float size;
        std::vector<int> majorUnits;
    };
    const Case cases[] = {
        {32, {0, 8, 16, 24, 32}},
        {24, {0, 6, 12, 18, 24}},
        {16, {0, 4, 8, 12, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const std::vector<GridLine> lines =
            gridLines(c.size, 15, gridStep(15), gridMajorInterval(15, gridBase(c.size, c.size)));
        ASSERT_EQ(lines.size(), size_t(c.size) + 1);  // one line per unit, both edges included
        std::vector<int> majors;
        for (const GridLine& line : lines) {
            // A multiple of 15 pixels is a whole unit, so the division below loses nothing when it
            // turns the position back into units.
            EXPECT_EQ(line.position % 15, 0);
            if (line.major)
                majors.push_back(line.position / 15);
        }
        EXPECT_EQ(majors, c.majorUnits);
    }
}

TEST(CanvasPaintArithmetic, GridStepsBaseAndIntervalAtTheirBounds)
{
    // The upper zoom bound belongs to the coarser step: exactly 2 still gives 8 units and exactly
    // 7 still gives 2, while a hundredth more halves the step.
    EXPECT_EQ(gridStep(2), 8);
    EXPECT_EQ(gridStep(2.01f), 4);
    EXPECT_EQ(gridStep(4), 4);
    EXPECT_EQ(gridStep(7), 2);
    EXPECT_EQ(gridStep(7.01f), 1);
    // The smaller side decides the base, whichever argument it is: 16.9 beside 100 gives 4, and
    // 24.9 beside 100 gives 6. The base changes at 17 and at 25, and both of these already belong
    // to the larger one.
    EXPECT_EQ(gridBase(16.9f, 100), 4);
    EXPECT_EQ(gridBase(17, 17), 6);
    EXPECT_EQ(gridBase(100, 24.9f), 6);
    EXPECT_EQ(gridBase(25, 25), 8);
    // The interval is the base times 64, 8, 2 or 1 as the zoom rises, here shown with a base of 8.
    EXPECT_EQ(gridMajorInterval(1, 8), 512);
    EXPECT_EQ(gridMajorInterval(3, 8), 64);
    EXPECT_EQ(gridMajorInterval(6, 8), 16);
    EXPECT_EQ(gridMajorInterval(8, 8), 8);
    // An odd width counts the centre from its truncated half, and the offset of the lines
    // below it is negative: those count too.
    EXPECT_EQ(describe(gridLines(9, 10, 1, 4)), "0* 10 20 30 40* 50 60 70 80* 90");
}

TEST(CanvasPaintArithmetic, GridRefusesAbsurdInput)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(gridLines(nan, 2, 8, 8).empty());
    EXPECT_TRUE(gridLines(32, nan, 8, 8).empty());
    EXPECT_TRUE(gridLines(32, 0, 8, 8).empty());
    EXPECT_TRUE(gridLines(-4, 2, 8, 8).empty());
    // 1e30 units at zoom 2 is far more than an int position can hold, so the list must be empty
    // and not filled with converted garbage.
    EXPECT_TRUE(gridLines(1e30f, 2, 8, 8).empty());
    // With a step of zero the lines would never get past the first one.
    EXPECT_TRUE(gridLines(32, 2, 0, 8).empty());
    EXPECT_EQ(gridBase(nan, 32), 4);
}

TEST(CanvasPaintArithmetic, SelectionFrameHandlesAndLabel)
{
    // The display scale is a global that other tests in the same process also read. It is fixed at
    // 1 for the pixel values below and put back at the end.
    const double savedScale = gDisplayScale;
    gDisplayScale = 1;
    struct Case {
        const char* name;
        floatBox box;
        float zoom;
        bool shown;
        wxRect frame;
        std::vector<wxPoint> handles;
        const char* label;
    };
    // Handles run by rows: three on top, two at the sides, three at the bottom. The far ones sit
    // on the last pixel inside the frame: 20 + 160 - 1 = 179 and 40 + 80 - 1 = 119. With no width
    // the same sum gives 20 + 0 - 1 = 19, one pixel left of the left edge.
    const Case cases[] = {
        {"box",
         {2, 4, 18, 12},
         10,
         true,
         wxRect(20, 40, 160, 80),
         {{20, 40}, {100, 40}, {179, 40}, {20, 80}, {179, 80}, {20, 119}, {100, 119}, {179, 119}},
         "16.00 x 8.00"},
        // A vertical line: no width, yet the frame, handles and label are there.
        {"zero-width line",
         {5, 2, 5, 10},
         4,
         true,
         wxRect(20, 8, 0, 32),
         {{20, 8}, {20, 8}, {19, 8}, {20, 24}, {19, 24}, {20, 39}, {20, 39}, {19, 39}},
         "0.00 x 8.00"},
        {"zero box", {3, 3, 3, 3}, 20, false, wxRect(), {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SelectionFrame frame = selectionFrame(c.box, c.zoom);
        EXPECT_EQ(frame.shown, c.shown);
        if (!c.shown)
            continue;
        EXPECT_EQ(frame.frame, c.frame);
        EXPECT_EQ(std::vector<wxPoint>(frame.handles.begin(), frame.handles.end()), c.handles);
        EXPECT_EQ(frame.label, c.label);
        // GetBottom() is the last row inside the rectangle, so adding 1 gives the first row below
        // it, and the label stands 10 pixels further down. For the first case that is (100, 130).
        EXPECT_EQ(frame.labelTop, wxPoint(c.frame.x + c.frame.width / 2, c.frame.GetBottom() + 1 + 10));
    }
    EXPECT_EQ(selectionSizeLabel(16, 16), "16.00 x 16.00");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(selectionFrame(floatBox{0, 0, nan, 4}, 2).shown);
    // The size is still a valid float, 1e33 pixels, but does not fit a pixel rectangle, so no
    // frame is shown.
    EXPECT_FALSE(selectionFrame(floatBox{0, 0, 1e30f, 4}, 1000).shown);
    gDisplayScale = savedScale;
}

TEST(CanvasPaintArithmetic, MessageBoxAroundItsTextAtEachDisplayScale)
{
    const double savedScale = gDisplayScale;
    // The text size is given in real pixels and stays 60 by 14, while the padding, the corner
    // radius and the text's offset grow with the scale. The box is 60 + 2 × 5 = 70 wide at scale 1
    // and 60 + 2 × 10 = 80 at scale 2, each time centred on x = 100.
    struct Case {
        double scale;
        MessageBoxGeometry expected;
    };
    // A text of 60 by 14 pixels under (100, 50); the text sits one more (scaled) pixel low on
    // this platform.
    const Case cases[] = {
        {1, {wxRect(65, 50, 70, 19), 4, wxPoint(70, 53)}},
        {2, {wxRect(60, 50, 80, 24), 8, wxPoint(70, 56)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        gDisplayScale = c.scale;
        const MessageBoxGeometry geometry = messageBoxGeometry(wxPoint(100, 50), 60, 14);
        EXPECT_EQ(geometry.box, c.expected.box);
        EXPECT_EQ(geometry.radius, c.expected.radius);
        EXPECT_EQ(geometry.text, c.expected.text);
    }
    gDisplayScale = savedScale;
}

TEST(CanvasPaintArithmetic, MessageBoxStaysInsideTheView)
{
    const double savedScale = gDisplayScale;
    gDisplayScale = 1;
    // A text of 60 by 14 pixels: its box is 70 by 19. The view is the client area in the
    // document's pixels (here scrolled so that it starts at 100, 200).
    const wxRect view(100, 200, 400, 300);
    struct Case {
        const char* name;
        wxPoint anchor;
        // The row on which the box may end when it is moved above the frame; without a value there
        // is no frame to avoid.
        std::optional<int> bottomAbove;
        wxRect expected;
    };
    // The view ends at x = 500 and y = 500. An anchor at y = 490 would put the bottom at 509, so
    // the box ends at 400 instead and starts at 400 - 19 = 381, or without a frame starts at 500 -
    // 19 = 481. With 205 it would start at 186, above the view, and is moved down to 200.
    const Case cases[] = {
        {"inside: where it was asked", wxPoint(300, 300), 280, wxRect(265, 300, 70, 19)},
        {"past the bottom: above the frame", wxPoint(300, 490), 400, wxRect(265, 381, 70, 19)},
        {"past the bottom, no frame: moved up", wxPoint(300, 490), std::nullopt, wxRect(265, 481, 70, 19)},
        {"above the frame out of view too: moved down", wxPoint(300, 490), 205, wxRect(265, 200, 70, 19)},
        {"past the left edge", wxPoint(110, 300), std::nullopt, wxRect(100, 300, 70, 19)},
        {"past the right edge", wxPoint(490, 300), std::nullopt, wxRect(430, 300, 70, 19)},
        {"above the view", wxPoint(300, 150), std::nullopt, wxRect(265, 200, 70, 19)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MessageBoxGeometry geometry = messageBoxInView(c.anchor, 60, 14, view, c.bottomAbove);
        EXPECT_EQ(geometry.box, c.expected);
        // The text moves with its box.
        EXPECT_EQ(geometry.text - geometry.box.GetTopLeft(), wxPoint(5, 3));
    }
    // A view smaller than the box keeps the box's left and top edges in it; an empty view
    // (no window yet) leaves the box alone.
    EXPECT_EQ(messageBoxInView(wxPoint(300, 300), 60, 14, wxRect(290, 290, 20, 10)).box.GetTopLeft(),
              wxPoint(290, 290));
    EXPECT_EQ(messageBoxInView(wxPoint(300, 900), 60, 14, wxRect()).box, wxRect(265, 900, 70, 19));
    gDisplayScale = savedScale;
}

TEST(CanvasPaintArithmetic, TheReadOutStandsBesideThePointerAndClearOfTheSizeLabel)
{
    const double savedScale = gDisplayScale;
    gDisplayScale = 1;
    const wxRect view(100, 200, 400, 300);
    struct Case {
        const char* name;
        wxPoint pointer;
        wxRect sizeLabel;
        wxRect expected;
    };
    // The box starts 14 pixels right of the pointer and 9 above it, half its height of 19 rounded
    // down. If it then meets the label, it goes 4 pixels above it: 300 - 4 - 19 = 277. If that
    // leaves the view, as 200 - 23 = 177 does in the last row, and the label reaches the right
    // edge, it goes 4 pixels left of the label: 400 - 4 - 70 = 326.
    const Case cases[] = {
        {"no label: right of the pointer, centred on it", wxPoint(200, 260), wxRect(), wxRect(214, 251, 70, 19)},
        {"a wide frame's corner handle: the label lies left", wxPoint(330, 290), wxRect(205, 300, 70, 19),
         wxRect(344, 281, 70, 19)},
        {"a narrow frame's corner handle: above the label", wxPoint(305, 292), wxRect(265, 300, 70, 19),
         wxRect(319, 277, 70, 19)},
        {"at the view's right edge: moved in, then above the label", wxPoint(480, 400), wxRect(400, 380, 100, 40),
         wxRect(430, 357, 70, 19)},
        {"no room above nor right: left of the label", wxPoint(480, 220), wxRect(400, 200, 100, 40),
         wxRect(326, 211, 70, 19)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MessageBoxGeometry geometry = readOutBesidePointer(c.pointer, 60, 14, view, c.sizeLabel);
        EXPECT_EQ(geometry.box, c.expected);
        EXPECT_FALSE(geometry.box.Intersects(c.sizeLabel));
        EXPECT_TRUE(view.Contains(geometry.box));
        EXPECT_EQ(geometry.text - geometry.box.GetTopLeft(), wxPoint(5, 3));
    }
    gDisplayScale = savedScale;
}

TEST(CanvasPaintArithmetic, VisiblePartIsTheDocumentMeetingTheClientArea)
{
    struct Case {
        const char* name;
        wxSize document;
        // The document's top left corner in the window; it is negative once the view is scrolled.
        // The part is counted from the document's own corner, so an origin of -900 makes it start
        // at 900, with 1000 - 900 = 100 pixels left to show.
        wxPoint origin;
        wxRect part;
    };
    const wxSize client(800, 600);
    const Case cases[] = {
        {"whole document in view", wxSize(320, 320), wxPoint(240, 140), wxRect(0, 0, 320, 320)},
        {"deep zoom, scrolled to the middle", wxSize(32000, 32000), wxPoint(-15600, -15700),
         wxRect(15600, 15700, 800, 600)},
        {"partly off to the left and top", wxSize(1000, 1000), wxPoint(-900, -950), wxRect(900, 950, 100, 50)},
        {"scrolled past", wxSize(100, 100), wxPoint(-200, 0), wxRect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(visibleDocumentPart(c.document, c.origin, client), c.part);
    }
    EXPECT_EQ(documentPixelSize(32, 24, 1000), wxSize(32000, 24000));
    EXPECT_EQ(documentPixelSize(32, 32, std::numeric_limits<float>::quiet_NaN()), wxSize(0, 0));
    // The size is capped at half the largest int, so that an offset of the same magnitude can be
    // added without overflow.
    EXPECT_EQ(documentPixelSize(1e30f, 32, 1000).x, std::numeric_limits<int>::max() / 2);
}

}  // namespace
