/*
 * Stands between the editing code and the workspace's widgets: while it is the current editor
 * host, requests reach the canvas, the element list and the control bar through it. Construction
 * installs it before there are any widgets, and attachWorkspace supplies them. Most forwarding
 * calls use those pointers unchecked, so attachWorkspace has to come first. Commands travel the
 * other way, as menu events raised on the window.
 */
#include "WorkspaceHost.h"

#include "ControlBar.h"
#include "ControlBarState.h"
#include "ElementListPanel.h"
#include "MenuShortcuts.h"
#include "PenTool.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "MainCommandIds.h"

#include <wx/window.h>

WorkspaceHost::WorkspaceHost(wxWindow* window)
    : m_window(*window), m_sourceCode([this] {
          // The bar is null until attachWorkspace, and this callback is bound before that.
          if (m_controlBar != nullptr)
              m_controlBar->UpdateControls();
      })
{
    // The host replaced here is kept, so that the destructor or detachWorkspace can put it back.
    m_previousHost = setEditorHost(this);
    clearSelectedElements();
}

WorkspaceHost::~WorkspaceHost()
{
    // After detachWorkspace, or once another host has taken over, this one is no longer current
    // and the installed host must stay.
    if (getEditorHost() == this)
        setEditorHost(m_previousHost);
}

void WorkspaceHost::attachWorkspace(SvgCanvas& canvas, ElementListPanel& list, ControlBar& bar)
{
    m_canvas = &canvas;
    m_list = &list;
    m_controlBar = &bar;
    m_list->setArrowKeyTarget(m_canvas);
    m_canvas->setControlBar(m_controlBar);
}

void WorkspaceHost::detachWorkspace()
{
    if (getEditorHost() == this)
        setEditorHost(m_previousHost);
    clearSelectedElements();
    // The canvas is null if attachWorkspace was never called.
    if (m_canvas != nullptr)
        m_canvas->setControlBar(nullptr);
}

void WorkspaceHost::useMenuShortcuts(const wxMenuBar& bar, const std::vector<wxAcceleratorEntry>& accelerators)
{
    // Assignment drops the earlier list, so a second call doesn't pile up duplicates;
    // isMenuShortcut then searches menu and accelerator entries together.
    m_menuShortcuts = menuBarShortcuts(bar);
    m_menuShortcuts.insert(m_menuShortcuts.end(), accelerators.begin(), accelerators.end());
}

bool WorkspaceHost::isSnapToGridOn() const
{
    return m_canvas != nullptr && m_canvas->snapToGrid();
}

void WorkspaceHost::selectFromElements(const std::vector<wxlunasvg::Element>& elements)
{
    m_list->SelectFromElements(&elements);
}

qbSvgDocument* WorkspaceHost::getDocument()
{
    // Null before a canvas is attached, which updateSvgCodeInDialog passes on as it is.
    return m_canvas != nullptr ? &m_canvas->document() : nullptr;
}

void WorkspaceHost::updateSvgCodeInDialog()
{
    m_sourceCode.refresh(getDocument());
}

void WorkspaceHost::updateSelectedElementsInfo()
{
    m_controlBar->showState(controlBarStateOfSelection());
}

void WorkspaceHost::canvasRepaint()
{
    m_canvas->Refresh();
}

void WorkspaceHost::canvasClearSelection()
{
    m_canvas->clearSelection();
}

void WorkspaceHost::canvasSetSelectedElements()
{
    m_canvas->setSelectedElements();
}

void WorkspaceHost::canvasFitAndCentre()
{
    // Frozen, the canvas doesn't paint the intermediate view; the repaint is requested after the
    // thaw.
    m_canvas->Freeze();
    m_canvas->centerDocumentInView(true);
    m_canvas->Thaw();
    m_canvas->Refresh();
}

void WorkspaceHost::canvasCentre()
{
    m_canvas->Freeze();
    m_canvas->centerDocumentInView(false);
    m_canvas->Thaw();
    m_canvas->Refresh();
}

bool WorkspaceHost::canvasLoadSvg(const SanitizedSvg& svg, const wxString& path)
{
    m_canvas->Freeze();
    // The result is held until the end, so a failed load also thaws and repaints the canvas.
    const bool loaded = m_canvas->LoadSVGFromData(svg, path);
    m_canvas->Thaw();
    m_canvas->Refresh();
    return loaded;
}

void WorkspaceHost::showInfoMessage(const wxString& text)
{
    m_canvas->SetInfoWindowMessage(text);
    m_canvas->UpdateInfoWindowMessage();
}

void WorkspaceHost::listUpdateElements(wxlunasvg::Document& document)
{
    m_list->UpdateElements(document);
}

void WorkspaceHost::listClearElements()
{
    m_list->ClearElements();
}

void WorkspaceHost::listDeselectCurrent()
{
    m_list->DeselectCurrent();
}

void WorkspaceHost::listSelectFromOrdinal(uint32_t ordinal)
{
    m_list->SelectFromOrdinal(ordinal);
}

void WorkspaceHost::listSelectFromOrdinals(const std::vector<uint32_t>& ordinals)
{
    m_list->SelectFromOrdinals(ordinals);
}

void WorkspaceHost::listUnselectFromOrdinal(uint32_t ordinal)
{
    m_list->UnselectFromOrdinal(ordinal);
}

void WorkspaceHost::listToggleSelectFromOrdinal(uint32_t ordinal)
{
    m_list->ToggleSelectFromOrdinal(ordinal);
}

void WorkspaceHost::listSelectAnchorPointsFromRect(const floatBox& rect, bool toggle)
{
    m_list->selectAnchorPointsFromRect(rect, toggle);
}

void WorkspaceHost::listUpdateGlobalSelections()
{
    m_list->updateGlobalSelections();
}

void WorkspaceHost::listRefresh()
{
    m_list->Refresh();
}

wxlunasvg::Element WorkspaceHost::listRowElement(int row) const
{
    return m_list->rowElement(row);
}

std::string WorkspaceHost::listRowName(int row) const
{
    return m_list->rowName(row);
}

void WorkspaceHost::listSetRowName(int row, const std::string& name)
{
    m_list->setRowName(row, name);
}

bool WorkspaceHost::isMenuShortcut(int keyCode, int modifiers) const
{
    return matchesShortcut(m_menuShortcuts, keyCode, modifiers);
}

bool WorkspaceHost::isPenToolCurrent() const
{
    return m_currentToolId == kCmdToolPen;
}

void WorkspaceHost::penUndoDrawing(const EditableSVGPath& path)
{
    // The cast gives null when another tool, or none, is current, and the call then does nothing.
    if (auto* pen = dynamic_cast<PenTool*>(m_canvas->tool()))
        pen->UndoDrawing(path);
}

bool WorkspaceHost::processMenuCommand(int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(&m_window);
    // Handled synchronously: the command has run by the time this returns, and false means that no
    // handler took it.
    return m_window.ProcessWindowEvent(event);
}
