/*
 * Assembles a small modal dialog from rows and runs it. The row helpers append to one vertical
 * sizer and also record captions, check box rows and watched number fields; finishLayout works
 * through these records, so it has to come after the last row and the buttons. ShowModal then
 * takes in what the caller preset since construction. Return, Escape and the close box only queue
 * confirmOk or confirmCancel, which find their button by its id and end the dialog themselves.
 */
#include "Dialogs.h"

#include "DialogRowGeometry.h"
#include "DialogsFieldSizes.h"
#include "DialogsKeepAspect.h"
#include "InterfaceColors.h"
#include "UtilsInterface.h"
#include "UtilsWorkArea.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textentry.h>

#include <algorithm>

ParameterDialog::ParameterDialog(wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, wxGetTranslation(title), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE)
{
    m_top = new wxBoxSizer(wxVERTICAL);
    m_top->AddSpacer(ScreenScale(10));
    // The char hook reaches the dialog before the focused control sees the key, so Return confirms
    // even while a number field is being edited.
    Bind(wxEVT_CHAR_HOOK, &ParameterDialog::OnKeyDown, this);
    Bind(wxEVT_CLOSE_WINDOW, &ParameterDialog::OnCloseWindow, this);
}

// Defined here and not in the class because m_pairs deletes its KeepAspectPair objects, which
// needs the complete type; the header only declares it forward.
ParameterDialog::~ParameterDialog() = default;

int ParameterDialog::ShowModal()
{
    for (const auto& pair : m_pairs)
        pair->takeRatio();
    // A preset value replaces the field's text and with it the selection, so that typing
    // would add to the number instead of replacing it.
    if (m_firstFocus != nullptr)
        selectWholeText(m_firstFocus);
    return wxDialog::ShowModal();
}

bool ParameterDialog::runCentredOnParent()
{
    centreOnParent(*this);
    return ShowModal() == wxID_OK;
}

wxStaticText* ParameterDialog::makeCaption(const wxString& text, int width, bool labelColour)
{
    auto* caption = new wxStaticText(this, wxID_ANY, wxGetTranslation(text), wxDefaultPosition,
                                     wxSize(ScreenScale(width), ScreenScale(16)), 0);
    if (labelColour)
        caption->SetForegroundColour(dialogLabelColour());
    keepWholeText(caption);
    return caption;
}

wxStaticText* ParameterDialog::makeUnitLabel(const wxString& text, int width, bool translate)
{
    auto* label = new wxStaticText(this, wxID_ANY, translate ? wxGetTranslation(text) : text, wxDefaultPosition,
                                   wxSize(ScreenScale(width), ScreenScale(16)), 0);
    keepWholeText(label);
    return label;
}

wxSpinCtrlDouble* ParameterDialog::makeNumberField(const NumberRow& row)
{
    auto* field = new wxSpinCtrlDouble(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                       row.min, row.max, row.initial, row.increment);
    field->SetDigits(row.digits);
    sizeField(field, row.fieldWidth);
    return field;
}

wxSpinCtrlDouble* ParameterDialog::addNumberRow(const NumberRow& row)
{
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->AddSpacer(ScreenScale(row.leadingSpace));
    wxStaticText* caption = makeCaption(row.caption, row.captionWidth, row.labelColour);
    wxSpinCtrlDouble* field = makeNumberField(row);
    const int itemFlags = wxALL | wxALIGN_CENTER_VERTICAL;
    line->Add(caption, 0, itemFlags, ScreenScale(5));
    line->Add(field, 0, itemFlags, ScreenScale(5));
    line->Add(makeUnitLabel(row.unit, row.unitWidth, row.translateUnit), 0, itemFlags, ScreenScale(5));
    m_top->Add(line, 0, wxEXPAND | row.borderSides, ScreenScale(5));
    watchNumberField(field, caption->GetLabel());
    m_rowCaptions.push_back(caption);
    return field;
}

// Two passes, since the widest is known only after every caption was seen: minimum widths of 100,
// 130 and 115 all become 130, heights unchanged. Call it before finishLayout, whose fit works from
// these minimum sizes.
void ParameterDialog::lineUpNumberRowCaptions()
{
    int widest = 0;
    for (const wxStaticText* caption : m_rowCaptions)
        widest = std::max(widest, caption->GetMinSize().x);
    for (wxStaticText* caption : m_rowCaptions) {
        caption->SetMinSize(wxSize(widest, caption->GetMinSize().y));
        caption->SetSize(wxSize(widest, caption->GetSize().y));
    }
}

wxBoxSizer* ParameterDialog::addCheckBoxRow()
{
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    m_top->Add(line, 0, wxEXPAND | wxALL, 10);
    // Its width is known only once the captions above have theirs (lineUpCheckBoxRows).
    m_checkBoxRows.push_back({line, line->AddSpacer(0)});
    return line;
}

