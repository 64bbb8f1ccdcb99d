#include "DialogsNumberFieldCheck.h"

#include "TypedNumber.h"
#include "QbMessageBox.h"
#include "UtilsSpinTypedText.h"

#include <wx/bookctrl.h>
#include <wx/menuitem.h>
#include <wx/spinctrl.h>
#include <wx/toplevel.h>

namespace {

// A caption as a message names it: without its mnemonic and its trailing colon.
wxString fieldName(const wxString& caption)
{
    wxString name = wxStripMenuCodes(caption);
    name.Trim();
    if (name.EndsWith(":"))
        name.RemoveLast();
    return name.Trim();
}

// A bound as the field shows it: its decimals, the C library's decimal separator.
wxString boundText(double bound, unsigned digits)
{
    return wxString::Format("%.*f", static_cast<int>(digits), bound);
}

wxString captionOf(const wxWindow* dialog)
{
    if (const auto* frame = dynamic_cast<const wxTopLevelWindow*>(dialog))
        return frame->GetTitle();
    return wxEmptyString;
}

}  // namespace

// Brings forward the page that holds `window` in every book control above it, so that a
// refused field on a page not shown is seen.
void showPagesOf(wxWindow* window)
{
    for (wxWindow* child = window; child != nullptr && !child->IsTopLevel(); child = child->GetParent()) {
        auto* book = dynamic_cast<wxBookCtrlBase*>(child->GetParent());
        if (book == nullptr)
            continue;
        const int page = book->FindPage(child);
        if (page != wxNOT_FOUND && page != book->GetSelection())
            book->SetSelection(page);
    }
}

std::optional<double> typedNumberOf(const wxSpinCtrlDouble* field)
{
    const wxString text = field->GetTextValue();
    const NumberFieldLimits limits{field->GetMin(), field->GetMax(), field->GetDigits()};
    double typed = 0.0;
    if (checkTypedNumber(text, limits, field->GetValue(), typed) != TypedNumber::valid)
        return std::nullopt;
    return typed;
}

NumberFieldCheck::NumberFieldCheck(wxWindow* dialog) : m_dialog(dialog) {}

void NumberFieldCheck::watch(wxSpinCtrlDouble* field, const wxString& name)
{
    readTypedNumbers(field, RefusedTypedText::kept);
    m_fields.push_back({field, fieldName(name)});
}

void NumberFieldCheck::guardOkButton(wxWindow* ok)
{
    if (ok != nullptr)
        ok->Bind(wxEVT_LEFT_DOWN, &NumberFieldCheck::OnOkMouseDown, this);
}

wxSpinCtrlDouble* NumberFieldCheck::firstField() const
{
    return m_fields.empty() ? nullptr : m_fields.front().field;
}

void NumberFieldCheck::OnOkMouseDown(wxMouseEvent& event)
{
    if (firstRefusedField() == nullptr) {
        event.Skip();
        return;
    }
    // The press is kept from the button, so the field keeps the focus and its text.
    m_dialog->CallAfter([this] { acceptTypedNumbers(); });
}

const NumberFieldCheck::WatchedField* NumberFieldCheck::firstRefusedField() const
{
    for (const WatchedField& watched : m_fields)
        if (!typedNumberOf(watched.field))
            return &watched;
    return nullptr;
}

bool NumberFieldCheck::acceptTypedNumbers()
{
    const WatchedField* refused = firstRefusedField();
    if (refused == nullptr) {
        // The values are the numbers the fields show, whether or not a field has read its text
        // yet (it does so only when it loses the keyboard, which a window without the
        // desktop's focus never tells it).
        for (const WatchedField& watched : m_fields)
            if (const auto typed = typedNumberOf(watched.field); typed && *typed != watched.field->GetValue())
                watched.field->SetValue(*typed);
        return true;
    }
    wxSpinCtrlDouble* field = refused->field;
    const unsigned digits = field->GetDigits();
    const wxString message =
        wxString::Format(_("Please enter a number from %s to %s for \"%s\"."), boundText(field->GetMin(), digits),
                         boundText(field->GetMax(), digits), refused->name);
    showPagesOf(field);
    qbMessageBox(message, wxOK | wxICON_WARNING, captionOf(m_dialog), wxEmptyString, m_dialog);
    field->SetFocus();
    field->SetSelection(-1, -1);
    return false;
}
