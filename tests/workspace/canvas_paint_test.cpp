// What the canvas paints, read back from a real window in both appearances: the area around
// the document, the checkerboard and plain backgrounds, the border, the grid behind and over
// the artwork, the icon, the outlines with the selection frame or the anchor points, and the
// welcome screen; that painting leaves the document as it was; and that a deep zoom renders
// no more than the window holds.
#include <gtest/gtest.h>

#include "Globals.h"
#include "InterfaceColors.h"
#include "PathEditorDrawing.h"
#include "Selection.h"
#include "SvgCanvasSelectionFrame.h"
#include "document.h"
#include "image_pixels.h"
#include "svgelement.h"
#include "window_picture.h"
#include "workspace_frame.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
};

bool near(const Rgba& pixel, const Rgb& colour)
{
    return std::abs(pixel.r - colour.r) <= 3 && std::abs(pixel.g - colour.g) <= 3 && std::abs(pixel.b - colour.b) <= 3;
}

// `top` with alpha `alpha` (0 to 255) over `below`.
Rgb over(const Rgb& top, int alpha, const Rgb& below)
{
    auto mix = [alpha](int a, int b) { return int(std::lround((a * alpha + b * (255 - alpha)) / 255.0)); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b)};
}

struct Palette {
    const char* name;
    InterfaceColorMode mode;
    Rgb area, checkerA, checkerB, plain, border, minor, major;
};

const Palette kPalettes[] = {
    {"light",
     InterfaceColorMode::light,
     {195, 195, 195},
     {190, 190, 190},
     {175, 175, 175},
     {166, 166, 166},
     {60, 60, 60},
     {210, 210, 210},
     {255, 255, 255}},
    {"dark",
     InterfaceColorMode::dark,
     {46, 46, 46},
     {30, 30, 30},
     {50, 50, 50},
     {42, 42, 42},
     {0, 0, 0},
     {120, 120, 120},
     {170, 170, 170}},
};

const Rgb kRed{0xd0, 0x20, 0x20};

class CanvasPainting : public WorkspaceFrameTest {
protected:
    void SetUp() override
    {
        WorkspaceFrameTest::SetUp();
        clearSelectedElements();
    }
    void TearDown() override
    {
        clearSelectedElements();
        gInterfaceColorMode = m_mode;
        gDrawCheckerBoard = m_checker;
        gDrawGridInBack = m_gridInBack;
        gShowCursorMessage = m_cursorMessage;
        WorkspaceFrameTest::TearDown();
    }

    SvgCanvas& canvas() { return frame->canvas(); }

    // The window's pixels after a full repaint, also left as a picture named `name`.
    wxImage shot(const std::string& name)
    {
        canvas().Refresh();
        canvas().Update();
        pumpFor(30);
        const wxImage image = readClientPixels(&canvas());
        EXPECT_TRUE(image.IsOk());
        EXPECT_TRUE(writeTestPicture(image, name));
        return image;
    }

    // The client pixel of the document's pixel (x, y) at the current zoom.
    wxPoint documentPixel(int x, int y) { return clientPixelOf(canvas(), floatPoint{0, 0}) + wxPoint(x, y); }
    Rgba at(const wxImage& image, int x, int y)
    {
        const wxPoint p = documentPixel(x, y);
        return rgbaAt(image, p.x, p.y);
    }

    // The checkerboard's colour under the document's pixel (x, y).
    static Rgb checker(const Palette& palette, int x, int y)
    {
        return ((x / 8 + y / 8) % 2 == 0) ? palette.checkerB : palette.checkerA;
    }

    void select(const std::vector<int>& childIndexes)
    {
        clearSelectedElements();
        wxlunasvg::Element root = canvas().document().getLunaDocument()->documentElement();
        const wxlunasvg::NodeList children = root.children();
        std::vector<wxlunasvg::Element> elements;
        for (const wxlunasvg::Node& node : children)
            if (node.isElement())
                elements.push_back(node.toElement());
        for (int index : childIndexes)
            getSelectedElements()->push_back(elements.at(size_t(index)));
    }

private:
    InterfaceColorMode m_mode = gInterfaceColorMode;
    bool m_checker = gDrawCheckerBoard;
    bool m_gridInBack = gDrawGridInBack;
    bool m_cursorMessage = gShowCursorMessage;
};

