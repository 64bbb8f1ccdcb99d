// The canvas in a real window: loading fits and centres the document, a document without a
// size is refused and not kept, centring waits while the canvas is hidden, zooming keeps the
// view's centre, and the wheel zooms through the main window or scrolls sideways.
#include <gtest/gtest.h>

#include "SvgCanvasMapping.h"
#include "MainCommandIds.h"
#include "image_pixels.h"
#include "window_picture.h"
#include "workspace_frame.h"
#include "test_svg_as_written.h"

#include <wx/app.h>
#include <wx/ffile.h>

#include <cmath>
#include <string>
#include <type_traits>

namespace {

// The canvas loads only what passed the import door.
static_assert(std::is_invocable_v<decltype(&SvgCanvas::LoadSVGFromData), SvgCanvas&, SanitizedSvg, wxString>);
static_assert(!std::is_invocable_v<decltype(&SvgCanvas::LoadSVGFromData), SvgCanvas&, wxString, wxString>);

std::string twoSquares()
{
    wxFFile file(TRELLISFORM_FIXTURES "/workspace/two_squares.svg", "rb");
    wxString text;
    EXPECT_TRUE(file.IsOpened() && file.ReadAll(&text));
    return std::string(text.utf8_str());
}

wxPoint viewStart(const SvgCanvas& canvas)
{
    wxPoint start;
    canvas.GetViewStart(&start.x, &start.y);
    return start;
}

// Whether a pixel is near a colour, allowing for the renderer's rounding.
bool near(const Rgba& pixel, int r, int g, int b)
{
    return std::abs(pixel.r - r) <= 3 && std::abs(pixel.g - g) <= 3 && std::abs(pixel.b - b) <= 3;
}

// The pixels the scrollable area holds beyond the 32-unit document with its margin of 96 at
// `zoom`: the lead that lets a view starting at whole 15-pixel units centre a point exactly.
::testing::AssertionResult leadWithinOneUnit(const SvgCanvas& canvas, float zoom)
{
    const wxSize lead = canvas.GetVirtualSize() - scrollableSize(32, 32, 96, zoom);
    if (lead.x >= 0 && lead.x < 15 && lead.y >= 0 && lead.y < 15)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "lead " << lead.x << "," << lead.y;
}

using CanvasView = WorkspaceFrameTest;

TEST_F(CanvasView, OpenedDocumentIsFittedCentredAndDrawnWhereTheMappingSays)
{
    ASSERT_TRUE(frame->openSvg(twoSquares()));
    SvgCanvas& canvas = frame->canvas();
    // 32 x 32 in 800 x 600: zoom 15 (step 11), margin 3 widths, (32 + 192) x 15 pixels.
    EXPECT_EQ(canvas.zoom(), 15);
    EXPECT_EQ(currentZoomIndex, 11);
    EXPECT_EQ(canvas.margin(), 96);
    ASSERT_TRUE(pumpUntil([&] { return viewStart(canvas) != wxPoint(0, 0); }));
    EXPECT_TRUE(leadWithinOneUnit(canvas, 15));
    // (16 + 96) x 15 less half the client (less its scroll bars), moved by the lead onto a
    // whole 15-pixel unit: the document's centre in the exact middle.
    const wxSize client = canvas.GetClientSize();
    const wxSize lead = canvas.GetVirtualSize() - wxSize(3360, 3360);
    EXPECT_EQ(viewStart(canvas), wxPoint((1680 - client.x / 2 + lead.x) / 15, (1680 - client.y / 2 + lead.y) / 15));
    const wxPoint centre = clientPixelOf(canvas, floatPoint{16, 16});
    EXPECT_EQ(centre, wxPoint(client.x / 2, client.y / 2));
    const floatPoint back = canvas.deviceToDocumentLogicalPosition(centre);
    EXPECT_NEAR(back.x, 16, 1 / 15.0);
    EXPECT_NEAR(back.y, 16, 1 / 15.0);

    canvas.Refresh();
    canvas.Update();
    pumpFor(50);
    const wxImage shown = readClientPixels(&canvas);
    ASSERT_TRUE(shown.IsOk());
    EXPECT_TRUE(writeTestPicture(shown, "canvas-two-squares"));
    // Between the grid's lines.
    const wxPoint red = clientPixelOf(canvas, floatPoint{8.3f, 8.3f});
    const wxPoint blue = clientPixelOf(canvas, floatPoint{24.3f, 24.3f});
    const wxPoint outside = clientPixelOf(canvas, floatPoint{-4, 16});
    EXPECT_TRUE(near(rgbaAt(shown, red.x, red.y), 0xd0, 0x20, 0x20)) << rgbaAt(shown, red.x, red.y);
    EXPECT_TRUE(near(rgbaAt(shown, blue.x, blue.y), 0x20, 0x40, 0xd0)) << rgbaAt(shown, blue.x, blue.y);
    // The document's top-right quarter is empty and shows the background behind the icon,
    // which differs from the area around the document.
    const wxPoint empty = clientPixelOf(canvas, floatPoint{24.3f, 8.3f});
    EXPECT_FALSE(near(rgbaAt(shown, empty.x, empty.y), 0xd0, 0x20, 0x20));
    EXPECT_FALSE(near(rgbaAt(shown, empty.x, empty.y), 0x20, 0x40, 0xd0));
    EXPECT_NE(rgbaAt(shown, empty.x, empty.y), rgbaAt(shown, outside.x, outside.y));
}

TEST_F(CanvasView, DocumentWithoutWidthOrHeightIsRefusedAndNotKept)
{
    SvgCanvas& canvas = frame->canvas();
    const struct {
        const char* name;
        const char* svg;
    } cases[] = {
        // Without a size of its own a document takes the extent of its drawing; an empty one has none.
        {"no width", "<svg xmlns='http://www.w3.org/2000/svg' width='0' height='32'></svg>"},
        {"no height", "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='0'><g/></svg>"},
        {"no size at all", "<svg xmlns='http://www.w3.org/2000/svg'/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(frame->openSvg(twoSquares()));
        const float zoom = canvas.zoom();
        const float margin = canvas.margin();
        EXPECT_FALSE(canvas.LoadSVGFromData(testSvgAsWritten(c.svg), "/tmp/flat.svg"));
        EXPECT_FALSE(canvas.isDocumentLoaded());
        EXPECT_TRUE(canvas.getSVG(nullptr, false).empty());
        EXPECT_TRUE(canvas.document().getFilePath().empty());
        EXPECT_EQ(canvas.zoom(), zoom);
        EXPECT_EQ(canvas.margin(), margin);
        EXPECT_EQ(canvas.GetVirtualSize(), canvas.GetClientSize());
    }
    EXPECT_FALSE(canvas.LoadSVGFromData(testSvgAsWritten("not svg"), ""));
    EXPECT_FALSE(canvas.isDocumentLoaded());
}

TEST_F(CanvasView, CentringAskedWhileHiddenHappensOnceShown)
{
    SvgCanvas& canvas = frame->canvas();
    canvas.Hide();
    pumpFor(30);
    ASSERT_TRUE(canvas.LoadSVGFromData(testSvgAsWritten(wxString::FromUTF8(twoSquares())), ""));
    canvas.centerViewOnPoint(floatPoint{0, 0});
    canvas.centerDocumentInView(false);
    // One point waits, the later request in place of the earlier; nothing scrolls meanwhile.
    EXPECT_TRUE(canvas.hasPendingCentring());
    pumpFor(200);
    EXPECT_TRUE(canvas.hasPendingCentring());
    EXPECT_EQ(viewStart(canvas), wxPoint(0, 0));
    // Waiting is not a call that queues itself again on every pass of the event loop.
    EXPECT_FALSE(wxTheApp->HasPendingEvents());

    canvas.Show();
    frame->Layout();
    ASSERT_TRUE(pumpUntil([&] { return !canvas.hasPendingCentring(); }));
    pumpFor(30);
    const wxSize client = canvas.GetClientSize();
    EXPECT_TRUE(leadWithinOneUnit(canvas, 15));
    EXPECT_EQ(clientPixelOf(canvas, floatPoint{16, 16}), wxPoint(client.x / 2, client.y / 2));
}

TEST_F(CanvasView, ZoomKeepsTheDocumentPointAtTheViewCentre)
{
    ASSERT_TRUE(frame->openSvg(twoSquares()));
    SvgCanvas& canvas = frame->canvas();
    pumpFor(30);
    canvas.centerViewOnPoint(floatPoint{10, 12});
    const wxPoint before = viewStart(canvas);
    canvas.SetZoom(canvas.zoom());
    const wxPoint same = viewStart(canvas);
    EXPECT_LE(std::abs(same.x - before.x), 1);
    EXPECT_LE(std::abs(same.y - before.y), 1);

    for (const float zoom : {20.0f, 9.0f, 150.0f}) {
        SCOPED_TRACE(zoom);
        const wxPoint middle(canvas.GetClientSize().x / 2, canvas.GetClientSize().y / 2);
        const floatPoint centre = canvas.deviceToDocumentLogicalPosition(middle);
        canvas.SetZoom(zoom);
        EXPECT_TRUE(leadWithinOneUnit(canvas, zoom));
        const floatPoint after = canvas.deviceToDocumentLogicalPosition(middle);
        // Within one scroll unit (and the pixel truncation) at the new zoom.
        EXPECT_NEAR(after.x, centre.x, 16 / zoom);
        EXPECT_NEAR(after.y, centre.y, 16 / zoom);
    }
    // Nonsense leaves the zoom alone.
    canvas.SetZoom(std::nanf(""));
    canvas.SetZoom(0);
    EXPECT_EQ(canvas.zoom(), 150);
}

TEST_F(CanvasView, AltWheelZoomsThroughTheMainWindowOnlyWithADocument)
{
    SvgCanvas& canvas = frame->canvas();
    // Without a document the event goes on to the toolkit and no command is raised.
    EXPECT_FALSE(sendWheel(canvas, 120, true, false));
    EXPECT_TRUE(frame->raisedCommands.empty());

    ASSERT_TRUE(frame->openSvg(twoSquares()));
    pumpFor(30);
    EXPECT_TRUE(sendWheel(canvas, 120, true, false));
    EXPECT_TRUE(sendWheel(canvas, -120, true, false));
    // Two half-deltas make one step; a turn of two deltas makes two.
    EXPECT_TRUE(sendWheel(canvas, 60, true, false));
    EXPECT_TRUE(sendWheel(canvas, 60, true, false));
    EXPECT_TRUE(sendWheel(canvas, -240, true, false));
    EXPECT_EQ(frame->raisedCommands, (std::vector<int>{kCmdZoomIn, kCmdZoomOut, kCmdZoomIn, kCmdZoomOut, kCmdZoomOut}));
    // The frame stepped the zoom as the main window does: 15, 20, 15, 20, 15, 12.
    EXPECT_EQ(canvas.zoom(), 12);
    EXPECT_EQ(currentZoomIndex, 10);
}

TEST_F(CanvasView, ControlWheelScrollsSidewaysOneUnitPerDelta)
{
    ASSERT_TRUE(frame->openSvg(twoSquares()));
    SvgCanvas& canvas = frame->canvas();
    ASSERT_TRUE(pumpUntil([&] { return viewStart(canvas) != wxPoint(0, 0); }));
    const wxPoint start = viewStart(canvas);
    const int last = (3360 - canvas.GetClientSize().x) / 15;
    struct Step {
        const char* name;
        int rotation;
        int expectedX;
    };
    const Step steps[] = {
        {"one delta toward the start", 120, start.x - 1},
        {"half a delta does nothing yet", -60, start.x - 1},
        {"the other half completes a step", -60, start.x},
        {"three deltas away from the start", -360, start.x + 3},
        {"clamped at the start", 120 * 500, 0},
        {"clamped at the end", -120 * 500, last},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_TRUE(sendWheel(canvas, step.rotation, false, true));
        EXPECT_EQ(viewStart(canvas).x, step.expectedX);
        EXPECT_EQ(viewStart(canvas).y, start.y);
    }
    EXPECT_TRUE(frame->raisedCommands.empty());
    // A plain wheel goes on to the toolkit, which scrolls vertically.
    EXPECT_FALSE(sendWheel(canvas, 120, false, false));
}

// The canvas follows the window: shrunk or widened, the document stays in the middle while it
// fits, and the point in the middle of the view stays there when it does not.
TEST_F(CanvasView, AResizeKeepsTheDocumentCentredOrTheViewsMiddle)
{
    const std::string icon = "<svg xmlns='http://www.w3.org/2000/svg' width='640' height='480'>"
                             "<rect width='640' height='480' fill='#2040d0'/></svg>";
    ASSERT_TRUE(frame->setCanvasClientSize(wxSize(1000, 760)));
    ASSERT_TRUE(frame->openSvg(icon));
    SvgCanvas& canvas = frame->canvas();
    ASSERT_EQ(canvas.zoom(), 1);
    ASSERT_TRUE(pumpUntil([&] { return viewStart(canvas) != wxPoint(0, 0) && !canvas.hasPendingCentring(); }));
    struct Step {
        const char* what;
        wxSize client;
        floatPoint middle;  // the document point expected in the middle of the view
    };
    const Step steps[] = {
        {"shrunk, still fits", {760, 560}, {320, 240}},
        {"shrunk below the document", {500, 400}, {320, 240}},
        {"widened again", {1000, 760}, {320, 240}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(frame->setCanvasClientSize(step.client));
        ASSERT_TRUE(pumpUntil([&] { return !canvas.hasPendingCentring(); }));
        pumpFor(50);
        const wxSize client = canvas.GetClientSize();
        const floatPoint middle = canvas.deviceToDocumentLogicalPosition(wxPoint(client.x / 2, client.y / 2));
        // Within one scroll unit, 15 pixels.
        EXPECT_NEAR(middle.x, step.middle.x, 15);
        EXPECT_NEAR(middle.y, step.middle.y, 15);
    }

    // Looking at a corner of the document in a canvas it does not fit, a resize keeps that
    // corner in the middle.
    canvas.centerViewOnPoint(floatPoint{150, 120});
    ASSERT_TRUE(frame->setCanvasClientSize(wxSize(500, 400)));
    ASSERT_TRUE(pumpUntil([&] { return !canvas.hasPendingCentring(); }));
    canvas.centerViewOnPoint(floatPoint{150, 120});
    ASSERT_TRUE(frame->setCanvasClientSize(wxSize(380, 300)));
    ASSERT_TRUE(pumpUntil([&] { return !canvas.hasPendingCentring(); }));
    pumpFor(50);
    const wxSize client = canvas.GetClientSize();
    const floatPoint middle = canvas.deviceToDocumentLogicalPosition(wxPoint(client.x / 2, client.y / 2));
    EXPECT_NEAR(middle.x, 150, 15);
    EXPECT_NEAR(middle.y, 120, 15);

    ASSERT_TRUE(frame->setCanvasClientSize(wxSize(760, 560)));
    ASSERT_TRUE(pumpUntil([&] { return !canvas.hasPendingCentring(); }));
    pumpFor(50);
    canvas.Refresh();
    canvas.Update();
    pumpFor(50);
    const wxImage shown = readClientPixels(&canvas);
    ASSERT_TRUE(shown.IsOk());
    EXPECT_TRUE(writeTestPicture(shown, "canvas-resized-document-centred"));
    // The blue document's edges lie as far from the left as from the right of the view.
    const wxPoint topLeft = clientPixelOf(canvas, floatPoint{0, 0});
    const wxPoint bottomRight = clientPixelOf(canvas, floatPoint{640, 480});
    EXPECT_NEAR(topLeft.x, shown.GetWidth() - bottomRight.x, 30);
    EXPECT_NEAR(topLeft.y, shown.GetHeight() - bottomRight.y, 30);
    EXPECT_TRUE(near(rgbaAt(shown, topLeft.x + 3, topLeft.y + 3), 0x20, 0x40, 0xd0));
    EXPECT_TRUE(near(rgbaAt(shown, bottomRight.x - 3, bottomRight.y - 3), 0x20, 0x40, 0xd0));
}

}  // namespace
