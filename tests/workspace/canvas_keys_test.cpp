// Keys pressed on the focused canvas through the toolkit's input simulator: the single-key
// shortcuts with and without modifiers, the tool seeing each key first, unlisted keys and the
// menus' own accelerators passed on, and the arrows moving, copying or nudging anchors as one
// undo step per press.
#include <gtest/gtest.h>

#include "Selection.h"
#include "Tool.h"
#include "MainCommandIds.h"
#include "window_picture.h"
#include "workspace_frame.h"

#include <wx/uiaction.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kIcon = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                          "<rect id='r' x='4' y='4' width='10' height='8' fill='#d02020'/>"
                          "<path id='p' d='M20 20L28 20L28 28L20 20Z' fill='#2020d0'/></svg>";

// Notes the keys it is given, with the id it was made for.
class KeyLoggingTool : public Tool {
public:
    KeyLoggingTool(SvgCanvas* canvas, int id, std::vector<std::string>& log) : Tool(canvas), m_id(id), m_log(log) {}
    void OnMouseDown(wxMouseEvent&) override {}
    void OnMouseMove(wxMouseEvent&) override {}
    void OnMouseUp(wxMouseEvent&) override {}
    void OnDraw(wxGraphicsContext*) override {}
    void OnKeyDown(wxKeyEvent* event) override
    {
        if (event->GetEventType() == wxEVT_KEY_DOWN)
            m_log.push_back(std::to_string(m_id) + " saw " + std::to_string(event->GetKeyCode()));
    }

private:
    int m_id;
    std::vector<std::string>& m_log;
};

class CanvasKeys : public WorkspaceFrameTest {
protected:
    void SetUp() override
    {
        WorkspaceFrameTest::SetUp();
        ASSERT_TRUE(frame->openSvg(kIcon));
        frame->makeTool = [this](int id, SvgCanvas* canvas) {
            log.push_back("made " + std::to_string(id));
            return std::make_unique<KeyLoggingTool>(canvas, id, log);
        };
        frame->processMenuCommand(kCmdToolSelect);
        frame->raisedCommands.clear();
        // Keys the canvas passes on come back to it as characters.
        frame->canvas().Bind(wxEVT_CHAR, [this](wxKeyEvent& event) {
            passedOn.push_back(event.GetKeyCode());
            event.Skip();
        });
        focusCanvas();
    }
    void focusCanvas()
    {
        // Without a window manager the keyboard follows the pointer.
        ASSERT_TRUE(simulator.MouseMove(frame->canvas().ClientToScreen(wxPoint(10, 10))));
        pumpFor(30);
        frame->canvas().SetFocus();
        ASSERT_TRUE(pumpUntil([this] { return frame->canvas().HasFocus(); }, 1000));
    }
    // Presses and releases `key` with `modifiers` held, then lets the events arrive.
    void press(int key, int modifiers = wxMOD_NONE)
    {
        ASSERT_TRUE(simulator.Char(key, modifiers));
        pumpFor(60);
    }
    std::string text() { return std::string(frame->canvas().getSVG(nullptr, true).utf8_str()); }
    wxlunasvg::Element element(const char* id)
    {
        for (const wxlunasvg::Element& e : frame->canvas().document().getElements())
            if (e.getAttribute("id") == id)
                return e;
        return {};
    }
    void select(const char* id) { frame->selectFromElements({element(id)}); }

    wxUIActionSimulator simulator;
    std::vector<std::string> log;
    std::vector<int> passedOn;
};

TEST_F(CanvasKeys, ShortcutsRaiseTheirCommandsWithAnyModifierAfterTheToolSawTheKey)
{
    const struct {
        int key;
        int command;
    } shortcuts[] = {
        {'V', kCmdToolSelect},    {'A', kCmdToolSelectDirect},  {'P', kCmdToolPen},
        {'M', kCmdToolRectangle}, {'L', kCmdToolEllipse},       {'K', kCmdToolLine},
        {'G', kCmdGrid},          {WXK_NUMPAD_ADD, kCmdZoomIn}, {WXK_NUMPAD_SUBTRACT, kCmdZoomOut},
    };
    for (int modifiers : {int(wxMOD_NONE), int(wxMOD_SHIFT), int(wxMOD_ALT)}) {
        for (const auto& s : shortcuts) {
            SCOPED_TRACE(testing::Message() << "key " << s.key << " modifiers " << modifiers);
            const std::string seenBy = std::to_string(frame->currentToolId()) + " saw " + std::to_string(s.key);
            log.clear();
            frame->raisedCommands.clear();
            const bool grid = frame->canvas().showGrid();
            press(s.key, modifiers);
            EXPECT_EQ(frame->raisedCommands, std::vector<int>{s.command});
            // The modifier keys come first; the old tool sees the letter before a new one is made.
            const auto seen = std::find(log.begin(), log.end(), seenBy);
            EXPECT_NE(seen, log.end());
            EXPECT_LT(seen, std::find(log.begin(), log.end(), "made " + std::to_string(s.command)));
            if (s.command == kCmdGrid) {
                EXPECT_NE(frame->canvas().showGrid(), grid);
            }
        }
    }
    EXPECT_TRUE(passedOn.empty());
}

