// The element list's pointer, key and focus input: clicks select rows, a drag rearranges
// them, the eye column hides and shows, a double click renames, the right button opens the
// element commands.
#include "ElementListPanel.h"

#include "CommandsArrange.h"
#include "EditorHost.h"
#include "ElementListPanelDrop.h"
#include "ElementListPanelPointer.h"
#include "ElementListPanelRows.h"
#include "Selection.h"
#include "SvgDocument.h"
#include "UndoManager.h"
#include "UtilsInterface.h"
#include "WorkspaceMenus.h"

wxBEGIN_EVENT_TABLE(ElementListPanel, wxVListBox) EVT_PAINT(ElementListPanel::OnPaint)
    EVT_MOTION(ElementListPanel::OnMouseMove) EVT_LEFT_DOWN(ElementListPanel::OnMouseDown)
        EVT_LEFT_UP(ElementListPanel::OnMouseUp) EVT_MOUSE_CAPTURE_LOST(ElementListPanel::OnCaptureLost)
            EVT_LISTBOX(wxID_ANY, ElementListPanel::OnSelectionChanged)
                EVT_LEFT_DCLICK(ElementListPanel::OnLeftDoubleClick) EVT_SET_FOCUS(ElementListPanel::OnFocus)
                    EVT_KILL_FOCUS(ElementListPanel::OnKillFocus) EVT_RIGHT_DOWN(ElementListPanel::OnMouseDownRight)
                        EVT_KEY_DOWN(ElementListPanel::OnKeyDown) wxEND_EVENT_TABLE()

                            namespace
{
    void becomeKeyTarget()
    {
        if (EditorHost* host = getEditorHost())
            host->setKeyTarget(EditorHost::KeyTarget::elementList);
    }

}  // namespace

int ElementListPanel::rowAtWindowY(int y) const
{
    return elementListRowAt(y, static_cast<int>(GetVisibleRowsBegin()), rowHeight(), static_cast<int>(m_rows.size()));
}

void ElementListPanel::OnMouseDown(wxMouseEvent& event)
{
    becomeKeyTarget();
    const int row = rowAtWindowY(event.GetY());
    if (row < 0)
        return;
    // The whole standard click happens here, so that one click announces one change.
    SetFocus();
    if (event.GetX() < ScreenScale(24)) {
        ToggleVisibility(row);
        clickRow(row, event.ShiftDown(), event.ControlDown());
        NotifySelectionChange();
        return;
    }
    m_pressAnnounced = false;
    if (!IsSelected(row)) {
        // A row pressed outside the selection is selected at once, so that it can be dragged.
        clickRow(row, event.ShiftDown(), event.ControlDown());
        NotifySelectionChange();
        m_pressAnnounced = true;
    }
    // A selected row keeps a multiple selection intact for dragging; the release decides.
    m_pressedRow = row;
    m_dragMoved = false;
    m_insertionRow = -1;
    if (!HasCapture())
        CaptureMouse();
}

void ElementListPanel::OnMouseMove(wxMouseEvent& event)
{
    showToolTipOf(rowAtWindowY(event.GetY()));
    if (m_pressedRow < 0 || !event.LeftIsDown()) {
        event.Skip();
        return;
    }
    m_dragMoved = true;
    const int insertion = elementListInsertionAt(event.GetY(), static_cast<int>(GetVisibleRowsBegin()), rowHeight(),
                                                 static_cast<int>(m_rows.size()));
    if (insertion != m_insertionRow) {
        m_insertionRow = insertion;
        Refresh();
    }
    // One row per motion near either edge.
    const int edge = ScreenScale(10);
    if (event.GetY() < edge)
        ScrollRows(-1);
    else if (event.GetY() > GetClientSize().y - edge)
        ScrollRows(1);
}

void ElementListPanel::OnMouseUp(wxMouseEvent& event)
{
    if (m_pressedRow < 0) {
        event.Skip();
        return;
    }
    if (m_dragMoved) {
        dropPressedRow(event.AltDown());
        endDrag();
        return;
    }
    // A click: without Ctrl and Shift the pressed row alone stays selected.
    const int row = m_pressedRow;
    const std::vector<int> before = selectedRows();
    const bool announced = m_pressAnnounced;
    endDrag();
    if (!event.ControlDown() && !event.ShiftDown())
        DeselectAll();
    makeCurrentAndAnchor(row);
    if (!announced || selectedRows() != before)
        NotifySelectionChange();
    event.Skip();
}

void ElementListPanel::endDrag()
{
    m_pressedRow = -1;
    m_dragMoved = false;
    m_pressAnnounced = false;
    if (m_insertionRow >= 0) {
        m_insertionRow = -1;
        Refresh();
    }
    if (HasCapture())
        ReleaseMouse();
}

void ElementListPanel::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_pressedRow = -1;
    m_dragMoved = false;
    m_pressAnnounced = false;
    m_insertionRow = -1;
    Refresh();
}

void ElementListPanel::dropPressedRow(bool alt)
{
    const ElementListDrop drop =
        decideElementListDrop(m_rows, m_pressedRow, m_insertionRow, *getSelectedElements(), alt);
    if (!drop.accepted)
        return;
    wxlunasvg::Document* tree = shownTree();
    if (!tree)
        return;
    m_undoManager.executeCommand(
        std::make_unique<ArrangeCommand>(*tree, *getSelectedElements(), drop.mode, drop.targetOrdinal, drop.copy));
}

void ElementListPanel::OnSelectionChanged(wxCommandEvent&)
{
    if (!m_quiet)
        NotifySelectionChange();
}

void ElementListPanel::OnLeftDoubleClick(wxMouseEvent& event)
{
    const int row = rowAtWindowY(event.GetY());
    if (row >= 0)
        StartRenaming(row);
}

void ElementListPanel::OnFocus(wxFocusEvent& event)
{
    becomeKeyTarget();
    event.Skip();
}

void ElementListPanel::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
}

void ElementListPanel::OnMouseDownRight(wxMouseEvent& event)
{
    const int row = rowAtWindowY(event.GetY());
    if (row < 0)
        return;
    if (!IsSelected(row)) {
        DeselectAll();
        makeCurrentAndAnchor(row);
        NotifySelectionChange();
    }
    becomeKeyTarget();
    showContextMenu(event.GetPosition());
}

void ElementListPanel::showContextMenu(wxPoint client)
{
    std::unique_ptr<wxMenu> menu = makeElementListMenu();
    // The chosen command goes up to the main window, which runs it.
    PopupMenu(menu.get(), client);
}

void ElementListPanel::OnKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_UP:
    case WXK_DOWN:
        if (m_arrowKeyTarget) {
            m_arrowKeyTarget->GetEventHandler()->ProcessEvent(event);
            return;
        }
        break;
    default: break;
    }
    event.Skip();
}

void ElementListPanel::showToolTipOf(int row)
{
    // The row's name may have changed under the pointer (a rename, an undo): the tooltip is
    // set again whenever its text differs, not only when the pointer reaches another row.
    m_toolTipRow = row;
    if (row < 0 || static_cast<std::size_t>(row) >= m_rows.size()) {
        if (GetToolTip() != nullptr)
            UnsetToolTip();
        return;
    }
    const wxString tip = elementListToolTip(m_rows[row]);
    if (GetToolTip() == nullptr || GetToolTipText() != tip)
        SetToolTip(tip);
}
