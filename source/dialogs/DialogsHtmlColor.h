#pragma once
// The small dialog in which the user types a colour as HTML text for the style bar. It takes
// any text: the caller checks what was typed and asks again with a new dialog when it refuses
// it.
#include "Dialogs.h"

class wxTextCtrl;

class HtmlColorDialog : public ParameterDialog {
public:
    // The text field starts with `text`, focused and wholly selected, so that typing replaces it.
    HtmlColorDialog(wxWindow* parent, const wxString& title, const wxString& text);

    wxTextCtrl* textField = nullptr;  // read by the caller after OK
};
