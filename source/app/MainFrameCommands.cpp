// The tool, zoom and view commands, and the update-UI handler that enables and checks every
// command by its row's rules from the document, the selection, the clipboard and the undo
// history. Nothing here changes the document, so nothing is undoable. The dispatcher runs
// them only while a document is loaded.
#include "MainFrame.h"

#include "ControlBar.h"
#include "MainCommandIds.h"
#include "PenTool.h"
#include "SvgCanvas.h"
#include "SvgCanvasZoom.h"
#include "ToolKind.h"
#include "UtilsClipboard.h"

#include <wx/config.h>

#include "Globals.h"

void MainFrame::chooseTool(ToolKind kind)
{
    // The pen ends its path before it goes, also when the pen is chosen again.
    if (auto* pen = dynamic_cast<PenTool*>(m_svgCanvas->tool()))
        pen->StopDrawing();
    const int id = toolCommandIdOf(kind);
    pressToolButton(id);
    setCurrentToolId(id);
    // A fresh tool even for the one already chosen: a half-made gesture is dropped.
    m_svgCanvas->setTool(makeTool(kind, m_svgCanvas));
    m_svgCanvas->Refresh();
}

void MainFrame::stepZoom(int by)
{
    const std::optional<int> index = steppedZoomIndex(currentZoomIndex, by);
    if (!index)
        return;
    currentZoomIndex = *index;
    m_svgCanvas->Freeze();
    m_svgCanvas->SetZoom(zoomLevels[*index]);
    m_svgCanvas->Thaw();
    m_svgCanvas->Refresh();
    updateStatusBar();
}

void MainFrame::OnToolCenterCanvas(wxCommandEvent&)
{
    canvasFitAndCentre();
    updateStatusBar();
}

void MainFrame::OnViewGrid(wxCommandEvent&)
{
    m_svgCanvas->setShowGrid(!m_svgCanvas->showGrid());
    m_svgCanvas->Refresh();
    m_controlBar->UpdateControls();
}

void MainFrame::OnViewSnapGrid(wxCommandEvent&)
{
    m_svgCanvas->setSnapToGrid(!m_svgCanvas->snapToGrid());
    m_svgCanvas->Refresh();
    m_controlBar->UpdateControls();
}

void MainFrame::OnViewRestoreUI(wxCommandEvent&)
{
    wxString layout;
    if (gAppConfig != nullptr)
        gAppConfig->Read("UI/perspective_default", &layout);
    if (!layout.empty())
        m_auiManager.LoadPerspective(layout, true);
    m_auiManager.Update();
}

CommandState MainFrame::commandState(int id)
{
    CommandState state;
    state.document = m_svgCanvas != nullptr && m_svgCanvas->isDocumentLoaded();
    state.modified = state.document && m_svgCanvas->document().isModified();
    state.selection = m_selectionFacts.facts(m_undoManager.generation());
    // Asking the clipboard means asking the desktop; only Paste needs the answer.
    state.clipboardText = id == kCmdPaste && hasClipboardText();
    state.canUndo = m_undoManager.canUndo();
    state.canRedo = m_undoManager.canRedo();
    state.gridShown = m_svgCanvas != nullptr && m_svgCanvas->showGrid();
    state.snapOn = m_svgCanvas != nullptr && m_svgCanvas->snapToGrid();
    state.sourceCodeShown = isSourceCodeWindowOpen();
    return state;
}

void MainFrame::OnUpdateCommandUI(wxUpdateUIEvent& event)
{
    const CommandState state = commandState(event.GetId());
    if (const std::optional<bool> enabled = commandEnabled(event.GetId(), state))
        event.Enable(*enabled);
    if (const std::optional<bool> checked = commandChecked(event.GetId(), state))
        event.Check(*checked);
}
