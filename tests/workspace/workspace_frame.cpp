#include "workspace_frame.h"

#include "Selection.h"
#include "SvgSanitizer.h"
#include "WorkspaceCommandIds.h"

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

WorkspaceTestFrame::WorkspaceTestFrame(wxSize client) : wxFrame(nullptr, wxID_ANY, "workspace")
{
    m_previousHost = setEditorHost(this);
    clearSelectedElements();
    m_canvas = new SvgCanvas(this);
    m_list = new ElementListPanel(this, m_undoManager);
    m_list->setArrowKeyTarget(m_canvas);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_canvas, 1, wxEXPAND);
    sizer->Add(m_list, 0, wxEXPAND);
    SetSizer(sizer);
    setCanvasClientSize(client);
    Show();
    m_ready = pumpUntil([this, client] {
        return m_canvas->IsShownOnScreen() && m_canvas->GetClientSize() == client && m_list->IsShownOnScreen();
    });
    pumpFor(50);
}

void WorkspaceTestFrame::setCanvasClientSize(wxSize client)
{
    SetClientSize(wxSize(client.x + m_list->GetSize().x, client.y));
}

WorkspaceTestFrame::~WorkspaceTestFrame()
{
    if(getEditorHost() == this)
        setEditorHost(m_previousHost);
}

void WorkspaceTestFrame::close()
{
    setEditorHost(m_previousHost);
    clearSelectedElements();
    Destroy();
    pumpFor(20);
}

bool WorkspaceTestFrame::openSvg(const std::string& svgText)
{
    wxSize size;
    const wxString clean = SanitizeSVGData(wxString::FromUTF8(svgText), size);
    if(clean.empty() || !m_canvas->LoadSVGFromData(clean, wxString()))
        return false;
    m_undoManager.clear();
    clearSelectedElements();
    m_canvas->clearSelection();
    m_canvas->Freeze();
    m_canvas->centerDocumentInView(false);
    m_canvas->Thaw();
    m_canvas->Refresh();
    m_list->UpdateElements(*m_canvas->m_document->getLunaDocument());
    return true;
}

void WorkspaceTestFrame::selectFromElements(const std::vector<wxlunasvg::Element>& elements)
{
    m_list->SelectFromElements(&elements);
}

void WorkspaceTestFrame::canvasFitAndCentre()
{
    m_canvas->Freeze();
    m_canvas->centerDocumentInView(true);
    m_canvas->Thaw();
    m_canvas->Refresh();
}

void WorkspaceTestFrame::showInfoMessage(const wxString& text)
{
    m_canvas->SetInfoWindowMessage(text);
    m_canvas->UpdateInfoWindowMessage();
}

bool WorkspaceTestFrame::processMenuCommand(int id)
{
    raisedCommands.push_back(id);
    if(id >= kToolSelection && id <= kToolLine)
        chooseTool(id);
    else if(id == kZoomIn)
        stepZoom(1);
    else if(id == kZoomOut)
        stepZoom(-1);
    return true;
}

void WorkspaceTestFrame::chooseTool(int id)
{
    if(!m_canvas->isDocumentLoaded())
        return;
    toolId = id;
    // Always a fresh tool, also for the tool already chosen: its drag state is dropped.
    m_canvas->setTool(makeTool ? makeTool(id, m_canvas) : nullptr);
    m_canvas->Refresh();
}

void WorkspaceTestFrame::stepZoom(int by)
{
    if(!m_canvas->isDocumentLoaded())
        return;
    const int index = currentZoomIndex + by;
    if(index < 0 || index >= int(zoomLevels.size()))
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

bool pumpUntil(const std::function<bool()>& condition, int timeoutMs)
{
    wxStopWatch watch;
    while(!condition()) {
        if(watch.Time() > timeoutMs)
            return false;
        wxYield();
        wxMilliSleep(5);
    }
    return true;
}

void pumpFor(int ms)
{
    wxStopWatch watch;
    do {
        wxYield();
        wxMilliSleep(5);
    } while(watch.Time() < ms);
}

wxPoint clientPixelOf(const SvgCanvas& canvas, floatPoint point)
{
    return canvas.documentToClientPosition(point);
}

bool clickAtDocumentPoint(SvgCanvas& canvas, floatPoint point)
{
    wxUIActionSimulator simulator;
    const wxPoint screen = canvas.ClientToScreen(clientPixelOf(canvas, point));
    if(!simulator.MouseMove(screen))
        return false;
    pumpFor(30);
    if(!simulator.MouseClick())
        return false;
    pumpFor(50);
    return true;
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

