// The canvas draws the document's rendering kept from the last paint while only the selection,
// a tool's overlay or a message changed, and renders it afresh after every change of the
// document, the zoom, the scroll position or the size: a kept rendering paints the window pixel
// for pixel as a fresh one does, through real clicks and drags with the selection tool.
#include <gtest/gtest.h>

#include "Selection.h"
#include "SelectionTool.h"
#include "SvgCanvasZoom.h"
#include "image_pixels.h"
#include "window_picture.h"
#include "workspace_frame.h"

#include <wx/dcmemory.h>
#include <wx/uiaction.h>

#include <memory>
#include <string>

namespace {

const char* const kIcon = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                          "<rect id='back' x='2' y='2' width='16' height='16' fill='#d02020'/>"
                          "<circle id='dot' cx='24' cy='24' r='5' fill='#20a040' stroke='#101010' opacity='0.6'/>"
                          "<path id='wedge' d='M4 20 C4 28 12 28 12 20 Z' fill='#2040d0'/></svg>";

class CanvasRenderReuse : public WorkspaceFrameTest {
protected:
    void SetUp() override
    {
        WorkspaceFrameTest::SetUp();
        frame->setCurrentToolId(6001);
        ASSERT_TRUE(frame->openSvg(kIcon));
        canvas().setTool(std::make_unique<SelectionTool>(&canvas()));
        pumpFor(50);
    }
    SvgCanvas& canvas() { return frame->canvas(); }

