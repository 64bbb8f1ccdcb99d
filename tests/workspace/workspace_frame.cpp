#include "workspace_frame.h"

#include "ControlBarChange.h"
#include "DocumentOpening.h"
#include "PenTool.h"
#include "Selection.h"
#include "SvgSanitizer.h"
#include "ToolKind.h"
#include "MainCommandIds.h"
#include "window_on_screen.h"

#include <wx/app.h>
#include <algorithm>
#include <cstdio>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

WorkspaceTestFrame::WorkspaceTestFrame(wxSize client) : wxFrame(nullptr, wxID_ANY, "workspace"), WorkspaceHost(this)
{
    m_canvas = new SvgCanvas(this, m_undoManager);
    m_list = new ElementListPanel(this, m_undoManager);
    m_controlBar = new ControlBar(this, wxID_ANY, m_canvas);
    attachWorkspace(*m_canvas, *m_list, *m_controlBar);
    m_controlBar->UpdateControls();
    // A frame narrower than the bar's one row gives it the height of its rows; the canvas keeps
    // its size.
    m_controlBar->setHeightWantedHandler([this] {
        const wxSize canvas = m_canvas->GetClientSize();
        m_controlBar->SetMinSize(wxSize(0, m_controlBar->heightFor(m_controlBar->GetClientSize().x)));
        Layout();
        if (m_ready && !m_settingCanvasSize)
            setCanvasClientSize(canvas);
    });
    bindStyleBarEvents();
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_canvas, 1, wxEXPAND);
    row->Add(m_list, 0, wxEXPAND);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_controlBar, 0, wxEXPAND);
    sizer->Add(row, 1, wxEXPAND);
    SetSizer(sizer);
    SetClientSize(client.x + m_list->GetBestSize().x, client.y + m_controlBar->GetBestSize().y);
    Show();
    pumpUntil([this] { return m_canvas->IsShownOnScreen() && m_list->IsShownOnScreen(); });
    m_ready = setCanvasClientSize(client) && m_list->IsShownOnScreen();
    pumpFor(50);
}

bool WorkspaceTestFrame::setCanvasClientSize(wxSize client)
{
    // The frame is the canvas with its scroll bars, the list beside it and the bar above. The
    // bar's height follows the frame's width (its rows), and the list's width and the canvas's
    // scroll bars are known only once the toolkit has laid them out: the frame is sized again
    // from what is on screen until the canvas has the size. The size is worked out from the
    // parts alone, never from the frame's own size, which lags behind the toolkit and, taken
    // in, would steer past the goal and back. A wish of the bar for another height meanwhile
    // only lays the frame out again; this loop takes the new height in.
    const bool outer = !m_settingCanvasSize;
    m_settingCanvasSize = true;
    const auto frameClient = [this, client] {
        const wxSize scrollBars = m_canvas->GetSize() - m_canvas->GetClientSize();
        return wxSize(client.x + scrollBars.x + m_list->GetSize().x,
                      client.y + scrollBars.y + m_controlBar->GetSize().y);
    };
    // Under a window manager a size is the manager's to grant, and grants of sizes asked for
    // earlier may still be on their way back, each laying the frame out again: the size counts
    // once the display server has held the frame as large as the toolkit laid it out a few
    // times in a row. On a bare display that holds at once.
    int still = 0;
    const bool reached = pumpUntil(
        [&] {
            if (m_canvas->IsShownOnScreen() && m_canvas->GetClientSize() == client) {
                still = shownAsLaidOut(*this) ? still + 1 : 0;
                return still >= 3;
            }
            still = 0;
            if (GetClientSize() != frameClient())
                SetClientSize(frameClient());
            return false;
        },
        10000);
    if (outer)
        m_settingCanvasSize = false;
    return reached;
}

void WorkspaceTestFrame::close()
{
    detachWorkspace();
    Destroy();
    pumpFor(20);
}

bool WorkspaceTestFrame::openSvg(const std::string& svgText)
{
    const bool opened = openSvgText(SanitizeSVGData(wxString::FromUTF8(svgText)), wxString(), m_undoManager).opened();
    // The scroll bars that come with the document resize the canvas, which centres the view
    // again after the event: the tests map document points once the view has settled.
    pumpFor(30);
    pumpUntil([this] { return !m_canvas->hasPendingCentring(); }, 500);
    return opened;
}

