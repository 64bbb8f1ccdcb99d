// The rectangle, ellipse and line tools driven by real drags through the toolkit's input
// simulator in the test frame: Shift and Alt held through the drag, new drawings as paths and
// as basic shapes, one undo step per drag, nothing for a click, the line's end where the
// button goes up, and where the new element lands in the tree. Each drag leaves a picture.
#include <gtest/gtest.h>

#include "Globals.h"
#include "Selection.h"
#include "MainCommandIds.h"
#include "style_defaults.h"
#include "window_picture.h"
#include "workspace_frame.h"

#include <wx/uiaction.h>

#include <string>

namespace {

// The squares sit in opposite corners, covering 1 to 5 and 26 to 30. The drags below stay between
// 7 and 20, so the new shapes never touch them.
const char* const kIcon = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                          "<rect id='a' x='1' y='1' width='4' height='4' fill='#d02020'/>"
                          "<rect id='b' x='26' y='26' width='4' height='4' fill='#2020d0'/></svg>";

// Keeps the opened document's text as a baseline, and the tests compare against it after a drag or
// an undo. The tools read their style and the path choice from globals, so SetUp fixes these
// before the icon opens and TearDown puts them back for later tests.
class ShapeTools : public WorkspaceFrameTest {
protected:
    void SetUp() override
    {
        WorkspaceFrameTest::SetUp();
        // Saved before a test body can overwrite the global; TearDown writes it back.
        m_asPath = gNewDrawingAsPath;
        // Selections hand their style on to new shapes: every test starts from the same one.
        gGlobalFillColor = wxColour(255, 255, 255);
        gGlobalStrokeColor = wxColour(0, 0, 0);
        gGlobalStrokeWidth = 1;
        gGlobalOpacityValue = 100;
        gGlobalLineCap = LineCap::butt;
        gGlobalLineJoin = LineJoin::miter;
        ASSERT_TRUE(frame->openSvg(kIcon));
        // Taken from the canvas, not from kIcon: the written text leaves ids out, so the two
        // differ.
        m_opened = text();
    }
    // GoogleTest runs this after a failed assertion as well, so the globals are reset even when a
    // test stops halfway.
    void TearDown() override
    {
        gNewDrawingAsPath = m_asPath;
        m_defaults.restore();
        WorkspaceFrameTest::TearDown();
    }
    // Constructed with the fixture, hence before SetUp writes the style globals.
    StyleDefaults m_defaults;
    std::string text() { return std::string(frame->canvas().getSVG(nullptr, true).utf8_str()); }
    // The document's text with the opened icon's closing tag cut off, so that what a drag
    // added reads on its own.
    std::string added()
    {
        const std::string now = text();
        const std::string head = m_opened.substr(0, m_opened.rfind("</svg>"));
        // The prefix matches only if the new element stands after everything opened. One placed
        // between the two squares, or a changed square, returns the marked full text, which
        // matches no expected element and shows the document in the failure message.
        if (now.compare(0, head.size(), head) != 0)
            return "changed: " + now;
        // The length runs from the end of the head to the last closing tag: with a head of 200
        // characters and the tag at 260, the 60 between are returned. With nothing added the
        // result is empty.
        return now.substr(head.size(), now.rfind("</svg>") - head.size());
    }
    void picture(const std::string& name)
    {
        // Refresh only marks the canvas for repainting; Update paints it at once, so the pixels
        // read below include the latest drag.
        frame->canvas().Refresh();
        frame->canvas().Update();
        pumpFor(50);
        EXPECT_TRUE(writeTestPicture(readClientPixels(&frame->canvas()), "shape-tool-" + name));
    }

