// On a scaled screen (the ctest run "device_scale_2" repeats these tests with GDK_SCALE=2) the
// document on the canvas, the element list's thumbnails and the welcome logo are drawn from
// the screen's own pixels, so that their edges are as sharp as on an ordinary screen, and the
// tools' cursors keep their size in window pixels, drawn sharp. The screen is read as the
// display shows it, in device pixels; the pointer's picture as the display server holds it.
#include <gtest/gtest.h>

#include "Globals.h"
#include "Resources.h"
#include "SelectionTool.h"
#include "UtilsSvgRender.h"
#include "document.h"
#include "image_pixels.h"
#include "interface_mode.h"
#include "workspace_frame.h"

#include <wx/colour.h>

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

// A 32-unit icon with a red rectangle whose sides fall inside pixels at the zoom below and in
// the thumbnails; two dots in opposite corners make the whole icon's box the document's.
const char* const kIcon = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                          "<circle cx='0.5' cy='0.5' r='0.5' fill='#e02020'/>"
                          "<circle cx='31.5' cy='31.5' r='0.5' fill='#e02020'/>"
                          "<rect id='r' x='5.35' y='5.35' width='21.3' height='21.3' fill='#e02020'/></svg>";
const wxColour kFill(0xe0, 0x20, 0x20);

double deviceScaleOf(wxWindow& window)
{
    return window.GetContentScaleFactor();
}

std::string scaleSuffix(wxWindow& window)
{
    return "-scale" + std::to_string(std::lround(deviceScaleOf(window)));
}

// The client area of `window` in device pixels as the display shows it, also left as a picture.
wxImage grabClient(wxWindow& window, const std::string& name)
{
    const wxImage whole = grabFromDisplay(&window, name + "-window");
    if (!whole.IsOk())
        return wxImage();
    const double scale = deviceScaleOf(window);
    const wxPoint offset = window.ClientToScreen(wxPoint(0, 0)) - window.GetScreenPosition();
    const wxSize client = window.GetClientSize();
    const wxRect area(int(offset.x * scale), int(offset.y * scale), int(client.x * scale), int(client.y * scale));
    const wxImage image = whole.GetSubImage(area.Intersect(wxRect(whole.GetSize())));
    EXPECT_TRUE(writeTestPicture(image, name));
    return image;
}

// How edges between colour `a` and colour `b` are drawn along the rows of `area`: every run of
// pixels near neither colour with `a` on one side and `b` on the other is one edge crossing.
struct EdgeWidths {
    int crossings = 0;
    int widest = 0;     // the widest run of in-between pixels, in device pixels
    double mean = 0.0;  // the mean run
};

// A second colour `alsoB` counts as `b` (the two squares of a checkerboard).
EdgeWidths edgeWidths(const wxImage& image, const wxRect& area, const wxColour& a, const wxColour& b, int tolerance = 8,
                      const std::optional<wxColour>& alsoB = std::nullopt)
{
    // 0: near a, 1: near b, 2: in between.
    const auto kind = [&](int x, int y) {
        const Rgba pixel = rgbaAt(image, x, y);
        if (isNearColour(pixel, a, tolerance))
            return 0;
        return isNearColour(pixel, b, tolerance) || (alsoB && isNearColour(pixel, *alsoB, tolerance)) ? 1 : 2;
    };
    EdgeWidths widths;
    long total = 0;
    const wxRect inside = area.Intersect(wxRect(image.GetSize()));
    for (int y = inside.y; y < inside.GetBottom() + 1; ++y) {
        int side = -1, run = 0;
        for (int x = inside.x; x < inside.GetRight() + 1; ++x) {
            const int k = kind(x, y);
            if (k == 2) {
                ++run;
                continue;
            }
            if (side >= 0 && side != k) {
                ++widths.crossings;
                total += run;
                widths.widest = std::max(widths.widest, run);
            }
            side = k;
            run = 0;
        }
    }
    if (widths.crossings > 0)
        widths.mean = double(total) / widths.crossings;
    return widths;
}

std::ostream& operator<<(std::ostream& out, const EdgeWidths& w)
{
    return out << w.crossings << " crossings, widest " << w.widest << ", mean " << w.mean;
}

class DeviceScale : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Small enough that the whole frame, list and all, is on the virtual screen at a scale
        // of 2; wide enough for the welcome screen's logo.
        frame = new WorkspaceTestFrame(wxSize(400, 360));
        ASSERT_TRUE(frame->isReady());
        frame->Move(0, 0);
        m_checkerboard = gDrawCheckerBoard;
        gDrawCheckerBoard = false;
        frame->canvas().setShowGrid(false);
    }
    void TearDown() override
    {
        gDrawCheckerBoard = m_checkerboard;
        frame->close();
    }
    SvgCanvas& canvas() { return frame->canvas(); }

    WorkspaceTestFrame* frame = nullptr;

