#pragma once
// The View menu's and the tool bar's commands over the workspace: the six tools, zoom in and
// out, centring the canvas, the grid and snapping, the source-code window and the panes'
// default layout. Nothing here changes the document, so nothing is undoable; the tools, the
// zoom and the grid ask for a loaded document (their rows' rule).
#include "ToolKind.h"

class ActionHandlers;
class ControlBar;
class SvgCanvas;
class WorkspaceHost;
class wxAuiManager;
class wxAuiToolBar;

class ViewCommands {
public:
    // `host` keeps the current tool and the source-code window and updates the status bar;
    // `panes` docks the style bar, the tool bar, the canvas and the list.
    ViewCommands(SvgCanvas& canvas, ControlBar& bar, wxAuiToolBar& tools, wxAuiManager& panes, WorkspaceHost& host)
        : m_canvas(canvas), m_bar(bar), m_tools(tools), m_panes(panes), m_host(host)
    {}

    // Binds the View menu's and the tools' commands to the handlers below.
    void bind(ActionHandlers& handlers);

    // Gives the canvas a fresh `kind` tool (also for the one already chosen: a half-made
    // gesture is dropped) and presses its button.
    void chooseTool(ToolKind kind);
    // Zooms in (positive) or out by `by` steps.
    void stepZoom(int by);
    void centerCanvas();
    void toggleGrid();
    void toggleSnapToGrid();
    // Opens or closes the source-code window (F3).
    void toggleSourceCode();
    // The panes go back to the layout the program was first built with.
    void restoreDefaultLayout();

private:
    SvgCanvas& m_canvas;
    ControlBar& m_bar;
    wxAuiToolBar& m_tools;
    wxAuiManager& m_panes;
    WorkspaceHost& m_host;
};

// Shows the tool button `id` pressed and the other tools' buttons released.
void pressToolButton(wxAuiToolBar& tools, int id);