TEST_F(CanvasPainting, AreaCheckerboardPlainFillAndBorderInBothAppearances)
{
    ASSERT_TRUE(frame->openSvg(workspaceFixture("two_squares.svg")));
    ASSERT_EQ(canvas().zoom(), 15);
    canvas().setShowGrid(false);
    for (const Palette& palette : kPalettes) {
        SCOPED_TRACE(palette.name);
        gInterfaceColorMode = palette.mode;
        gDrawCheckerBoard = true;
        for (int scroll = 0; scroll < 2; ++scroll) {
            SCOPED_TRACE(scroll);
            if (scroll == 1) {
                int x = 0, y = 0;
                canvas().GetViewStart(&x, &y);
                canvas().Scroll(x + 3, y + 2);  // 45 and 30 pixels: not whole cells
            }
            const wxImage image = shot(std::string("canvas-checker-") + palette.name + "-" + std::to_string(scroll));
            EXPECT_TRUE(near(rgbaAt(image, 2, 2), palette.area)) << rgbaAt(image, 2, 2);
            EXPECT_TRUE(near(at(image, -10, 100), palette.area)) << at(image, -10, 100);
            // The empty top-right quarter: cells of 8 pixels from the document's corner.
            for (const wxPoint& p :
                 {wxPoint(250, 3), wxPoint(258, 3), wxPoint(250, 11), wxPoint(301, 77), wxPoint(470, 230)}) {
                SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
                EXPECT_TRUE(near(at(image, p.x, p.y), checker(palette, p.x, p.y))) << at(image, p.x, p.y);
            }
            EXPECT_TRUE(near(at(image, 100, 100), kRed)) << at(image, 100, 100);
            EXPECT_TRUE(near(at(image, 0, 100), palette.border)) << at(image, 0, 100);
            EXPECT_TRUE(near(at(image, 479, 300), palette.border)) << at(image, 479, 300);
            EXPECT_TRUE(near(at(image, 300, 0), palette.border)) << at(image, 300, 0);
            EXPECT_TRUE(near(at(image, 100, 479), palette.border)) << at(image, 100, 479);
            EXPECT_TRUE(near(at(image, 480, 300), palette.area)) << at(image, 480, 300);
        }
        canvas().centerDocumentInView(false);
        pumpFor(30);
        gDrawCheckerBoard = false;
        const wxImage plain = shot(std::string("canvas-plain-") + palette.name);
        EXPECT_TRUE(near(at(plain, 301, 77), palette.plain)) << at(plain, 301, 77);
        EXPECT_TRUE(near(at(plain, 250, 3), palette.plain)) << at(plain, 250, 3);
    }
}

TEST_F(CanvasPainting, GridBehindAndOverTheArtworkBehindOnlyOrNone)
{
    ASSERT_TRUE(frame->openSvg(workspaceFixture("two_squares.svg")));
    ASSERT_EQ(canvas().zoom(), 15);
    gDrawCheckerBoard = true;
    // Lines every 15 pixels; a 32-unit icon has its majors every 8 units (120 pixels).
    const int y = 100;
    const wxPoint minorOnArt(75, y), majorOnArt(120, y), minorEmpty(300, y), majorEmpty(360, y);
    for (const Palette& palette : kPalettes) {
        SCOPED_TRACE(palette.name);
        gInterfaceColorMode = palette.mode;
        struct Mode {
            const char* name;
            bool show, inBack;
        };
        for (const Mode& mode : {Mode{"both", true, false}, Mode{"back", true, true}, Mode{"off", false, false},
                                 Mode{"off-back", false, true}}) {
            SCOPED_TRACE(mode.name);
            canvas().setShowGrid(mode.show);
            gDrawGridInBack = mode.inBack;
            const wxImage image = shot(std::string("canvas-grid-") + mode.name + "-" + palette.name);
            auto expected = [&](const Rgb& line, const wxPoint& p, bool onArt) {
                const Rgb below = checker(palette, p.x, p.y);
                Rgb colour = onArt ? kRed : below;
                if (mode.show && !onArt)
                    colour = over(line, 220, below);
                if (mode.show && !mode.inBack)
                    colour = over(line, 120, colour);
                return colour;
            };
            const struct {
                wxPoint p;
                const Rgb& line;
                bool onArt;
            } probes[] = {{minorOnArt, palette.minor, true},
                          {majorOnArt, palette.major, true},
                          {minorEmpty, palette.minor, false},
                          {majorEmpty, palette.major, false}};
            for (const auto& probe : probes) {
                SCOPED_TRACE(std::to_string(probe.p.x));
                const Rgb want = expected(probe.line, probe.p, probe.onArt);
                const Rgba got = at(image, probe.p.x, probe.p.y);
                EXPECT_TRUE(near(got, want)) << got << " wanted " << want.r << "," << want.g << "," << want.b;
            }
            // Between the lines, only the artwork.
            EXPECT_TRUE(near(at(image, 82, y), kRed)) << at(image, 82, y);
        }
    }
}