private:
    bool m_checkerboard = true;
};

TEST_F(DeviceScale, DocumentEdgesAreAsSharpAsOnAnOrdinaryScreen)
{
    InterfaceModeFor light(InterfaceColorMode::light);
    ASSERT_TRUE(frame->openSvg(kIcon));
    canvas().SetZoom(5);
    canvas().centerViewOnPoint(floatPoint{16, 16});
    canvas().Refresh();
    pumpFor(200);
    const std::string name = "device-scale-canvas" + scaleSuffix(canvas());
    const wxImage image = grabClient(canvas(), name);
    ASSERT_TRUE(image.IsOk());
    // A band of rows through the rectangle's middle, across the whole canvas: the plain
    // background meets the fill at the rectangle's left and right sides (26.75 and 133.25
    // window pixels from the document's corner, inside a pixel at either scale).
    const double scale = deviceScaleOf(canvas());
    const wxPoint middle = clientPixelOf(canvas(), floatPoint{16, 16});
    const wxRect band(0, int(middle.y * scale) - 4, image.GetWidth(), 8);
    const EdgeWidths widths = edgeWidths(image, band, kFill, wxColour(166, 166, 166));
    EXPECT_EQ(widths.crossings, 2 * band.height) << widths;
    // A side inside a device pixel covers that one pixel in part; enlarged from window pixels
    // it would spread over three or four.
    EXPECT_LE(widths.widest, 1) << widths;
}

TEST_F(DeviceScale, ThumbnailsAndTheWelcomeLogoAreDrawnFromTheScreensPixels)
{
    InterfaceModeFor light(InterfaceColorMode::light);
    // Without a document the canvas shows the welcome screen; its logo, grey on the canvas's
    // grey, has smooth curves and slanted sides, so the mean edge is what tells a sharp logo
    // from an enlarged one (the two greys are exact on the screen: a tight tolerance).
    canvas().Refresh();
    pumpFor(200);
    const double scale = deviceScaleOf(canvas());
    const wxImage welcome = grabClient(canvas(), "device-scale-welcome" + scaleSuffix(canvas()));
    ASSERT_TRUE(welcome.IsOk());
    const wxSize client = canvas().GetClientSize();
    const wxRect logo(int((client.x - 400) / 2 * scale), int(((client.y - 350) / 2 + 30) * scale), int(150 * scale),
                      int(150 * scale));
    const EdgeWidths edges = edgeWidths(welcome, logo, wxColour(0xA0, 0xA0, 0xA0), wxColour(195, 195, 195), 1);
    EXPECT_GT(edges.crossings, 100) << edges;
    // Drawn from the screen's pixels an edge crossing has about 1.25 pixels in between at either
    // scale; enlarged from window pixels about 2.5.
    EXPECT_LT(edges.mean, 1.6) << edges;

    // The first row of the list shows the whole icon fitted into its thumbnail over the
    // checkerboard, the rectangle's sides at 3.68 and 18.32 of 22 window pixels.
    ASSERT_TRUE(frame->openSvg(kIcon));
    ElementListPanel& list = frame->list();
    list.Refresh();
    pumpFor(200);
    const wxImage rows = grabClient(list, "device-scale-thumbnails" + scaleSuffix(list));
    ASSERT_TRUE(rows.IsOk());
    const wxRect item = list.GetItemRect(0);
    const wxRect firstRow(0, int((item.y + item.height / 2) * scale) - 4, rows.GetWidth(), 8);
    const EdgeWidths thumbnail = edgeWidths(rows, firstRow, kFill, wxColour(190, 190, 190), 8, wxColour(175, 175, 175));
    EXPECT_EQ(thumbnail.crossings, 2 * firstRow.height) << thumbnail;
    EXPECT_LE(thumbnail.widest, 1) << thumbnail;

    // The row's eye, black strokes on the row's light grey, is drawn from the screen's pixels
    // too: about one pixel in between at an edge, two or more when enlarged.
    const wxRect eye(int(2 * scale), int((item.y + 6) * scale), int(18 * scale), int(18 * scale));
    const EdgeWidths eyeEdges = edgeWidths(rows, eye, wxColour(0, 0, 0), wxColour(245, 245, 245), 8);
    EXPECT_GT(eyeEdges.crossings, 20) << eyeEdges;
    EXPECT_LT(eyeEdges.mean, 1.6) << eyeEdges;
}

