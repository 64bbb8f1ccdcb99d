#pragma once
// The main window as the workspace tests see it: a real frame holding the style bar above the
// canvas, the element list at the canvas's right and an undo manager. It is the workspace's
// editor host as the main window is (WorkspaceHost, registered while it lives), so the editor
// reaches the real canvas, list, style bar and source-code window; of the host it answers
// only the menu commands itself: it records them, switches tools through a factory the test
// provides, steps the zoom as the main window's zoom commands do and toggles the grid, the
// snap and the source-code window.
//
// Beside it: bounded event pumping, pointer input at document points through the toolkit's
// input simulator, the window's pixels read through a client DC, and pictures for people
// written into the build folder.
#include <gtest/gtest.h>

#include "ControlBar.h"
#include "ControlBarChange.h"
#include "ElementListPanel.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "Tool.h"
#include "UndoManager.h"
#include "WorkspaceHost.h"
#include "modal_run.h"
#include "window_picture.h"

#include <wx/accel.h>
#include <wx/aui/auibar.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class WorkspaceTestFrame : public wxFrame, public WorkspaceHost {
public:
    // A frame whose canvas fills a client area of `client` pixels below the style bar; shown,
    // laid out and painted once the constructor returns (false from isReady otherwise).
    // Made with new; close() ends it.
    explicit WorkspaceTestFrame(wxSize client = wxSize(800, 600));
    // Unregisters the host, empties the selection, destroys the frame and lets the toolkit
    // delete it.
    void close();

    bool isReady() const { return m_ready; }
    // Sizes the frame so that the canvas, below the style bar and beside the element list, gets
    // a client area of `client` pixels; whether it got it.
    bool setCanvasClientSize(wxSize client);
    SvgCanvas& canvas() { return *m_canvas; }
    ElementListPanel& list() { return *m_list; }
    ControlBar& controlBar() { return *m_controlBar; }
    UndoManager& undoManager() { return m_undoManager; }

    // Opens SVG text as the main window opens a file: through the import sanitiser, then the
    // canvas loads it, the selection is cleared, the document is centred and repainted, and the
    // element list is rebuilt. False
    // when the text is refused or the canvas does not load it.
    bool openSvg(const std::string& svgText);
    // Opens SVG text as openSvg does, selects its editable element number `index` as the
    // element list would and pushes the selection into the style bar. False when the text is
    // refused or has no such element.
    bool openAndSelect(const std::string& svgText, size_t index);
    // One tick of the main window's timer, as far as the canvas is concerned.
    void tick() { m_canvas->UpdateInfoWindowMessage(); }

    // ---- What was asked ----
    // Every id given to processMenuCommand, in order. The key target and the current tool
    // are the host's (keyTarget, currentToolId).
    std::vector<int> raisedCommands;
    // Builds the tool for a tool id (6001 to 6006) in place of the editor's own tools; null
    // from it: the id is only recorded as the current tool.
    std::function<std::unique_ptr<Tool>(int id, SvgCanvas* canvas)> makeTool;
    // Gives the frame a small menu bar as the main window's: "&Edit" with "&Paste\tCtrl-V"
    // (6030) and "E&lement" with "Bring &Up\tCtrl-Up" (6055), the latter also in the frame's
    // accelerator table; their events land in menuEvents. The canvas keeps its client size.
    void addShortcutMenus();
    std::vector<int> menuEvents;
    // The style bar's changes as its sink received them.
    std::vector<ControlBarChange> barChanges;
    // False: the bar's changes are only recorded, for tests of the bar alone.
    bool applyBarChanges = true;
    // As the window's Close does: the selection and the list's rows go before the tree they
    // hold handles into, so that no paint in between reads freed elements.
    void unloadDocument()
    {
        clearSelectedElements();
        m_canvas->clearSelection();
        m_list->ClearElements();
        m_canvas->document().unLoad();
    }

    // ---- EditorHost: the one call the frame answers itself ----
    bool processMenuCommand(int id) override;

private:
    void chooseTool(int id);
    void stepZoom(int by);
    // The style bar's events become the style commands on the selection, as in the main
    // window; the position and size event is only recorded.
    void bindStyleBarEvents();
    void onBarChange(const ControlBarChange& change);

    SvgCanvas* m_canvas = nullptr;       // child window
    ElementListPanel* m_list = nullptr;  // child window
    ControlBar* m_controlBar = nullptr;  // child window
    UndoManager m_undoManager;
    bool m_ready = false;
    // A size being set: the bar's own wish for height waits for it instead of starting another.
    bool m_settingCanvasSize = false;
};

// A test with a fresh frame, closed after the test.
class WorkspaceFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new WorkspaceTestFrame();
        ASSERT_TRUE(frame->isReady());
    }
    void TearDown() override { frame->close(); }

    WorkspaceTestFrame* frame = nullptr;
};

// The text of fixture file `name` of the workspace fixtures; empty, with a failed check, when
// it cannot be read.
std::string workspaceFixture(const char* name);

// pumpUntil (run the event loop until a condition holds) comes from modal_run.h.
// Runs the event loop for about `ms` milliseconds.
void pumpFor(int ms);

// The client pixel of `canvas` at document point `point`, and the same on the screen.
wxPoint clientPixelOf(const SvgCanvas& canvas, floatPoint point);
// Moves the pointer to document point `point` of the canvas and clicks the left button there
// (with the toolkit's input simulator), then lets the events arrive. False when the
// simulator refused.
bool clickAtDocumentPoint(SvgCanvas& canvas, floatPoint point);
// The modifier keys of a wxMOD_ mask (Ctrl, Shift, Alt), in the order they go down.
std::vector<int> modifierKeysOf(int modifiers);
// While it lives: the client position of the last pointer motion the canvas has seen, for
// waiting until a simulated motion arrived (a busy machine delivers motions late).
class CanvasMotionWatch {
public:
    explicit CanvasMotionWatch(SvgCanvas& canvas) : m_canvas(canvas)
    {
        m_canvas.Bind(wxEVT_MOTION, &CanvasMotionWatch::onMotion, this);
    }
    ~CanvasMotionWatch() { m_canvas.Unbind(wxEVT_MOTION, &CanvasMotionWatch::onMotion, this); }
    CanvasMotionWatch(const CanvasMotionWatch&) = delete;
    CanvasMotionWatch& operator=(const CanvasMotionWatch&) = delete;

    wxPoint last = wxDefaultPosition;

private:
    void onMotion(wxMouseEvent& event)
    {
        last = event.GetPosition();
        event.Skip();
    }
    SvgCanvas& m_canvas;
};

// Presses the left button at document point `from`, moves to `to` in `steps` equal motions and
// releases it there, with the keys of `modifiers` (wxMOD_SHIFT, wxMOD_ALT, wxMOD_CONTROL) held
// from before the press until after the release. False when the simulator refused.
bool dragBetweenDocumentPoints(SvgCanvas& canvas, floatPoint from, floatPoint to, int modifiers = wxMOD_NONE,
                               int steps = 4);

// Sends a wheel event to the canvas as the toolkit would (the input simulator has no wheel):
// rotation in units of `delta`, with Alt or Control held; whether a handler took it (false:
// it was passed on to the toolkit).
bool sendWheel(SvgCanvas& canvas, int rotation, bool alt, bool control, int delta = 120);

// Clicks the tool `id` of an AUI tool bar with the input simulator; false when the bar has no
// such tool or the simulator refused.
bool clickTool(wxAuiToolBar* toolBar, int id);
