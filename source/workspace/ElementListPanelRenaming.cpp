// Renaming a row in place: a text field over the row, committed with Enter as one rename
// step; Escape, the field losing the focus or a left click anywhere else closes it unchanged.
#include "ElementListPanel.h"

#include "CommandsRename.h"
#include "ElementListPanelRows.h"
#include "Selection.h"
#include "UndoManager.h"
#include "UtilsInterface.h"

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/eventfilter.h>
#include <wx/textctrl.h>

// Sees every event of the program while the field is open: a left press outside the field
// (the list, the canvas, the tool bar, the main window) and Escape in the field close it.
// Closing waits until the event is handled, and is dropped when this field is gone already.
class ElementListPanel::ClickWatcher : public wxEventFilter {
public:
    ClickWatcher(ElementListPanel& list, wxTextCtrl* field) : m_list(list), m_field(field)
    {
        wxEvtHandler::AddFilter(this);
    }
    ~ClickWatcher() override { wxEvtHandler::RemoveFilter(this); }

    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_LEFT_DOWN && event.GetEventObject() != m_field)
            cancelLater();
        else if (type == wxEVT_KEY_DOWN && event.GetEventObject() == m_field &&
                 static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_ESCAPE) {
            cancelLater();
            return Event_Processed;
        }
        return Event_Skip;
    }

    void cancelLater()
    {
        ElementListPanel* list = &m_list;
        wxTextCtrl* field = m_field;
        list->CallAfter([list, field] {
            if (list->m_renameField == field)
                list->CancelRenaming();
        });
    }

private:
    ElementListPanel& m_list;
    wxTextCtrl* m_field;
};

void ElementListPanel::StartRenaming(int row)
{
    if (row == -1) {
        const std::vector<int32_t>& selected = *getSelectedIndexes();
        if (selected.empty())
            return;
        row = selected.front();
    }
    if (isRenaming())
        CancelRenaming();
    const ElementListRenaming renaming = startElementListRenaming(m_rows, row);
    if (!renaming.isOpen())
        return;
    if (!IsRowVisible(row))
        ScrollToRow(row);
    const wxRect rect = GetItemRect(row);
    // Over the name, where the row draws it.
    wxClientDC measuring(this);
    measuring.SetFont(GetFont());
    const auto measure = [&measuring](const wxString& text) { return measuring.GetTextExtent(text).x; };
    const ElementListRowPlace place = elementListRowPlace(m_rows[row], rect.width, measure);
    const ElementListRowPlace root = elementListRowPlace(m_rows.front(), rect.width, measure);
    // A deep row's field reaches over its indentation where the row leaves too little room.
    const ElementListFieldSpan span = elementListRenameSpan(place, root.name, ScreenScale(160));
    // The field's own inner margin lines its text up with the drawn name.
    const int inner = ScreenScale(3);
    const wxPoint position(rect.x + span.x - inner, rect.y + ScreenScale(cpValue(6, 4, 6)));
    const wxSize size(span.width + inner, rect.height - ScreenScale(10));

    m_renaming = renaming;
    m_renameField = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(m_rows[row].name), position, size,
                                   wxTE_PROCESS_ENTER, wxDefaultValidator, "text");
    m_renameField->Bind(wxEVT_TEXT_ENTER, &ElementListPanel::OnRenameCommit, this);
    wxTextCtrl* field = m_renameField;
    m_renameField->Bind(wxEVT_KILL_FOCUS, [this, field](wxFocusEvent& event) {
        event.Skip();
        if (m_clickWatcher && m_renameField == field)
            m_clickWatcher->cancelLater();
    });
    m_clickWatcher = new ClickWatcher(*this, m_renameField);
    m_renameField->SetFocus();
    m_renameField->SelectAll();
}

void ElementListPanel::OnRenameCommit(wxCommandEvent&)
{
    if (!m_renameField)
        return;
    // The rows may have been rebuilt while the field was open: the row number must still
    // name the element whose name was being edited.
    if (!mayCommitElementListRenaming(m_rows, m_renaming)) {
        CancelRenaming();
        return;
    }
    wxlunasvg::Document* tree = shownTree();
    if (!tree) {
        CancelRenaming();
        return;
    }
    const int row = m_renaming.row;
    const wxString newName = elementListNewName(m_renameField->GetValue());
    const wxString oldName = wxString::FromUTF8(m_rows[row].name);
    closeRenameField();
    // Also for an unchanged name: the user asked for it, and it is one step.
    m_undoManager.executeCommand(std::make_unique<RenameCommand>(*tree, row, newName, oldName));
    Refresh();
}

void ElementListPanel::CancelRenaming()
{
    closeRenameField();
    Refresh();
}

void ElementListPanel::closeRenameField()
{
    delete m_clickWatcher;
    m_clickWatcher = nullptr;
    m_renaming = ElementListRenaming{};
    if (!m_renameField)
        return;
    wxTextCtrl* field = m_renameField;
    m_renameField = nullptr;
    // Possibly inside the field's own event: it goes once that event is done.
    field->Hide();
    if (wxTheApp)
        wxTheApp->ScheduleForDestruction(field);
    else
        field->Destroy();
}