TEST_F(CanvasKeys, UnlistedKeysAndTheMenusAcceleratorsArePassedOn)
{
    frame->addShortcutMenus();
    focusCanvas();
    select("r");
    const std::string opened = text();
    press('Q');
    EXPECT_EQ(passedOn, std::vector<int>{'q'});
    EXPECT_TRUE(frame->raisedCommands.empty());

    // Ctrl-V is Paste's, not the selection tool's.
    press('V', wxMOD_CONTROL);
    EXPECT_EQ(frame->menuEvents, std::vector<int>{kCmdPaste});
    EXPECT_TRUE(frame->raisedCommands.empty());

    // Ctrl-Up is Bring Up's: nothing moves.
    frame->menuEvents.clear();
    press(WXK_UP, wxMOD_CONTROL);
    EXPECT_EQ(frame->menuEvents, std::vector<int>{kCmdBringUp});
    EXPECT_EQ(text(), opened);
    EXPECT_FALSE(frame->undoManager().canUndo());

    // Ctrl-L is no menu's: the ellipse tool.
    press('L', wxMOD_CONTROL);
    EXPECT_EQ(frame->raisedCommands, std::vector<int>{kCmdToolEllipse});
    EXPECT_EQ(frame->menuEvents, std::vector<int>{kCmdBringUp});
}

TEST_F(CanvasKeys, ArrowsMoveOrCopyTheSelectionOneStepPerPress)
{
    press(WXK_RIGHT);
    EXPECT_EQ(passedOn, std::vector<int>{WXK_RIGHT});  // nothing selected
    EXPECT_FALSE(frame->undoManager().canUndo());

    select("r");
    const struct {
        const char* name;
        int key, modifiers;
        const char* x;
        const char* y;
    } moves[] = {
        {"right", WXK_RIGHT, wxMOD_NONE, "4.1", "4"},
        {"right again", WXK_RIGHT, wxMOD_NONE, "4.2", "4"},
        {"and again", WXK_RIGHT, wxMOD_NONE, "4.3", "4"},
        {"shift down", WXK_DOWN, wxMOD_SHIFT, "4.3", "5"},
        {"keypad left", WXK_NUMPAD_LEFT, wxMOD_NONE, "4.2", "5"},
        {"shift up", WXK_UP, wxMOD_SHIFT, "4.2", "4"},
    };
    std::size_t depth = 0;
    for (const auto& m : moves) {
        SCOPED_TRACE(m.name);
        press(m.key, m.modifiers);
        EXPECT_EQ(frame->undoManager().undoDepth(), ++depth);
        const wxlunasvg::Element r = element("r");
        EXPECT_EQ(r.getAttribute("x"), m.x);
        EXPECT_EQ(r.getAttribute("y"), m.y);
    }
    // Alt leaves the original where it is and selects a copy one unit away.
    press(WXK_RIGHT, wxMOD_ALT);
    EXPECT_EQ(frame->undoManager().undoDepth(), ++depth);
    EXPECT_EQ(element("r").getAttribute("x"), "4.2");
    ASSERT_EQ(countSelectedElements(), 1);
    const wxlunasvg::Element copy = getSelectedElements()->front();
    EXPECT_NE(copy.getOrdinal(), element("r").getOrdinal());
    EXPECT_EQ(copy.getAttribute("x"), "5.2");
    EXPECT_EQ(copy.getAttribute("y"), "4");
    frame->canvas().Update();
    pumpFor(50);
    EXPECT_TRUE(writeTestPicture(readClientPixels(&frame->canvas()), "canvas-keys-arrows"));
}

TEST_F(CanvasKeys, WithThePathEditionToolOnlySelectedAnchorsMove)
{
    frame->processMenuCommand(kCmdToolSelectDirect);
    select("p");
    const int32_t ordinal = int32_t(element("p").getOrdinal());
    // With no anchor selected the whole element moves.
    press(WXK_LEFT);
    EXPECT_EQ(element("p").getAttribute("d"), "M19.9,20L27.9,20L27.9,28L19.9,20z");
    frame->undoManager().undo();
    select("p");

    // The first anchor of a closed path, whose closing node sits on it.
    emptySelectedAnchorPoints();
    addSelectedAnchorPoint(SelectedPoint{ordinal, 0});
    press(WXK_RIGHT);
    press(WXK_RIGHT);
    press(WXK_DOWN, wxMOD_SHIFT);
    EXPECT_EQ(frame->undoManager().undoDepth(), 3u);
    EXPECT_EQ(element("p").getAttribute("d"), "M20.2,21L28,20L28,28L20.2,21z");
    frame->canvas().Update();
    pumpFor(50);
    EXPECT_TRUE(writeTestPicture(readClientPixels(&frame->canvas()), "canvas-keys-anchor-nudge"));
    frame->undoManager().undo();
    EXPECT_EQ(element("p").getAttribute("d"), "M20.2,20L28,20L28,28L20.2,20z");
    emptySelectedAnchorPoints();
}

}  // namespace