bool WorkspaceTestFrame::processMenuCommand(int id)
{
    raisedCommands.push_back(id);
    if (id >= kCmdToolSelect && id <= kCmdToolLine)
        chooseTool(id);
    else if (id == kCmdZoomIn)
        stepZoom(1);
    else if (id == kCmdZoomOut)
        stepZoom(-1);
    else if (id == kCmdGrid || id == kCmdSnapGrid || id == kCmdSourceCode) {
        if (id == kCmdGrid)
            m_canvas->setShowGrid(!m_canvas->showGrid());
        else if (id == kCmdSnapGrid)
            m_canvas->setSnapToGrid(!m_canvas->snapToGrid());
        else
            sourceCode().toggle(this, &m_canvas->document());
        m_controlBar->UpdateControls();
    }
    return true;
}

bool WorkspaceTestFrame::openAndSelect(const std::string& svgText, size_t index)
{
    if (!openSvg(svgText))
        return false;
    const std::vector<wxlunasvg::Element>& elements = m_canvas->document().getElements();
    if (index >= elements.size())
        return false;
    selectFromElements({elements[index]});
    updateSelectedElementsInfo();
    pumpFor(30);
    return true;
}

void WorkspaceTestFrame::bindStyleBarEvents()
{
    m_controlBar->setChangeSink([this](const ControlBarChange& change) { onBarChange(change); });
    // The zoom tools' clicks and update-UI passes travel up from the bar to the frame.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { processMenuCommand(kCmdZoomIn); }, kCmdZoomIn);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { processMenuCommand(kCmdZoomOut); }, kCmdZoomOut);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { processMenuCommand(kCmdCenterCanvas); }, kCmdCenterCanvas);
    Bind(
        wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_canvas->isDocumentLoaded()); }, kCmdZoomIn,
        kCmdCenterCanvas);
}

void WorkspaceTestFrame::onBarChange(const ControlBarChange& change)
{
    barChanges.push_back(change);
    if (applyBarChanges)
        applyControlBarChange(change, m_canvas->document(), m_undoManager);
}

void WorkspaceTestFrame::chooseTool(int id)
{
    const std::optional<ToolKind> kind = toolToChoose(id, m_canvas->isDocumentLoaded());
    if (!kind)
        return;
    // As the main window does: the pen ends its path before it goes, also for the pen again.
    if (auto* pen = dynamic_cast<PenTool*>(m_canvas->tool()))
        pen->StopDrawing();
    setCurrentToolId(id);
    m_canvas->setTool(makeTool ? makeTool(id, m_canvas) : ::makeTool(*kind, m_canvas));
    m_canvas->Refresh();
}

void WorkspaceTestFrame::addShortcutMenus()
{
    auto* edit = new wxMenu;
    edit->Append(kCmdPaste, "&Paste\tCtrl-V");
    auto* element = new wxMenu;
    element->Append(kCmdBringUp, "Bring &Up\tCtrl-Up");
    auto* bar = new wxMenuBar;
    bar->Append(edit, "&Edit");
    bar->Append(element, "E&lement");
    SetMenuBar(bar);
    // As in the main window: the arrow accelerators also stand in the frame's table.
    const wxAcceleratorEntry table[] = {wxAcceleratorEntry(wxACCEL_CTRL, WXK_UP, kCmdBringUp)};
    SetAcceleratorTable(wxAcceleratorTable(1, table));
    useMenuShortcuts(*bar, {std::begin(table), std::end(table)});
    for (int id : {kCmdPaste, kCmdBringUp})
        Bind(
            wxEVT_MENU, [this](wxCommandEvent& event) { menuEvents.push_back(event.GetId()); }, id);
    m_ready = setCanvasClientSize(m_canvas->GetClientSize());
}

void WorkspaceTestFrame::stepZoom(int by)
{
    if (!m_canvas->isDocumentLoaded())
        return;
    const int index = currentZoomIndex + by;
    if (index < 0 || index >= int(zoomLevels.size()))
        return;
    currentZoomIndex = index;
    m_canvas->Freeze();
    m_canvas->SetZoom(zoomLevels[index]);
    m_canvas->Thaw();
    m_canvas->Refresh();
}

std::string workspaceFixture(const char* name)
{
    wxFFile file(wxString(TRELLISFORM_FIXTURES "/workspace/") + name, "rb");
    wxString text;
    EXPECT_TRUE(file.IsOpened() && file.ReadAll(&text)) << name;
    return std::string(text.utf8_str());
}

void pumpFor(int ms)
{
    wxStopWatch watch;
    do {
        wxYield();
        wxMilliSleep(5);
    } while (watch.Time() < ms);
}

wxPoint clientPixelOf(const SvgCanvas& canvas, floatPoint point)
{
    return canvas.documentToClientPosition(point);
}

