// The path-edition tool through real clicks and drags in the workspace test frame: selecting,
// dragging anchors and handles, marquees, node operations and cursors. Each case checks the
// path data, the anchor-point selection and the undo history, and leaves a picture.
#include <gtest/gtest.h>

#include "DirectSelectionTool.h"
#include "Selection.h"
#include "MainCommandIds.h"
#include "workspace_frame.h"

#include <wx/uiaction.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the direct selection tool with real pointer and key input on a small icon and checks what
// it did to the path. A case opens a document, which also picks the tool, so opening comes before
// the other helpers. Positions are given in document units and turned into screen pixels at the
// moment of use, so they follow the current zoom. Results are read from the live document's path
// data, the global element and anchor-point selections, the depth of the undo history and the
// canvas's cursor name. Opening another document within a case starts the undo count again from
// zero.
class DirectSelectionToolTest : public WorkspaceFrameTest {
protected:
    void SetUp() override
    {
        WorkspaceFrameTest::SetUp();
        // Set after the base set-up, which has to have provided the frame. The hook builds a tool
        // for this one command id and answers null for other ids.
        frame->makeTool = [](int id, SvgCanvas* canvas) -> std::unique_ptr<Tool> {
            if (id == kCmdToolSelectDirect)
                return std::make_unique<DirectSelectionTool>(canvas);
            return nullptr;
        };
    }
    // Opens a 32 x 24 icon with `body` and picks the tool.
    void open(const std::string& body)
    {
        ASSERT_TRUE(
            frame->openSvg("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='24'>" + body + "</svg>"));
        frame->processMenuCommand(kCmdToolSelectDirect);
        // Confirms that the menu command went through the hook above and that the canvas now holds
        // this tool.
        ASSERT_NE(dynamic_cast<DirectSelectionTool*>(canvas().tool()), nullptr);
    }
    SvgCanvas& canvas() { return frame->canvas(); }
    std::string d(const char* id)
    {
        return canvas().document().getLunaDocument()->getElementById(id).getAttribute("d");
    }
    size_t steps() { return frame->undoManager().undoDepth(); }
    void click(floatPoint p, int modifiers = wxMOD_NONE)
    {
        const std::vector<int> keys = modifierKeysOf(modifiers);
        modal_run_detail::movePointer(canvas().ClientToScreen(clientPixelOf(canvas(), p)), 30);
        // The keys go down before the button, so the tool sees the modifiers already at the press.
        holdKeys(keys, 20);
        clickHere(40);
        // Far enough apart that the next click is no double click.
        releaseKeys(keys, 450);
    }
    void drag(floatPoint from, floatPoint to, int modifiers = wxMOD_NONE)
    {
        ASSERT_TRUE(dragBetweenDocumentPoints(canvas(), from, to, modifiers));
        // The same pause as after a click, so that a press following the drag is not taken for a
        // double click.
        pumpFor(450);
    }
    // A drag whose modifier keys go down only after the button (Alt at the press would remove
    // the node instead).
    void dragThenHold(floatPoint from, floatPoint to, int modifiers)
    {
        const std::vector<int> keys = modifierKeysOf(modifiers);
        const wxPoint start = canvas().ClientToScreen(clientPixelOf(canvas(), from));
        const wxPoint end = canvas().ClientToScreen(clientPixelOf(canvas(), to));
        modal_run_detail::movePointer(start, 30);
        pressHere(30);
        holdKeys(keys, 20);
        // Four equal moves; multiplying before dividing keeps whole-pixel rounding out of the last
        // one, which lands exactly on the end point.
        for (int i = 1; i <= 4; ++i)
            modal_run_detail::movePointer(start + (end - start) * i / 4, 20);
        releaseHere(30);
        releaseKeys(keys, 450);
    }
    void hover(floatPoint p, int modifiers = wxMOD_NONE)
    {
        const std::vector<int> keys = modifierKeysOf(modifiers);
        // The keys are up again when this returns. A check that needs the modifier still down must
        // hold it itself and call this without modifiers.
        holdKeys(keys, modifiers ? 30 : 0);
        modal_run_detail::movePointer(canvas().ClientToScreen(clientPixelOf(canvas(), p)), 60);
        releaseKeys(keys, modifiers ? 60 : 0);
    }
    void select(const char* id)
    {
        // Clears the list's selection first so that the element named here is the one selected. No
        // pointer is involved, so the next click already meets a selected path.
        frame->list().DeselectCurrent();
        frame->selectFromElements({canvas().document().getLunaDocument()->getElementById(id)});
    }
    void picture(const std::string& name)
    {
        // Paints what is still pending at once, so the picture shows the result of the last
        // action.
        canvas().Update();
        EXPECT_TRUE(writeTestPicture(readClientPixels(&canvas()), "direct_selection_" + name));
    }
    // Undo gives the data back byte for byte.
    void expectUndoRestores(const char* id, const std::string& before)
    {
        // Takes back a single step, so it fits cases whose edit made exactly one; `before` has to
        // be read after opening, since the import may write the data differently from the source.
        frame->undoManager().undo();
        EXPECT_EQ(d(id), before);
    }
};

