// The pen through real clicks, moves and keys in the workspace test frame: each case checks the
// document text and the undo and redo depths, and leaves a picture of the canvas.
#include <gtest/gtest.h>

#include "CommandsMove.h"
#include "ElementAttributes.h"
#include "PenTool.h"
#include "Selection.h"
#include "MainCommandIds.h"
#include "image_pixels.h"
#include "workspace_frame.h"

#include <wx/uiaction.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kEmptyIcon = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='24'/>";

class PenToolTest : public WorkspaceFrameTest {
protected:
    void SetUp() override
    {
        WorkspaceFrameTest::SetUp();
        frame->makeTool = [](int id, SvgCanvas* canvas) -> std::unique_ptr<Tool> {
            if (id == kCmdToolPen)
                return std::make_unique<PenTool>(canvas);
            return nullptr;
        };
    }

    void open(const std::string& svg)
    {
        ASSERT_TRUE(frame->openSvg(svg));
        frame->processMenuCommand(kCmdToolPen);
        ASSERT_NE(pen(), nullptr);
    }
    PenTool* pen() { return dynamic_cast<PenTool*>(frame->canvas().tool()); }
    SvgCanvas& canvas() { return frame->canvas(); }
    std::string text() { return std::string(canvas().getSVG(nullptr, false).utf8_str()); }
    size_t undoDepth() { return frame->undoManager().undoDepth(); }
    size_t redoDepth() { return frame->undoManager().redoDepth(); }

    void click(floatPoint p) { ASSERT_TRUE(clickAtDocumentPoint(canvas(), p)); }
    void hover(floatPoint p)
    {
        wxUIActionSimulator simulator;
        ASSERT_TRUE(simulator.MouseMove(canvas().ClientToScreen(clientPixelOf(canvas(), p))));
        pumpFor(60);
    }
    void pressEscape()
    {
        wxUIActionSimulator simulator;
        canvas().SetFocus();
        pumpUntil([&] { return canvas().HasFocus(); }, 1000);
        simulator.Char(WXK_ESCAPE);
        pumpFor(60);
    }
    void picture(const std::string& name)
    {
        canvas().Update();
        EXPECT_TRUE(writeTestPicture(readClientPixels(&canvas()), "pen_" + name));
    }
    // Makes the elements of the document (by id) the selection, as the element list would.
    void select(const std::vector<std::string>& ids)
    {
        frame->list().DeselectCurrent();
        std::vector<wxlunasvg::Element> elements;
        for (const std::string& id : ids)
            elements.push_back(canvas().document().getLunaDocument()->getElementById(id));
        frame->selectFromElements(elements);
    }
};

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST_F(PenToolTest, ThreeClicksAndEscapeMakeOneOpenPathInThreeSteps)
{
    open(kEmptyIcon);
    click({4, 4});
    click({20, 4});
    click({20, 18});
    pressEscape();
    EXPECT_FALSE(pen()->isDrawing());
    EXPECT_TRUE(contains(text(), "d=\"M4,4L20,4L20,18\"")) << text();
    EXPECT_EQ(undoDepth(), 3u);  // one add, two modify; Escape adds none
    picture("three_clicks");
    frame->undoManager().undo();
    EXPECT_TRUE(contains(text(), "d=\"M4,4L20,4\"")) << text();
}

TEST_F(PenToolTest, EscapeAfterOneClickTakesTheLoneAnchorAwayAtOnce)
{
    open(kEmptyIcon);
    const std::string before = text();
    click({4, 4});
    ASSERT_TRUE(contains(text(), "<path")) << text();
    pen()->StopDrawing();
    // Gone before the call returned, the step on the redo stack.
    EXPECT_EQ(text(), before);
    EXPECT_EQ(undoDepth(), 0u);
    EXPECT_EQ(redoDepth(), 1u);
    picture("lone_anchor_stopped");
}