    // One paint into a bitmap of the client's size.
    wxImage paint()
    {
        wxBitmap bitmap(canvas().GetClientSize(), 24);
        {
            wxMemoryDC dc(bitmap);
            canvas().paint(dc);
        }
        return bitmap.ConvertToImage();
    }
    // A paint that draws the kept rendering, and one that renders afresh: equal pixel for pixel
    // and the first renders nothing. The picture is left for people under `name`.
    void expectKeptPaintsAsFresh(const std::string& name)
    {
        paint();  // whatever changed last is rendered here
        const unsigned long renderings = canvas().documentRenderings();
        const wxImage kept = paint();
        EXPECT_EQ(canvas().documentRenderings(), renderings) << name << ": the kept rendering was drawn";
        canvas().forgetDocumentRendering();
        const wxImage fresh = paint();
        EXPECT_EQ(canvas().documentRenderings(), renderings + 1) << name;
        EXPECT_TRUE(samePixels(kept, fresh)) << name;
        EXPECT_TRUE(writeTestPicture(kept, "canvas-reuse-" + name));
    }
    // Presses at document point `from` and drags in `steps` equal motions to `to` with real
    // input; after each motion the paint, which renders only where the dragged elements were
    // and are, gives the pixels of a fresh paint. The last step's picture is left under `name`.
    void dragComparingEachStep(floatPoint from, floatPoint to, int steps, const std::string& name)
    {
        CanvasMotionWatch watch(canvas());
        wxUIActionSimulator simulator;
        auto moveTo = [&](floatPoint point) {
            const wxPoint client = clientPixelOf(canvas(), point);
            EXPECT_TRUE(simulator.MouseMove(canvas().ClientToScreen(client)));
            EXPECT_TRUE(pumpUntil([&] { return watch.last == client; }, 10000)) << name;
        };
        moveTo(from);
        const unsigned long areas = canvas().documentAreaRenderings();
        ASSERT_TRUE(simulator.MouseDown());
        ASSERT_TRUE(pumpUntil([] { return getSelectedElements()->size() == 1; })) << name;
        wxImage kept;
        for (int i = 1; i <= steps; ++i) {
            moveTo(floatPoint{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
            kept = paint();
            canvas().forgetDocumentRendering();
            EXPECT_TRUE(samePixels(kept, paint())) << name << ", step " << i;
        }
        ASSERT_TRUE(simulator.MouseUp());
        EXPECT_TRUE(pumpUntil([&] { return frame->undoManager().undoDepth() == 1; })) << name;
        EXPECT_GE(canvas().documentAreaRenderings(), areas + steps) << name << ": each step rendered only its area";
        EXPECT_TRUE(writeTestPicture(kept, "canvas-reuse-" + name));
    }
    // Whether the document was rendered (by the window or a test paint) since `renderings`,
    // counting a paint made now.
    bool renderedSince(unsigned long renderings)
    {
        paint();
        return canvas().documentRenderings() > renderings;
    }
};

TEST_F(CanvasRenderReuse, SelectingAndTheSelectionFrameDrawOverTheKeptRendering)
{
    const wxImage before = paint();
    const unsigned long renderings = canvas().documentRenderings();
    ASSERT_TRUE(clickAtDocumentPoint(canvas(), floatPoint{2, 6}));
    pumpFor(30);
    ASSERT_EQ(getSelectedElements()->size(), 1u);
    // The window painted the frame over the kept rendering; the outlines lay the document out
    // again after drawing, which changes nothing it shows.
    EXPECT_FALSE(renderedSince(renderings));
    EXPECT_FALSE(samePixels(paint(), before)) << "the frame shows";
    expectKeptPaintsAsFresh("selected");
    const unsigned long selected = canvas().documentRenderings();
    ASSERT_TRUE(clickAtDocumentPoint(canvas(), floatPoint{30, 2}));
    EXPECT_TRUE(getSelectedElements()->empty());
    EXPECT_FALSE(renderedSince(selected));
    EXPECT_TRUE(samePixels(paint(), before));
}

TEST_F(CanvasRenderReuse, ADragRendersEachStepAndTheResultAndUndoAgain)
{
    const std::string text = std::string(canvas().getSVG(nullptr, false).utf8_str());
    const wxImage before = paint();
    ASSERT_TRUE(dragBetweenDocumentPoints(canvas(), floatPoint{2, 6}, floatPoint{7, 9}));
    pumpFor(30);
    EXPECT_EQ(getSelectedElements()->size(), 1u);
    EXPECT_EQ(frame->undoManager().undoDepth(), 1u);
    EXPECT_NE(std::string(canvas().getSVG(nullptr, false).utf8_str()).find("x=\"7\""), std::string::npos)
        << canvas().getSVG(nullptr, false);
    EXPECT_FALSE(samePixels(paint(), before));
    expectKeptPaintsAsFresh("after-drag");
    const unsigned long afterDrag = canvas().documentRenderings();
    frame->undoManager().undo();
    EXPECT_EQ(std::string(canvas().getSVG(nullptr, false).utf8_str()), text);
    EXPECT_TRUE(renderedSince(afterDrag)) << "the undo laid the document out";
    expectKeptPaintsAsFresh("after-undo");
}

TEST_F(CanvasRenderReuse, DragStepsRenderOnlyWhereTheElementWasAndIsAtEveryZoom)
{
    const std::string text = std::string(canvas().getSVG(nullptr, false).utf8_str());
    // A point of the circle's outline (where the tool picks it) away from the selection's
    // handles; at the largest zoom the view shows less than a unit around it.
    const floatPoint press{19.67f, 21.5f};
    struct Case {
        float zoom;
        floatPoint to;
        const char* name;
    };
    const Case cases[] = {{8.0f, floatPoint{16.2f, 18.5f}, "drag-zoom-8"},
                          {zoomLevels.back(), floatPoint{19.87f, 21.6f}, "drag-largest-zoom"}};
    for (const Case& c : cases) {
        canvas().SetZoom(c.zoom);
        canvas().centerViewOnPoint(press);
        pumpFor(30);
        dragComparingEachStep(press, c.to, 3, c.name);
        const std::string moved = std::string(canvas().getSVG(nullptr, false).utf8_str());
        EXPECT_NE(moved, text) << c.name;
        frame->undoManager().undo();
        EXPECT_EQ(std::string(canvas().getSVG(nullptr, false).utf8_str()), text) << c.name;
        expectKeptPaintsAsFresh(std::string(c.name) + "-undone");
        frame->undoManager().redo();
        EXPECT_EQ(std::string(canvas().getSVG(nullptr, false).utf8_str()), moved) << c.name;
        frame->undoManager().undo();
    }
}

TEST_F(CanvasRenderReuse, ZoomScrollAndSizeRenderAfresh)
{
    unsigned long renderings = canvas().documentRenderings();
    canvas().SetZoom(40);
    canvas().centerViewOnPoint(floatPoint{18, 18});
    pumpFor(30);
    EXPECT_TRUE(renderedSince(renderings)) << "zoom";
    expectKeptPaintsAsFresh("zoom-40");
    int x = 0, y = 0;
    canvas().GetViewStart(&x, &y);
    renderings = canvas().documentRenderings();
    canvas().Scroll(x + 3, y + 2);
    EXPECT_TRUE(renderedSince(renderings)) << "scroll";
    expectKeptPaintsAsFresh("zoom-40-scrolled");
    renderings = canvas().documentRenderings();
    ASSERT_TRUE(frame->setCanvasClientSize(wxSize(640, 480)));
    pumpFor(30);
    EXPECT_TRUE(renderedSince(renderings)) << "size";
    expectKeptPaintsAsFresh("zoom-40-smaller");
}

TEST_F(CanvasRenderReuse, AnotherDocumentIsRenderedEvenWhenItsLayoutsCountTheSame)
{
    const unsigned long renderings = canvas().documentRenderings();
    ASSERT_TRUE(frame->openSvg(kIcon));
    EXPECT_TRUE(renderedSince(renderings));
    expectKeptPaintsAsFresh("reopened");
}

}  // namespace
