// The canvas's pointer input through the toolkit's input simulator: the tool sees presses,
// motions and releases only while a document is loaded, the style bar follows the pointer and
// clears when it leaves, a click makes the canvas the key target, a double click on the empty
// canvas asks to open a file, and released keys reach the tool only while something is
// selected.
#include <gtest/gtest.h>

#include "ControlBar.h"
#include "Selection.h"
#include "Tool.h"
#include "MainCommandIds.h"
#include "workspace_frame.h"

#include <wx/stattext.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kIcon = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='24'>"
                          "<rect id='r' x='4' y='4' width='10' height='8' fill='#e0e0e0'/></svg>";

// Records every call with the document point of mouse events.
class LoggingTool : public Tool {
public:
    LoggingTool(SvgCanvas* canvas, std::vector<std::string>& log) : Tool(canvas), m_log(log) {}
    void OnMouseDown(wxMouseEvent& event) override { note("down", event); }
    void OnMouseMove(wxMouseEvent& event) override { note(event.LeftIsDown() ? "drag" : "move", event); }
    void OnMouseUp(wxMouseEvent& event) override { note("up", event); }
    void OnDraw(wxGraphicsContext*) override {}
    void OnKeyDown(wxKeyEvent* event) override
    {
        m_log.push_back(std::string(event->GetEventType() == wxEVT_KEY_UP ? "key up " : "key down ") +
                        std::to_string(event->GetKeyCode()));
    }

private:
    void note(const char* what, wxMouseEvent& event)
    {
        const floatPoint p = SnapTo(context.deviceToDocumentLogicalPosition(event.GetPosition()));
        m_log.push_back(std::string(what) + " " + std::to_string(int(std::lround(p.x))) + "," +
                        std::to_string(int(std::lround(p.y))));
    }
    std::vector<std::string>& m_log;
};

bool contains(const std::vector<std::string>& log, const std::string& entry)
{
    return std::find(log.begin(), log.end(), entry) != log.end();
}

wxString positionText(WorkspaceTestFrame& frame)
{
    return frame.controlBar().mousePositionCtrl()->GetLabel();
}

class CanvasInput : public WorkspaceFrameTest {
protected:
    void SetUp() override
    {
        WorkspaceFrameTest::SetUp();
        frame->canvas().setTool(std::make_unique<LoggingTool>(&frame->canvas(), log));
    }
    std::vector<std::string> log;
};

TEST_F(CanvasInput, WithoutADocumentToolsSeeNothingAndADoubleClickAsksToOpen)
{
    SvgCanvas& canvas = frame->canvas();
    wxUIActionSimulator simulator;
    ASSERT_TRUE(dragBetweenDocumentPoints(canvas, floatPoint{0, 0}, floatPoint{20, 10}));
    ASSERT_TRUE(simulator.MouseDblClick());
    ASSERT_TRUE(pumpUntil([&] { return !frame->raisedCommands.empty(); }, 1000));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(positionText(*frame), "");
    EXPECT_EQ(frame->raisedCommands, std::vector<int>{kCmdOpen});
    EXPECT_EQ(frame->keyTarget(), EditorHost::KeyTarget::none);
}

TEST_F(CanvasInput, TheToolSeesTheGestureAndTheStyleBarFollowsThePointer)
{
    ASSERT_TRUE(frame->openSvg(kIcon));
    SvgCanvas& canvas = frame->canvas();
    ASSERT_TRUE(dragBetweenDocumentPoints(canvas, floatPoint{2, 3}, floatPoint{12, 9}, wxMOD_NONE, 2));
    ASSERT_TRUE(pumpUntil([&] { return contains(log, "up 12,9"); }, 1000));
    EXPECT_TRUE(contains(log, "down 2,3"));
    EXPECT_TRUE(contains(log, "drag 7,6"));
    EXPECT_TRUE(contains(log, "drag 12,9"));
    EXPECT_EQ(frame->keyTarget(), EditorHost::KeyTarget::canvas);
    // The display shows the snapped position (one decimal).
    EXPECT_TRUE(positionText(*frame).StartsWith("12.0\n9.0")) << positionText(*frame);

    // Onto the element list: the display clears.
    wxUIActionSimulator simulator;
    ASSERT_TRUE(simulator.MouseMove(frame->list().GetScreenRect().GetPosition() + wxPoint(10, 10)));
    EXPECT_TRUE(pumpUntil([&] { return positionText(*frame).empty(); }, 1000)) << positionText(*frame);

    // A double click with a document open never opens a file, and the tool sees both presses
    // (the toolkit reports the second one only as the double click).
    log.clear();
    ASSERT_TRUE(simulator.MouseMove(canvas.ClientToScreen(clientPixelOf(canvas, floatPoint{20, 20}))));
    ASSERT_TRUE(simulator.MouseDblClick());
    pumpFor(100);
    EXPECT_TRUE(frame->raisedCommands.empty());
    EXPECT_EQ(std::count(log.begin(), log.end(), "down 20,20"), 2);
}

TEST_F(CanvasInput, ReleasedKeysReachTheToolOnlyWithASelection)
{
    ASSERT_TRUE(frame->openSvg(kIcon));
    SvgCanvas& canvas = frame->canvas();
    canvas.SetFocus();
    ASSERT_TRUE(pumpUntil([&] { return canvas.HasFocus(); }, 1000));
    wxUIActionSimulator simulator;
    const auto pressAndRelease = [&] {
        simulator.KeyDown(WXK_SHIFT);
        pumpFor(20);
        simulator.KeyUp(WXK_SHIFT);
        pumpFor(50);
    };
    pressAndRelease();
    EXPECT_FALSE(contains(log, "key up " + std::to_string(WXK_SHIFT)));

    frame->selectFromElements({frame->canvas().document().getElements().back()});
    ASSERT_TRUE(hasSelectedElements());
    pressAndRelease();
    EXPECT_TRUE(pumpUntil([&] { return contains(log, "key up " + std::to_string(WXK_SHIFT)); }, 1000));
}

}  // namespace