TEST_F(PenToolTest, ACommandRightAfterStoppingThePenStays)
{
    open("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='24'>"
         "<rect id='r' x='2' y='2' width='4' height='4'/></svg>");
    click({20, 12});
    ASSERT_EQ(undoDepth(), 1u);
    // The main window stops the pen and runs its own command at once (Outline Stroke and the
    // like); the stub must go, the command must stay.
    pen()->StopDrawing();
    select({"r"});
    std::vector<wxlunasvg::Element> elements = *getSelectedElements();
    std::vector<ElementAttributes> snapshots(elements.size());
    for (size_t i = 0; i < elements.size(); ++i)
        snapshots[i].getAttributesFromElement(elements[i].element());
    frame->undoManager().executeCommand(std::make_unique<MoveCommand>(elements, snapshots, 3.0f, 0.0f));
    pumpFor(100);
    EXPECT_TRUE(contains(text(), "x=\"5\"")) << text();
    EXPECT_FALSE(contains(text(), "<path")) << text();
    EXPECT_EQ(undoDepth(), 1u);
}

TEST_F(PenToolTest, ClosingOnTheFirstAnchor)
{
    open(kEmptyIcon);
    // A click on the lone first anchor adds a second anchor there; the third click closes.
    // The clicks come quickly, so the toolkit reports the second of each pair as a double
    // click: the pen sees it as a press all the same.
    click({6, 6});
    click({6, 6});
    EXPECT_TRUE(pen()->isDrawing());
    click({6, 6});
    EXPECT_FALSE(pen()->isDrawing());
    EXPECT_TRUE(contains(text(), "d=\"M6,6L6,6z\"")) << text();

    // Straight segments close without control points.
    click({2, 2});
    click({12, 2});
    click({12, 12});
    click({2, 2});
    EXPECT_FALSE(pen()->isDrawing());
    EXPECT_TRUE(contains(text(), "d=\"M2,2L12,2L12,12z\"")) << text();
    EXPECT_EQ(undoDepth(), 7u);
    picture("closed");
}

TEST_F(PenToolTest, ATakenUpPathEndingInAHandleClosesWithTwo)
{
    open("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='24'>"
         "<path id='p' d='M2,2C8,2 12,6 12,12' fill='none' stroke='#000'/></svg>");
    select({"p"});
    click({12, 12});  // the last anchor: taken up, nothing recorded
    EXPECT_TRUE(pen()->isDrawing());
    EXPECT_EQ(undoDepth(), 0u);
    click({2, 2});  // the first anchor closes
    EXPECT_FALSE(pen()->isDrawing());
    EXPECT_TRUE(contains(text(), "d=\"M2,2C8,2,12,6,12,12C12,12,8.67,8.67,2,2z\"")) << text();
    EXPECT_EQ(undoDepth(), 1u);
    picture("taken_up_closed");
}

TEST_F(PenToolTest, TakingUpAtTheFirstAnchorAddsInFrontAndClosesOnTheOldLast)
{
    open("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='24'>"
         "<path id='p' d='M2,2L12,2' fill='none' stroke='#000'/></svg>");
    select({"p"});
    click({2, 2});
    click({2, 12});
    EXPECT_TRUE(contains(text(), "d=\"M2,12L2,2L12,2\"")) << text();
    click({12, 2});
    EXPECT_FALSE(pen()->isDrawing());
    EXPECT_TRUE(contains(text(), "d=\"M2,12L2,2L12,2z\"")) << text();
}

