/*
 * Carries out the view and tool commands by changing the canvas and then bringing the controls
 * that mirror it up to date. bind routes each command id to a method here, with the action's
 * parameter saying which tool or zoom step is meant. The current tool id is kept by the host and
 * the zoom index in a global, so both must be set along with the canvas.
 */
#include "ViewCommands.h"

#include "ActionHandlers.h"
#include "ControlBar.h"
#include "Globals.h"
#include "MainCommandIds.h"
#include "PenTool.h"
#include "SvgCanvas.h"
#include "SvgCanvasZoom.h"
#include "WorkspaceHost.h"

#include <wx/aui/aui.h>
#include <wx/aui/auibar.h>
#include <wx/config.h>

void ViewCommands::bind(ActionHandlers& handlers)
{
    handlers.on({kCmdToolSelect, kCmdToolSelectDirect, kCmdToolPen, kCmdToolRectangle, kCmdToolEllipse, kCmdToolLine},
                [this](const Action& action, wxCommandEvent&) { chooseTool(ToolKind(action.parameter)); });
    handlers.on({kCmdZoomIn, kCmdZoomOut},
                [this](const Action& action, wxCommandEvent&) { stepZoom(action.parameter); });
    handlers.on(kCmdCenterCanvas, [this] { centerCanvas(); });
    handlers.on(kCmdGrid, [this] { toggleGrid(); });
    handlers.on(kCmdSnapGrid, [this] { toggleSnapToGrid(); });
    handlers.on(kCmdSourceCode, [this] { toggleSourceCode(); });
    handlers.on(kCmdRestoreUI, [this] { restoreDefaultLayout(); });
}

void ViewCommands::chooseTool(ToolKind kind)
{
    // The pen ends its path before it goes, also when the pen is chosen again.
    if (auto* pen = dynamic_cast<PenTool*>(m_canvas.tool()))
        pen->StopDrawing();
    // The button, the host and the canvas are all set from the same kind, so they can't disagree
    // about the current tool.
    const int id = toolCommandIdOf(kind);
    pressToolButton(m_tools, id);
    m_host.setCurrentToolId(id);
    m_canvas.setTool(makeTool(kind, &m_canvas));
    m_canvas.Refresh();
}

void ViewCommands::stepZoom(int by)
{
    // No index means there is no such step: zoom and status bar stay as they are.
    const std::optional<int> index = steppedZoomIndex(currentZoomIndex, by);
    if (!index)
        return;
    currentZoomIndex = *index;
    m_canvas.Freeze();
    m_canvas.SetZoom(zoomLevels[*index]);
    m_canvas.Thaw();
    m_canvas.Refresh();
    m_host.updateStatusBar();
}

void ViewCommands::centerCanvas()
{
    m_host.canvasFitAndCentre();
    m_host.updateStatusBar();
}

void ViewCommands::toggleGrid()
{
    // The canvas holds the setting; the bar is updated afterwards to match it.
    m_canvas.setShowGrid(!m_canvas.showGrid());
    m_canvas.Refresh();
    m_bar.UpdateControls();
}

void ViewCommands::toggleSnapToGrid()
{
    m_canvas.setSnapToGrid(!m_canvas.snapToGrid());
    m_canvas.Refresh();
    m_bar.UpdateControls();
}

void ViewCommands::toggleSourceCode()
{
    m_host.sourceCode().toggle(m_canvas.GetParent(), m_host.getDocument());
}

void ViewCommands::restoreDefaultLayout()
{
    // Stays empty without a configuration or a saved default, and then the panes keep their
    // present layout.
    wxString layout;
    if (gAppConfig != nullptr)
        gAppConfig->Read("UI/perspective_default", &layout);
    if (!layout.empty())
        m_panes.LoadPerspective(layout, true);
    m_panes.Update();
}

void pressToolButton(wxAuiToolBar& tools, int id)
{
    // Goes through the tool actions only, so other buttons keep their state; an id that is no tool
    // releases them all.
    for (const Action& action : mainActions())
        if (action.kind == ActionKind::tool)
            tools.ToggleTool(action.id, action.id == id);
    tools.Refresh();
}