// The first pixel row (from the top) of the document where a full pixel lies inside the
// outline of a circle of `radius` pixels about (cx, cy), on its left side.
wxPoint pixelOnCircleOutline(double cx, double cy, double radius)
{
    for (int row = int(cy - radius * 0.8); row < int(cy); ++row) {
        const double dy = cy - (row + 0.5);
        const double x = cx - std::sqrt(radius * radius - dy * dy);
        const int column = int(std::floor(x));
        if (std::fabs(column + 0.5 - x) < 0.2)
            return wxPoint(column, row);
    }
    return wxPoint(-1, -1);
}

TEST_F(CanvasPainting, OutlinesFrameHandlesAndSizeLabelWithTheSelectionTool)
{
    ASSERT_TRUE(frame->openSvg(workspaceFixture("painting_shapes.svg")));
    ASSERT_EQ(canvas().zoom(), 15);
    canvas().setShowGrid(false);
    frame->setCurrentToolId(6001);
    // The circle itself (inside the group) at (24, 24), radius 6: 360, 360 and 90 pixels.
    wxlunasvg::Element root = canvas().document().getLunaDocument()->documentElement();
    const wxlunasvg::Element group = root.children().at(1).toElement();
    const wxlunasvg::Element circle = group.children().at(0).toElement();
    ASSERT_TRUE(circle.element() != nullptr);
    getSelectedElements()->push_back(circle);
    const Rgb select{205, 80, 230};
    for (const Palette& palette : kPalettes) {
        SCOPED_TRACE(palette.name);
        gInterfaceColorMode = palette.mode;
        const wxImage image = shot(std::string("canvas-selection-") + palette.name);
        const wxPoint outline = pixelOnCircleOutline(360, 360, 90);
        ASSERT_GE(outline.x, 0);
        EXPECT_TRUE(near(at(image, outline.x, outline.y), select)) << at(image, outline.x, outline.y);
        // Inside the circle, its own fill.
        EXPECT_TRUE(near(at(image, 360, 360), Rgb{0x20, 0xa0, 0x40})) << at(image, 360, 360);
        const SelectionFrame expected = selectionFrame(floatBox{18, 18, 30, 30}, 15);
        const wxRect box = expected.frame;
        EXPECT_TRUE(near(at(image, box.x + 30, box.y), select)) << at(image, box.x + 30, box.y);
        EXPECT_TRUE(near(at(image, box.GetRight() + 1, box.y + 30), select));
        for (const wxPoint& handle : expected.handles) {
            SCOPED_TRACE(std::to_string(handle.x) + "," + std::to_string(handle.y));
            EXPECT_TRUE(near(at(image, handle.x, handle.y), Rgb{255, 255, 255})) << at(image, handle.x, handle.y);
        }
        // The size label's box below the frame.
        EXPECT_EQ(expected.label, "12.00 x 12.00");
        EXPECT_TRUE(near(at(image, expected.labelTop.x, expected.labelTop.y + 1), Rgb{205, 80, 230}))
            << at(image, expected.labelTop.x, expected.labelTop.y + 1);
    }
}