bool clickAtDocumentPoint(SvgCanvas& canvas, floatPoint point)
{
    modal_run_detail::movePointer(canvas.ClientToScreen(clientPixelOf(canvas, point)), 30);
    return clickHere(50);
}

std::vector<int> modifierKeysOf(int modifiers)
{
    std::vector<int> keys;
    if (modifiers & wxMOD_CONTROL)
        keys.push_back(WXK_CONTROL);
    if (modifiers & wxMOD_SHIFT)
        keys.push_back(WXK_SHIFT);
    if (modifiers & wxMOD_ALT)
        keys.push_back(WXK_ALT);
    return keys;
}

// The screen pixel of a document point as the canvas places it now.
wxPoint screenPixelOf(const SvgCanvas& canvas, floatPoint point)
{
    return canvas.ClientToScreen(clientPixelOf(canvas, point));
}

// Waits until the document stands still on the screen. The step before a drag (an undo, a new
// tool, a selection the style bar answers with other rows) can start a layout that a loaded
// machine delivers late; it would then move the document under screen points taken before it,
// and the drag would end where the canvas never sees the pointer.
void waitForSteadyDocument(const SvgCanvas& canvas, floatPoint point)
{
    wxPoint last = screenPixelOf(canvas, point);
    int steady = 0;
    wxStopWatch watch;
    while (steady < 3 && watch.Time() < 5000) {
        pumpFor(20);
        const wxPoint now = screenPixelOf(canvas, point);
        steady = now == last ? steady + 1 : 0;
        last = now;
    }
}

bool dragBetweenDocumentPoints(SvgCanvas& canvas, floatPoint from, floatPoint to, int modifiers, int steps)
{
    wxUIActionSimulator simulator;
    const std::vector<int> keys = modifierKeysOf(modifiers);
    waitForSteadyDocument(canvas, from);
    const wxPoint start = screenPixelOf(canvas, from);
    const wxPoint end = screenPixelOf(canvas, to);
    modal_run_detail::movePointer(start, 30);
    bool ok = holdKeys(keys, 20) && pressHere(30);
    steps = std::max(steps, 1);
    // Tools keep what the last motion showed, so the release waits until the canvas has seen
    // the motion onto the end point (a busy machine delivers motions late).
    {
        CanvasMotionWatch watch(canvas);
        for (int i = 1; ok && i <= steps; ++i)
            modal_run_detail::movePointer(start + (end - start) * i / steps, 20);
        // Under a full parallel test run the server can take seconds, and now and then a
        // motion never reaches the canvas at all: the pointer is then moved off the end point by
        // a pixel and back, which ends on the same point. Each try takes the end point where the
        // canvas shows it then, so a layout that still moved the document is followed. A drag
        // whose last motion still never arrives fails here rather than as a wrong shape later.
        bool arrived = false;
        for (int attempt = 0; ok && !arrived && attempt < 5; ++attempt) {
            const wxPoint endNow = screenPixelOf(canvas, to);
            if (attempt > 0 || endNow != end)
                ok = simulator.MouseMove(endNow + wxPoint(1, 0)) && simulator.MouseMove(endNow);
            arrived = pumpUntil([&] { return watch.last == clientPixelOf(canvas, to); }, 2000);
        }
        if (!arrived)
            std::fprintf(stderr, "drag to (%g, %g): the canvas never saw the pointer there (last motion at %d, %d)\n",
                         double(to.x), double(to.y), watch.last.x, watch.last.y);
        ok = arrived && ok;
    }
    ok = releaseHere(30) && ok;
    ok = releaseKeys(keys, 50) && ok;
    return ok;
}

bool sendWheel(SvgCanvas& canvas, int rotation, bool alt, bool control, int delta)
{
    wxMouseEvent event(wxEVT_MOUSEWHEEL);
    event.SetEventObject(&canvas);
    event.m_wheelRotation = rotation;
    event.m_wheelDelta = delta;
    event.m_linesPerAction = 3;
    event.m_altDown = alt;
    event.m_controlDown = control;
    event.SetPosition(wxPoint(canvas.GetClientSize().x / 2, canvas.GetClientSize().y / 2));
    return canvas.GetEventHandler()->ProcessEvent(event);
}

bool clickTool(wxAuiToolBar* toolBar, int id)
{
    const wxRect rect = toolBar->GetToolRect(id);
    if (rect.IsEmpty())
        return false;
    modal_run_detail::movePointer(
        toolBar->ClientToScreen(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2)), 30);
    return clickHere(80);
}