    std::string m_opened;
    bool m_asPath = true;
};

TEST_F(ShapeTools, DragsWithShiftAndAltAsShapesAndAsPaths)
{
    // For boxes, Shift takes the smaller distance: 8 by 4 becomes 4 by 4. Alt makes the start the
    // centre: from 10,10 to 13,8 the distances 3 and 2 become half sizes, giving x 7, y 8, width
    // 6, height 4. With both keys the half size is 2 each way. The circle written as a path has
    // radius 2, and its curve handles reach 1.1 from the axes, hence 8.9 and 11.1.
    const struct {
        const char* name;
        int tool;
        int modifiers;
        // Document coordinates, not pixels. For lines with Shift, 10 across and 4 down snaps to
        // the horizontal and ends at 18,8. 10 across and 7 down snaps to the diagonal with length
        // 10, the larger distance: 10 / √2 is 7.07 each way, written as 15.1.
        floatPoint from, to;
        bool asPath;
        const char* element;
    } cases[] = {
        {"rect",
         kCmdToolRectangle,
         wxMOD_NONE,
         {8, 8},
         {16, 12},
         false,
         "<rect fill=\"#fff\" stroke=\"#000\" x=\"8\" y=\"8\" width=\"8\" height=\"4\"/>"},
        {"rect-shift",
         kCmdToolRectangle,
         wxMOD_SHIFT,
         {8, 8},
         {16, 12},
         false,
         "<rect fill=\"#fff\" stroke=\"#000\" x=\"8\" y=\"8\" width=\"4\" height=\"4\"/>"},
        {"rect-alt",
         kCmdToolRectangle,
         wxMOD_ALT,
         {10, 10},
         {13, 8},
         false,
         "<rect fill=\"#fff\" stroke=\"#000\" x=\"7\" y=\"8\" width=\"6\" height=\"4\"/>"},
        {"rect-alt-shift",
         kCmdToolRectangle,
         wxMOD_ALT | wxMOD_SHIFT,
         {10, 10},
         {13, 8},
         false,
         "<rect fill=\"#fff\" stroke=\"#000\" x=\"8\" y=\"8\" width=\"4\" height=\"4\"/>"},
        {"rect-up-left",
         kCmdToolRectangle,
         wxMOD_NONE,
         {16, 12},
         {8, 8},
         false,
         "<rect fill=\"#fff\" stroke=\"#000\" x=\"8\" y=\"8\" width=\"8\" height=\"4\"/>"},
        {"rect-path",
         kCmdToolRectangle,
         wxMOD_SHIFT,
         {8, 8},
         {16, 12},
         true,
         "<path fill=\"#fff\" stroke=\"#000\" d=\"M8 8L12 8L12 12L8 12z\"/>"},
        {"ellipse",
         kCmdToolEllipse,
         wxMOD_NONE,
         {8, 8},
         {16, 12},
         false,
         "<ellipse fill=\"#fff\" stroke=\"#000\" cx=\"12\" cy=\"10\" rx=\"4\" ry=\"2\"/>"},
        {"ellipse-shift",
         kCmdToolEllipse,
         wxMOD_SHIFT,
         {8, 8},
         {16, 12},
         false,
         "<ellipse fill=\"#fff\" stroke=\"#000\" cx=\"10\" cy=\"10\" rx=\"2\" ry=\"2\"/>"},
        {"ellipse-alt",
         kCmdToolEllipse,
         wxMOD_ALT,
         {10, 10},
         {13, 8},
         false,
         "<ellipse fill=\"#fff\" stroke=\"#000\" cx=\"10\" cy=\"10\" rx=\"3\" ry=\"2\"/>"},
        {"ellipse-path",
         kCmdToolEllipse,
         wxMOD_ALT | wxMOD_SHIFT,
         {10, 10},
         {13, 8},
         true,
         "<path fill=\"#fff\" stroke=\"#000\" d=\"M8 10C8 8.9 8.9 8 10 8C11.1 8 12 8.9 12 10C12 11.1 11.1 12 10 12C8.9 12 8 11.1 8 10z\"/>"},
        {"line",
         kCmdToolLine,
         wxMOD_NONE,
         {8, 8},
         {18, 12},
         false,
         "<line fill=\"none\" stroke=\"#000\" x1=\"8\" y1=\"8\" x2=\"18\" y2=\"12\"/>"},
        {"line-shift",
         kCmdToolLine,
         wxMOD_SHIFT,
         {8, 8},
         {18, 12},
         false,
         "<line fill=\"none\" stroke=\"#000\" x1=\"8\" y1=\"8\" x2=\"18\" y2=\"8\"/>"},
        {"line-shift-diagonal",
         kCmdToolLine,
         wxMOD_SHIFT,
         {8, 8},
         {18, 15},
         false,
         "<line fill=\"none\" stroke=\"#000\" x1=\"8\" y1=\"8\" x2=\"15.1\" y2=\"15.1\"/>"},
        {"line-alt",
         kCmdToolLine,
         wxMOD_ALT,
         {8, 8},
         {18, 12},
         false,
         "<line fill=\"none\" stroke=\"#000\" x1=\"8\" y1=\"8\" x2=\"18\" y2=\"12\"/>"},
        {"line-path",
         kCmdToolLine,
         wxMOD_SHIFT,
         {8, 8},
         {18, 12},
         true,
         "<path fill=\"none\" stroke=\"#000\" d=\"M8 8L18 8\"/>"},
    };
    SvgCanvas& canvas = frame->canvas();
    // The boxes come before the lines for a reason: a drawn line hands on its missing fill, even
    // after an undo, and a box drawn next would no longer be white.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gNewDrawingAsPath = c.asPath;
        frame->processMenuCommand(c.tool);
        ASSERT_TRUE(dragBetweenDocumentPoints(canvas, c.from, c.to, c.modifiers));
        EXPECT_EQ(added(), c.element);
        // Exactly one step can be expected because the history is cleared at the end of each
        // round.
        EXPECT_EQ(frame->undoManager().undoDepth(), 1u);
        EXPECT_EQ(canvas.toolCursorKind(), "cross");
        picture(c.name);
        frame->undoManager().undo();
        // Also the precondition of the next round: added() needs the document back at the
        // baseline.
        EXPECT_EQ(text(), m_opened);
        // The undone step could still be redone; clearing drops it too.
        frame->undoManager().clear();
    }
}