// Every row of check boxes starts where the captions of the number rows do, in every dialog,
// whatever width the font gives the captions.
void ParameterDialog::lineUpCheckBoxRows()
{
    if (m_rowCaptions.empty() || m_checkBoxRows.empty())
        return;
    // The positions compared below are those of the last layout, so one is done now.
    Layout();
    bool moved = false;
    const int captionX = m_rowCaptions.front()->GetPosition().x;
    for (const CheckBoxRow& row : m_checkBoxRows) {
        wxWindow* first = nullptr;
        // Skips the leading spacer to reach the first real control; a row without one is left as
        // it is.
        for (const wxSizerItem* item : row.line->GetChildren())
            if (item->IsWindow()) {
                first = item->GetWindow();
                break;
            }
        if (first == nullptr)
            continue;
        const int space = row.lead->GetSpacer().x;
        const int lined = lineUpSpace(space, first->GetPosition().x, captionX);
        // Only a changed spacer asks for the second fit, which the dialog needs because a wider
        // row can outgrow the window.
        if (lined != space) {
            row.lead->AssignSpacer(lined, 0);
            moved = true;
        }
    }
    if (moved) {
        Fit();
        Layout();
    }
}

wxCheckBox* ParameterDialog::addCheckBox(wxSizer* row, const wxString& label, bool ticked)
{
    auto* box = new wxCheckBox(this, wxID_ANY, wxGetTranslation(label), wxDefaultPosition, wxDefaultSize, 0);
    box->SetValue(ticked);
    row->Add(box, 0, wxALL, 5);
    return box;
}

void ParameterDialog::keepWholeText(wxStaticText* label)
{
    keepWholeLabelText(label);
}

void ParameterDialog::sizeField(wxWindow* field, int width)
{
    sizeDialogField(field, width);
}

void ParameterDialog::addOkCancel(wxSizer* row, int border)
{
    // The toolkit's sizer puts the two in the desktop's order, as its own dialogs have them.
    auto* buttons = new wxStdDialogButtonSizer;
    // The standard ids matter: finishLayout and the confirm steps look the buttons up by wxID_OK
    // and wxID_CANCEL.
    buttons->AddButton(new wxButton(this, wxID_OK, _("OK")));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Cancel")));
    buttons->Realize();
    row->Add(buttons, 0, wxALL, border);
}

void ParameterDialog::addButtonRow()
{
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    addOkCancel(line, 5);
    m_top->Add(line, 0, wxALL | wxALIGN_RIGHT, 10);
}

void ParameterDialog::watchNumberField(wxSpinCtrlDouble* field, const wxString& name)
{
    m_numbers.watch(field, name);
}

void ParameterDialog::keepAspect(wxSpinCtrlDouble* width, wxSpinCtrlDouble* height, wxCheckBox* keep,
                                 AspectPairMode mode)
{
    m_pairs.push_back(std::make_unique<KeepAspectPair>(width, height, keep, mode));
}

void ParameterDialog::finishLayout(wxWindow* focus)
{
    // The order counts: the first fit gives the controls the positions that lineUpCheckBoxRows
    // compares.
    SetSizerAndFit(m_top);
    lineUpCheckBoxRows();
    // Searches the children present now, so the buttons must have been added before.
    m_numbers.guardOkButton(FindWindow(wxID_OK));
    if (focus == nullptr)
        focus = m_numbers.firstField();
    m_firstFocus = focus;
    if (focus == nullptr)
        return;
    focus->SetFocus();
    selectWholeText(focus);
}

void ParameterDialog::selectWholeText(wxWindow* window)
{
    // A spin control has its own selection call, where -1, -1 means the whole text; a window that
    // is neither kind is left alone.
    if (auto* field = dynamic_cast<wxSpinCtrlDouble*>(window))
        field->SetSelection(-1, -1);
    else if (auto* entry = dynamic_cast<wxTextEntry*>(window))
        entry->SelectAll();
}

void ParameterDialog::OnKeyDown(wxKeyEvent& event)
{
    // The handled keys are not skipped, so the focused control never gets them; all others must be
    // skipped or typing would stop working. CallAfter lets the key event finish before the dialog
    // ends.
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: CallAfter(&ParameterDialog::confirmOk); return;
    case WXK_ESCAPE: CallAfter(&ParameterDialog::confirmCancel); return;
    default: event.Skip();
    }
}

// Neither vetoed nor passed on: the toolkit's own close handling never runs.
void ParameterDialog::OnCloseWindow(wxCloseEvent&)
{
    CallAfter(&ParameterDialog::confirmCancel);
}

void ParameterDialog::confirmOk()
{
    wxWindow* ok = FindWindow(wxID_OK);
    // EndDialog sends no button event, so the guard on the OK button does not see this path and
    // the texts are checked here. A refusal leaves the dialog open.
    if (ok == nullptr || !m_numbers.acceptTypedNumbers())
        return;
    // The field being edited loses the focus first and takes its text as its value.
    ok->SetFocus();
    EndDialog(wxID_OK);
}

// No number check here, so a dialog with a half-typed value can still be left. Without a Cancel
// button, Escape and the close box do nothing.
void ParameterDialog::confirmCancel()
{
    wxWindow* cancel = FindWindow(wxID_CANCEL);
    if (cancel == nullptr)
        return;
    cancel->SetFocus();
    EndDialog(wxID_CANCEL);
}