TEST_F(PenToolTest, TheHoverSegmentIsPaintedButNeverStored)
{
    open(kEmptyIcon);
    click({4, 4});
    click({4, 20});
    const std::string stored = text();
    const int32_t counter = canvas().document().getChangeCounter();
    const wxPoint middle = clientPixelOf(canvas(), floatPoint{16, 20});
    canvas().Update();
    const wxImage without = readClientPixels(&canvas());
    hover({28, 20});
    canvas().Refresh();
    canvas().Update();
    const wxImage with = readClientPixels(&canvas());
    EXPECT_NE(rgbaAt(without, middle.x, middle.y), rgbaAt(with, middle.x, middle.y))
        << "the segment to the pointer is painted";
    EXPECT_EQ(text(), stored);
    EXPECT_EQ(undoDepth(), 2u);
    EXPECT_EQ(canvas().document().getChangeCounter(), counter);
    EXPECT_EQ(canvas().cursorMessage(), "28.00, 20.00");
    EXPECT_EQ(canvas().toolCursorKind(), "pen");
    picture("hover");
    frame->undoManager().undo();
    EXPECT_TRUE(contains(text(), "d=\"M4,4\"")) << text();
    EXPECT_TRUE(pen()->isDrawing());
}

TEST_F(PenToolTest, CursorsAndMessagesTellWhatAClickWouldDo)
{
    open("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='24'>"
         "<path id='p' d='M2,2L12,2L12,12' fill='none' stroke='#000'/></svg>");
    hover({20, 20});
    EXPECT_EQ(canvas().toolCursorKind(), "pen");
    select({"p"});
    hover({12, 12});  // an end of a selected open path: a click takes it up
    EXPECT_EQ(canvas().toolCursorKind(), "pen-point");
    hover({12, 2});  // a middle anchor
    EXPECT_EQ(canvas().toolCursorKind(), "pen");
    click({12, 12});
    hover({2, 2});
    EXPECT_EQ(canvas().toolCursorKind(), "pen-point");
    EXPECT_EQ(canvas().cursorMessage(), "Close path");
    hover({12, 7.5f});
    EXPECT_EQ(canvas().toolCursorKind(), "pen");
    EXPECT_EQ(canvas().cursorMessage(), "12.00, 7.50");
}

TEST_F(PenToolTest, ClicksAddNothingUnlessTheDrawnPathIsTheOnlySelection)
{
    open("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='24'>"
         "<path id='a' d='M2,2L12,2' fill='none' stroke='#000'/>"
         "<path id='b' d='M2,10L12,10' fill='none' stroke='#000'/></svg>");
    select({"a", "b"});
    // The end of the second path is hit: that path is taken up, not the first selected one.
    click({12, 10});
    ASSERT_TRUE(pen()->isDrawing());
    EXPECT_EQ(std::string(pen()->committed().toSVGPathData().utf8_str()), "M2,10L12,10");
    const std::string before = text();
    click({20, 20});
    EXPECT_EQ(text(), before);
    EXPECT_EQ(undoDepth(), 0u);

    // A path the history hands back for another element is ignored.
    select({"b"});
    EditableSVGPath other;
    other.loadFromSVGElement(canvas().document().getLunaDocument()->getElementById("a"));
    pen()->UndoDrawing(other);
    EXPECT_EQ(std::string(pen()->committed().toSVGPathData().utf8_str()), "M2,10L12,10");
    // While only the drawn path is selected, a click adds to it.
    click({20, 20});
    EXPECT_TRUE(contains(text(), "d=\"M2,10L12,10L20,20\"")) << text();
}

TEST_F(PenToolTest, AToolChangeOrANewDocumentEndsThePath)
{
    open(kEmptyIcon);
    click({4, 4});
    click({10, 4});
    frame->processMenuCommand(kCmdToolPen);  // the pen again: a fresh one, the path ended
    EXPECT_FALSE(pen()->isDrawing());
    EXPECT_TRUE(contains(text(), "d=\"M4,4L10,4\"")) << text();
    EXPECT_EQ(undoDepth(), 2u);

    click({4, 12});
    ASSERT_TRUE(pen()->isDrawing());
    ASSERT_TRUE(frame->openSvg(kEmptyIcon));
    // The first click in the new document starts a new path.
    click({6, 6});
    EXPECT_TRUE(contains(text(), "d=\"M6,6\"")) << text();
    EXPECT_EQ(undoDepth(), 1u);
}

}  // namespace