// While a corner handle is dragged, the tool's read-out stands beside the pointer and the size
// label under the frame, apart, both in the interface's small size.
TEST_F(CanvasPainting, TheReadOutStandsBesideThePointerApartFromTheSizeLabel)
{
    ASSERT_TRUE(frame->openSvg(workspaceFixture("painting_shapes.svg")));
    ASSERT_EQ(canvas().zoom(), 15);
    canvas().setShowGrid(false);
    frame->setCurrentToolId(6001);
    wxlunasvg::Element root = canvas().document().getLunaDocument()->documentElement();
    const wxlunasvg::Element circle = root.children().at(1).toElement().children().at(0).toElement();
    ASSERT_TRUE(circle.element() != nullptr);
    getSelectedElements()->push_back(circle);
    // The pointer on the bottom-right handle, at the document's (30, 30): pixel (450, 450).
    canvas().setCursorMessage("30.00, 30.00", floatPoint{30, 30});
    const Rgb tip{205, 80, 230};
    for (const Palette& palette : kPalettes) {
        SCOPED_TRACE(palette.name);
        gInterfaceColorMode = palette.mode;
        const wxImage image = shot(std::string("canvas-read-out-beside-pointer-") + palette.name);
        const SelectionFrame expected = selectionFrame(floatBox{18, 18, 30, 30}, 15);
        // The label's box under the frame, the read-out's right of the pointer at its height.
        EXPECT_TRUE(near(at(image, expected.labelTop.x, expected.labelTop.y + 1), tip));
        EXPECT_TRUE(near(at(image, 450 + 20, 450), tip)) << at(image, 470, 450);
        // Each box is one small line high: the runs of the box colour down their middles.
        const auto run = [&](int x, int y) {
            int top = y, bottom = y;
            while (top > 0 && near(at(image, x, top - 1), tip))
                --top;
            while (bottom < 900 && near(at(image, x, bottom + 1), tip))
                ++bottom;
            return std::make_pair(top, bottom);
        };
        const auto label = run(expected.labelTop.x - 30, expected.labelTop.y + 2);
        const auto readOut = run(470, 450);
        EXPECT_LE(label.second - label.first + 1, 24);
        EXPECT_LE(readOut.second - readOut.first + 1, 24);
        // Apart: the read-out ends above the label or starts right of it.
        const bool above = readOut.second < label.first;
        EXPECT_TRUE(above || 464 > expected.labelTop.x + 60);
    }
    canvas().setCursorMessage("", floatPoint{});
}

TEST_F(CanvasPainting, AnchorsWithPathEditionWithoutHandlesWithThePenNoneWhenHidden)
{
    ASSERT_TRUE(frame->openSvg(workspaceFixture("painting_shapes.svg")));
    ASSERT_EQ(canvas().zoom(), 15);
    canvas().setShowGrid(false);
    select({2, 3});  // the curved path and the hidden triangle
    const Rgb direct{gDrawingHelperDirectSelectColor.Red(), gDrawingHelperDirectSelectColor.Green(),
                     gDrawingHelperDirectSelectColor.Blue()};
    for (const Palette& palette : kPalettes) {
        SCOPED_TRACE(palette.name);
        gInterfaceColorMode = palette.mode;
        // The curve's anchor (4, 20) and its control point (4, 28); the hidden triangle's
        // anchor (28, 4).
        frame->setCurrentToolId(6002);
        const wxImage edit = shot(std::string("canvas-anchors-") + palette.name);
        EXPECT_TRUE(near(at(edit, 60, 300), Rgb{255, 255, 255})) << at(edit, 60, 300);
        EXPECT_TRUE(near(at(edit, 60, 420), direct)) << at(edit, 60, 420);
        EXPECT_FALSE(near(at(edit, 420, 60), Rgb{255, 255, 255})) << at(edit, 420, 60);
        // A pixel the triangle's slanted edge covers whole: outlined though hidden.
        EXPECT_TRUE(near(at(edit, 350, 110), direct)) << at(edit, 350, 110);

        frame->setCurrentToolId(6003);
        const wxImage pen = shot(std::string("canvas-pen-anchors-") + palette.name);
        EXPECT_TRUE(near(at(pen, 60, 300), Rgb{255, 255, 255})) << at(pen, 60, 300);
        EXPECT_FALSE(near(at(pen, 60, 420), direct)) << at(pen, 60, 420);
    }
}