TEST_F(ShapeTools, AClickCreatesNothing)
{
    for (int tool : {kCmdToolRectangle, kCmdToolEllipse, kCmdToolLine}) {
        SCOPED_TRACE(tool);
        frame->processMenuCommand(tool);
        ASSERT_TRUE(clickAtDocumentPoint(frame->canvas(), floatPoint{12, 12}));
        EXPECT_EQ(text(), m_opened);
        // The text alone would not reveal an empty step left in the history.
        EXPECT_FALSE(frame->undoManager().canUndo());
        EXPECT_TRUE(frame->canvas().helpMessage().empty());
    }
}

// A mouse event as the toolkit hands it to the canvas, at a document point.
bool sendMouse(SvgCanvas& canvas, wxEventType type, floatPoint at, bool leftDown)
{
    wxMouseEvent event(type);
    event.SetEventObject(&canvas);
    event.SetPosition(clientPixelOf(canvas, at));
    // Motion handlers read this state to tell a drag from a plain move, so it is true for press
    // and motion and false for the release.
    event.m_leftDown = leftDown;
    // Handlers run before this returns, so the document can be checked straight away without
    // pumping events.
    return canvas.GetEventHandler()->ProcessEvent(event);
}

// Events are sent by hand because a real pointer would report a motion at the release point first.
// Here the last motion is at 12,10 and the release at 20,16: the line ends at 20,16, while the
// rectangle stays 4 by 2.
TEST_F(ShapeTools, TheLineEndsWhereTheButtonGoesUpTheBoxesAtTheLastMotion)
{
    gNewDrawingAsPath = false;
    const struct {
        int tool;
        const char* element;
    } cases[] = {
        {kCmdToolLine, "<line fill=\"none\" stroke=\"#000\" x1=\"8\" y1=\"8\" x2=\"20\" y2=\"16\"/>"},
        // The line drawn first was selected and handed its style on: no fill.
        {kCmdToolRectangle, "<rect fill=\"none\" stroke=\"#000\" x=\"8\" y=\"8\" width=\"4\" height=\"2\"/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tool);
        frame->processMenuCommand(c.tool);
        SvgCanvas& canvas = frame->canvas();
        sendMouse(canvas, wxEVT_LEFT_DOWN, floatPoint{8, 8}, true);
        sendMouse(canvas, wxEVT_MOTION, floatPoint{12, 10}, true);
        sendMouse(canvas, wxEVT_LEFT_UP, floatPoint{20, 16}, false);
        EXPECT_EQ(added(), c.element);
        frame->undoManager().undo();
        frame->undoManager().clear();
    }
}

TEST_F(ShapeTools, TheNewElementFollowsTheSelectedOneOrEndsTheRoot)
{
    gNewDrawingAsPath = false;
    frame->processMenuCommand(kCmdToolRectangle);
    SvgCanvas& canvas = frame->canvas();
    // Selecting this way leaves the drawing style alone: the rectangle drawn next is still
    // expected in white with a black stroke.
    frame->selectFromElements({canvas.document().getElements()[1]});
    // Guards the index used above, so that the order checked below really is about the red square.
    ASSERT_EQ(getSelectedElements()->front().getAttribute("id"), "a");
    ASSERT_TRUE(dragBetweenDocumentPoints(canvas, floatPoint{8, 8}, floatPoint{12, 12}));
    const std::string afterA = text();
    // The minified text leaves ids out: a and b are told by their fills.
    EXPECT_NE(afterA.find("<rect fill=\"#d02020\" x=\"1\" y=\"1\" width=\"4\" height=\"4\"/>"
                          "<rect fill=\"#fff\" stroke=\"#000\" x=\"8\" y=\"8\" width=\"4\" height=\"4\"/>"
                          "<rect fill=\"#2020d0\""),
              std::string::npos)
        << afterA;
    // The new element is selected now; with nothing selected it goes last.
    ASSERT_EQ(countSelectedElements(), 1);
    // The red square has x 1, so 8 identifies the new rectangle as the selected one.
    EXPECT_EQ(getSelectedElements()->front().getAttribute("x"), "8");
    frame->undoManager().undo();
    // The undo brought a selection back, and with it the new element would land after the red
    // square again instead of last.
    clearSelectedElements();
    frame->list().DeselectCurrent();
    ASSERT_TRUE(dragBetweenDocumentPoints(canvas, floatPoint{8, 8}, floatPoint{12, 12}));
    // The undo selected the first rectangle again, which handed its style on to new shapes.
    EXPECT_EQ(added(), "<rect fill=\"#d02020\" x=\"8\" y=\"8\" width=\"4\" height=\"4\"/>");
    picture("after-nothing-selected");
}

}  // namespace
