#pragma once
// The check of the texts typed into a dialog's number fields before the dialog is confirmed,
// shared by every dialog with such fields. The toolkit's spin control rewrites its text only
// when it loses the focus (an emptied field becomes its lower bound, 700 in 10..600 becomes
// 600), so the dialog reads the text while the field still holds it: one that is empty, not
// a number or out of range is named in a message and the dialog stays open with that field
// focused, its whole text selected. A watched field keeps such a text when it loses the
// keyboard instead of rewriting it (see readTypedNumbers).
#include <wx/string.h>

#include <optional>
#include <vector>

class wxMouseEvent;
class wxSpinCtrlDouble;
class wxWindow;

// The number the field's text holds when the field takes it as typed (one number within its
// range, see checkTypedNumber); nothing otherwise. The text is what the user sees, even
// before the field has read it into its value.
std::optional<double> typedNumberOf(const wxSpinCtrlDouble* field);

// Brings forward the page that holds `window` in every book control above it, so that a
// field on a page not shown is seen.
void showPagesOf(wxWindow* window);

class NumberFieldCheck {
public:
    // `dialog` owns the fields and the OK button and gives the messages their caption.
    explicit NumberFieldCheck(wxWindow* dialog);

    // The field's typed text is checked before OK; messages name it `name` (a caption; its
    // mnemonic and trailing colon are dropped).
    void watch(wxSpinCtrlDouble* field, const wxString& name);
    // A press of `ok` is kept from the button while a field is refused, and the message comes
    // once the press is over: the field's own rewrite of its text comes with the loss of the
    // focus, after the press and before the click.
    void guardOkButton(wxWindow* ok);

    // True when every watched field holds a number it takes as typed, each field's value then
    // set to the number its text shows; otherwise tells about the first refused field, hands
    // it the focus and returns false.
    bool acceptTypedNumbers();

    // The first watched field, or null.
    wxSpinCtrlDouble* firstField() const;

private:
    struct WatchedField {
        wxSpinCtrlDouble* field;
        wxString name;
    };
    const WatchedField* firstRefusedField() const;
    void OnOkMouseDown(wxMouseEvent& event);

    wxWindow* m_dialog;
    std::vector<WatchedField> m_fields;
};