TEST_F(CanvasPainting, WelcomeScreenShowsTheLogoAndTheHint)
{
    ASSERT_FALSE(canvas().isDocumentLoaded());
    for (const Palette& palette : kPalettes) {
        SCOPED_TRACE(palette.name);
        gInterfaceColorMode = palette.mode;
        // The main window sets the theme colours for the appearance; the welcome texts use them.
        setInterfaceColors(palette.mode);
        const wxImage image = shot(std::string("canvas-welcome-") + palette.name);
        const wxSize client = canvas().GetClientSize();
        const int left = (client.x - 400) / 2, top = (client.y - 350) / 2;
        auto marked = [&](const wxRect& region) {
            int count = 0;
            for (int y = region.y; y < region.GetBottom(); ++y)
                for (int x = region.x; x < region.GetRight(); ++x)
                    count += near(rgbaAt(image, x, y), palette.area) ? 0 : 1;
            return count;
        };
        EXPECT_TRUE(near(rgbaAt(image, 5, 5), palette.area));
        EXPECT_GT(marked(wxRect(left, top + 30, 150, 150)), 150 * 150 / 20) << "logo";
        EXPECT_GT(marked(wxRect(left, top + 210, 400, 30)), 50) << "hint";
        EXPECT_GT(marked(wxRect(left + 200, top + 55, 200, 120)), 200) << "shortcut rows";
        EXPECT_EQ(marked(wxRect(left, top + 260, 400, 60)), 0) << "nothing below the hint";
        // The hint is drawn in the theme's text colour: some of its pixels stand well apart
        // from the area, light on dark and dark on light.
        int strongest = 0;
        for (int y = top + 210; y < top + 240; ++y)
            for (int x = left; x < left + 400; ++x)
                strongest = std::max(strongest, std::abs(int(image.GetRed(x, y)) - palette.area.r));
        EXPECT_GT(strongest, 100) << "hint readable";
    }
    setInterfaceColors(InterfaceColorMode::light);
}

// Every element's attributes as text, in list order with their origins.
std::string attributeLists(wxlunasvg::SVGElement* element)
{
    std::string text = std::to_string(int(element->id())) + "{";
    for (const wxlunasvg::Attribute& attribute : element->attributes())
        text += std::to_string(int(attribute.id())) + ":" + std::to_string(attribute.specificity()) + "=" +
                attribute.value() + ";";
    for (const auto& child : element->children())
        if (child->isElement())
            text += attributeLists(static_cast<wxlunasvg::SVGElement*>(child.get()));
    return text + "}";
}

TEST_F(CanvasPainting, PaintingWithASelectionLeavesTheDocumentAsItWas)
{
    ASSERT_TRUE(frame->openSvg(workspaceFixture("painting_shapes.svg")));
    wxlunasvg::Document* tree = canvas().document().getLunaDocument();
    wxlunasvg::Element root = tree->documentElement();
    wxlunasvg::Element group = root.children().at(1).toElement();
    wxlunasvg::Element circle = group.children().at(0).toElement();
    // Loading hands a group's paint down to its children: put it back on the group.
    circle.removeAttribute("stroke");
    circle.removeAttribute("fill");
    group.setAttribute("fill", "#20a040");
    group.setAttribute("stroke", "#101010");
    tree->updateLayout();
    ASSERT_FALSE(circle.hasAttribute("stroke"));
    ASSERT_FALSE(circle.hasAttribute("fill"));
    select({0, 2, 3});
    getSelectedElements()->push_back(circle);
    const wxString minified = canvas().getSVG(nullptr, true);
    const std::string lists = attributeLists(tree->rootElement());
    for (int tool : {6001, 6002}) {
        frame->setCurrentToolId(tool);
        for (int i = 0; i < 5; ++i) {
            wxBitmap bitmap(canvas().GetClientSize());
            wxMemoryDC dc(bitmap);
            canvas().paint(dc);
        }
    }
    EXPECT_EQ(canvas().getSVG(nullptr, true), minified);
    EXPECT_EQ(attributeLists(tree->rootElement()), lists);
    EXPECT_FALSE(circle.hasAttribute("stroke"));
    // The group's paint still reaches the circle.
    const wxImage image = shot("canvas-after-paints");
    EXPECT_TRUE(near(at(image, 363, 363), Rgb{0x20, 0xa0, 0x40})) << at(image, 363, 363);
}

TEST_F(CanvasPainting, DeepZoomRendersOnlyWhatTheWindowHolds)
{
    ASSERT_TRUE(frame->openSvg(workspaceFixture("two_squares.svg")));
    select({0});
    canvas().SetZoom(1000);
    canvas().centerViewOnPoint(floatPoint{8.5f, 8.5f});
    pumpFor(50);
    const wxImage image = shot("canvas-zoom-1000");
    const wxSize client = canvas().GetClientSize();
    const Rgba middle = rgbaAt(image, client.x / 2 + 3, client.y / 2 + 3);
    EXPECT_TRUE(near(middle, kRed)) << middle;
    const wxSize largest = canvas().largestPaintBitmap();
    EXPECT_GT(largest.x, 0);
    EXPECT_LE(largest.x, client.x);
    EXPECT_LE(largest.y, client.y);
}

}  // namespace
