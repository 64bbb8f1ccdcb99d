// The workspace test frame checks itself: a simulated click at a document point arrives at
// the canvas at the client pixel the mapping gives, pumping gives up after its time, and
// commands raised at the frame are recorded and switch tools.
#include <gtest/gtest.h>

#include "Tool.h"
#include "MainCommandIds.h"
#include "workspace_frame.h"

#include <wx/graphics.h>

#include <string>
#include <vector>

namespace {

const char* const kIcon = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='24'>"
                          "<rect width='32' height='24' fill='#e0e0e0'/></svg>";

using WorkspaceFrame = WorkspaceFrameTest;

TEST_F(WorkspaceFrame, SimulatedClickReachesTheCanvasAtTheMappedPixel)
{
    ASSERT_TRUE(frame->openSvg(kIcon));
    SvgCanvas& canvas = frame->canvas();
    pumpFor(50);
    std::vector<wxPoint> presses;
    canvas.Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) {
        presses.push_back(event.GetPosition());
        event.Skip();
    });
    for (const floatPoint point : {floatPoint{3, 4}, floatPoint{31, 23}, floatPoint{16.5f, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        presses.clear();
        ASSERT_TRUE(clickAtDocumentPoint(canvas, point));
        ASSERT_TRUE(pumpUntil([&] { return !presses.empty(); }, 1000));
        const wxPoint expected = clientPixelOf(canvas, point);
        EXPECT_NEAR(presses.front().x, expected.x, 1);
        EXPECT_NEAR(presses.front().y, expected.y, 1);
        const floatPoint back = canvas.deviceToDocumentLogicalPosition(presses.front());
        EXPECT_NEAR(back.x, point.x, 1.0 / canvas.zoom());
        EXPECT_NEAR(back.y, point.y, 1.0 / canvas.zoom());
    }
}

TEST_F(WorkspaceFrame, PumpingGivesUpAfterItsTime)
{
    EXPECT_FALSE(pumpUntil([] { return false; }, 50));
    int calls = 0;
    EXPECT_TRUE(pumpUntil([&] { return ++calls == 3; }, 1000));
}

// A tool that records what it was given, for the frame's tool switching.
class RecordingTool : public Tool {
public:
    RecordingTool(SvgCanvas* canvas, int id, std::vector<std::string>& log) : Tool(canvas), m_id(id), m_log(log)
    {
        m_log.push_back("made " + std::to_string(m_id));
    }
    ~RecordingTool() override { m_log.push_back("destroyed " + std::to_string(m_id)); }
    void OnMouseDown(wxMouseEvent&) override {}
    void OnMouseMove(wxMouseEvent&) override {}
    void OnMouseUp(wxMouseEvent&) override {}
    void OnDraw(wxGraphicsContext*) override {}
    void OnKeyDown(wxKeyEvent*) override {}

private:
    int m_id;
    std::vector<std::string>& m_log;
};

TEST_F(WorkspaceFrame, RaisedToolCommandsReplaceTheToolWithAFreshOne)
{
    std::vector<std::string> log;
    frame->makeTool = [&](int id, SvgCanvas* canvas) { return std::make_unique<RecordingTool>(canvas, id, log); };
    // Without a document tools are not chosen.
    EXPECT_TRUE(getEditorHost()->processMenuCommand(kCmdToolRectangle));
    EXPECT_EQ(frame->currentToolId(), 0);
    ASSERT_TRUE(frame->openSvg(kIcon));
    getEditorHost()->processMenuCommand(kCmdToolRectangle);
    getEditorHost()->processMenuCommand(kCmdToolRectangle);
    getEditorHost()->processMenuCommand(kCmdToolPen);
    EXPECT_EQ(frame->currentToolId(), kCmdToolPen);
    EXPECT_TRUE(getEditorHost()->isPenToolCurrent());
    EXPECT_EQ(log,
              (std::vector<std::string>{"made 6004", "made 6004", "destroyed 6004", "made 6003", "destroyed 6004"}));
    EXPECT_EQ(frame->raisedCommands,
              (std::vector<int>{kCmdToolRectangle, kCmdToolRectangle, kCmdToolRectangle, kCmdToolPen}));
    frame->canvas().setSnapToGrid(true);
    EXPECT_TRUE(getEditorHost()->isSnapToGridOn());
    // The log goes before the frame does.
    frame->canvas().setTool(nullptr);
}

}  // namespace