TEST_F(DeviceScale, CheckerboardSquaresKeepTheirSizeWithSharpEdges)
{
    InterfaceModeFor light(InterfaceColorMode::light);
    gDrawCheckerBoard = true;
    ASSERT_TRUE(frame->openSvg(kIcon));
    canvas().SetZoom(5);
    canvas().centerViewOnPoint(floatPoint{16, 16});
    canvas().Refresh();
    pumpFor(200);
    const wxImage image = grabClient(canvas(), "device-scale-checkerboard" + scaleSuffix(canvas()));
    ASSERT_TRUE(image.IsOk());
    // A band of rows 3 units down, from 2 to 30 units across (140 window pixels): nothing but
    // the board, whose 8-pixel squares meet there 17 or 18 times per row, with no pixel in
    // between (an enlarged tile would blur every meeting).
    const double scale = deviceScaleOf(canvas());
    const wxPoint left = clientPixelOf(canvas(), floatPoint{2, 3});
    const wxPoint right = clientPixelOf(canvas(), floatPoint{30, 3});
    const wxRect band(int(left.x * scale), int(left.y * scale), int((right.x - left.x) * scale), 4);
    const EdgeWidths widths = edgeWidths(image, band, wxColour(190, 190, 190), wxColour(175, 175, 175), 1);
    EXPECT_GE(widths.crossings, 17 * band.height) << widths;
    EXPECT_LE(widths.crossings, 18 * band.height) << widths;
    EXPECT_EQ(widths.widest, 0) << widths;
}

// The picture the display server shows for the pointer where it is now.
struct PointerPicture {
    int width = 0, height = 0, hotX = 0, hotY = 0;
    std::vector<int> alpha;
};

PointerPicture pointerPicture(Display* display)
{
    PointerPicture picture;
    XFixesCursorImage* image = XFixesGetCursorImage(display);
    if (image == nullptr)
        return picture;
    picture = {image->width, image->height, image->xhot, image->yhot, {}};
    for (int i = 0; i < image->width * image->height; ++i)
        picture.alpha.push_back(int((image->pixels[i] >> 24) & 0xff));
    XFree(image);
    return picture;
}

TEST_F(DeviceScale, ToolCursorsKeepTheirSizeInWindowPixels)
{
    ASSERT_TRUE(frame->openSvg(kIcon));
    frame->setCurrentToolId(6001);
    canvas().setTool(std::make_unique<SelectionTool>(&canvas()));
    pumpFor(50);
    Display* display = GDK_DISPLAY_XDISPLAY(gdk_display_get_default());
    ASSERT_NE(display, nullptr);
    // The display server counts device pixels.
    const double scale = deviceScaleOf(canvas());
    const wxPoint at = canvas().ClientToScreen(wxPoint(20, 20));
    // The selection tool's pointer: 18 window pixels square, its tip at (4, 2).
    const int size = int(18 * scale);
    PointerPicture shown;
    int step = 0;
    EXPECT_TRUE(pumpUntil([&] {
        // Moved a pixel to and fro until the canvas has seen the pointer come in.
        const int x = int((at.x + (step++ / 20) % 2) * scale), y = int(at.y * scale);
        XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
        XSync(display, False);
        shown = pointerPicture(display);
        return canvas().toolCursorKind() == "selection" && shown.width == size;
    }));
    EXPECT_EQ(canvas().toolCursorKind(), "selection");
    EXPECT_EQ(shown.width, size);
    EXPECT_EQ(shown.height, size);
    EXPECT_EQ(shown.hotX, int(4 * scale));
    EXPECT_EQ(shown.hotY, int(2 * scale));
    // Drawn from a rendering at the screen's size, not enlarged from 18 pixels: its coverage
    // matches the drawing rendered at that size.
    const wxlunasvg::Bitmap expected = RenderSvgResource(resSvgCursorSelectionTool, size, size, 0xFFFFFF00);
    ASSERT_FALSE(expected.isNull());
    ASSERT_EQ(shown.alpha.size(), size_t(size) * size_t(size));
    int worst = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const uint32_t argb = reinterpret_cast<const uint32_t*>(expected.data() + y * expected.stride())[x];
            worst = std::max(worst, std::abs(int(argb >> 24) - shown.alpha[size_t(y) * size_t(size) + size_t(x)]));
        }
    EXPECT_LE(worst, 8);
}

}  // namespace