TEST_F(DirectSelectionToolTest, AClickSelectsAPathAndADragMovesItsAnchor)
{
    open("<path id='p' d='M2,2L12,2L12,12' fill='none' stroke='#000'/>");
    const std::string before = d("p");  // as the import wrote it
    // The middle of the first segment, on a path not yet selected: the click selects it and adds
    // no anchor, hence no undo step.
    click({7, 2});
    ASSERT_EQ(getSelectedElements()->size(), 1u);
    EXPECT_EQ(steps(), 0u);
    drag({12, 2}, {20, 6});
    EXPECT_EQ(d("p"), "M2,2L20,6L12,12");
    EXPECT_EQ(steps(), 1u);
    ASSERT_EQ(getSelectedAnchorPoints()->size(), 1u);
    picture("anchor_dragged");
    expectUndoRestores("p", before);
}

TEST_F(DirectSelectionToolTest, HandlesDragWithTheirTwinsByTheKeys)
{
    // Anchor (12,12) with handles (8,12) before and (14,12) after.
    const char* data = "M2,2C2,8 8,12 12,12C14,12 20,8 20,2";
    // The handle goes from (8,12) to (12,8), straight above the anchor and 4 long. The twin starts
    // 2 long at (14,12): turned away it ends at (12,14), mirrored at (12,16), and left alone it
    // stays at (14,12).
    const struct {
        const char* name;
        int modifiers;
        const char* expected;
    } cases[] = {
        {"plain: the twin turns away, keeping its length", wxMOD_NONE, "M2,2C2,8,12,8,12,12C12,14,20,8,20,2"},
        {"Alt: the twin mirrors", wxMOD_ALT, "M2,2C2,8,12,8,12,12C12,16,20,8,20,2"},
        {"Ctrl: the twin stays", wxMOD_CONTROL, "M2,2C2,8,12,8,12,12C14,12,20,8,20,2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(std::string("<path id='p' d='") + data + "' fill='none' stroke='#000'/>");
        const std::string before = d("p");
        select("p");
        dragThenHold({8, 12}, {12, 8}, c.modifiers);
        EXPECT_EQ(d("p"), c.expected);
        EXPECT_EQ(steps(), 1u);
        picture(std::string("handle_dragged_") + (c.modifiers == wxMOD_ALT ? "alt" : c.modifiers ? "ctrl" : "plain"));
        expectUndoRestores("p", before);
    }
}

TEST_F(DirectSelectionToolTest, SelectedAnchorsMoveTogetherAndShiftAddsOne)
{
    open("<path id='p' d='M2,2L12,2L12,12L2,12' fill='none' stroke='#000'/>");
    select("p");
    click({2, 2});
    click({12, 2}, wxMOD_SHIFT);
    click({12, 12}, wxMOD_SHIFT);
    EXPECT_EQ(getSelectedAnchorPoints()->size(), 3u);
    // Pressing on an anchor already selected keeps the other two, so all three shift by (2,2) in
    // one step while (2,12) stays.
    drag({12, 2}, {14, 4});
    EXPECT_EQ(d("p"), "M4,4L14,4L14,14L2,12");
    EXPECT_EQ(steps(), 1u);
    picture("three_anchors");
}

TEST_F(DirectSelectionToolTest, AMarqueeOverTwoPathsSelectsBothAndTheirEnclosedAnchors)
{
    open("<path id='a' d='M2,2L10,2L10,20' fill='none' stroke='#000'/>"
         "<path id='b' d='M20,2L28,2L28,20' fill='none' stroke='#000'/>");
    select("a");
    // The box holds (2,2), (10,2), (20,2) and (28,2), four anchors; the two at y = 20 lie below
    // it.
    drag({1, 1}, {29, 5});
    EXPECT_EQ(getSelectedElements()->size(), 2u);
    EXPECT_EQ(getSelectedAnchorPoints()->size(), 4u);
    EXPECT_EQ(steps(), 0u);
    picture("marquee");
    // A Shift-click on a selected element takes it out and starts a marquee.
    click({28, 12}, wxMOD_SHIFT);
    EXPECT_EQ(getSelectedElements()->size(), 1u);
}

TEST_F(DirectSelectionToolTest, NodeOperationsAreOneStepEach)
{
    open("<path id='p' d='M2,2L12,2L22,2' fill='none' stroke='#000'/>");
    select("p");
    // Alt on an anchor removes it and its neighbours are joined directly.
    click({12, 2}, wxMOD_ALT);
    EXPECT_EQ(d("p"), "M2,2L22,2");
    EXPECT_EQ(steps(), 1u);

    open("<path id='q' d='M2,2L12,12L22,2' fill='none' stroke='#000'/>");
    select("q");
    // Ctrl turns the corner into a smooth node with curves, and the second Ctrl-click turns it
    // back. Only the presence of a curve command is checked, not its handles.
    click({12, 12}, wxMOD_CONTROL);
    const std::string smooth = d("q");
    EXPECT_NE(smooth.find('C'), std::string::npos) << smooth;
    click({12, 12}, wxMOD_CONTROL);
    EXPECT_EQ(d("q").find('C'), std::string::npos) << d("q");
    EXPECT_EQ(steps(), 2u);

    open("<path id='r' d='M2,2L10,2L18,2L26,2' fill='none' stroke='#000'/>");
    select("r");
    // Midway between (10,2) and (18,2), so Alt removes the segment rather than a node: both
    // anchors stay and a second subpath starts at (18,2).
    click({14, 2}, wxMOD_ALT);
    EXPECT_EQ(d("r"), "M2,2L10,2M18,2L26,2");
    EXPECT_EQ(steps(), 1u);
    picture("segment_removed");
}

TEST_F(DirectSelectionToolTest, AClickOnASelectedOutlineAddsAnAnchorOnlyWithinReach)
{
    open("<path id='s' d='M0,0L10,0L10,10L0,10z' fill='none' stroke='#000'/>");
    canvas().SetZoom(4);
    pumpFor(100);
    select("s");
    // At zoom 4 this is 1.6 window pixels from the top side. The new anchor lies on the outline at
    // (5,0), not where the click was.
    click({5, 0.4f});
    EXPECT_EQ(d("s"), "M0,0L5,0L10,0L10,10L0,10z");
    ASSERT_EQ(getSelectedAnchorPoints()->size(), 1u);
    EXPECT_EQ(steps(), 1u);
    picture("anchor_added");

    open("<path id='s' d='M0,0L10,0L10,10L0,10z' fill='none' stroke='#000'/>");
    // The pointer stops on whole window pixels, a quarter of a unit each at zoom 4 but a full unit
    // here, and the same click leaves the path unchanged.
    canvas().SetZoom(1);
    pumpFor(100);
    select("s");
    click({5, 0.4f});
    EXPECT_EQ(d("s"), "M0,0L10,0L10,10L0,10z");
    EXPECT_EQ(steps(), 0u);
}

TEST_F(DirectSelectionToolTest, CursorsTellWhatAClickWouldDo)
{
    open("<path id='p' d='M2,2L12,2L12,12' fill='none' stroke='#000'/>");
    hover({7, 2});
    EXPECT_EQ(canvas().toolCursorKind(), "select");
    select("p");
    hover({12, 2});
    EXPECT_EQ(canvas().toolCursorKind(), "select-point");
    hover({7, 2});
    EXPECT_EQ(canvas().toolCursorKind(), "select-add");
    // An anchor, a segment and, at (20,20), a spot away from the path, where Alt changes nothing.
    const struct {
        floatPoint at;
        int modifiers;
        const char* expected;
    } cases[] = {
        {{12, 2}, wxMOD_ALT, "select-remove"},
        {{7, 2}, wxMOD_ALT, "select-remove"},
        {{12, 2}, wxMOD_CONTROL, "select-smooth"},  // a corner: a click makes it smooth
        {{20, 20}, wxMOD_ALT, "select"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Held around the hover, which is given no modifiers, so the key is still down when the
        // cursor is read.
        holdKeys(modifierKeysOf(c.modifiers), 30);
        hover(c.at);
        EXPECT_EQ(canvas().toolCursorKind(), c.expected);
        releaseKeys(modifierKeysOf(c.modifiers), 30);
        // The modifier's release, as the toolkit reports it (the state from before the key),
        // changes the cursor without a motion.
        wxKeyEvent release(wxEVT_KEY_UP);
        release.SetEventObject(&canvas());
        release.m_keyCode = c.modifiers == wxMOD_ALT ? WXK_ALT : WXK_CONTROL;
        release.m_altDown = c.modifiers == wxMOD_ALT;
        release.m_controlDown = c.modifiers == wxMOD_CONTROL;
        canvas().GetEventHandler()->ProcessEvent(release);
        // Off the path there is no other cursor to return to, so that case is left out; x = 7 is
        // the segment, otherwise it is the anchor.
        if (c.at.x != 20) {
            EXPECT_EQ(canvas().toolCursorKind(), c.at.x == 7 ? "select-add" : "select-point");
        }
    }
}

}  // namespace
