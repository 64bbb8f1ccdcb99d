/*
 * Lays out a captioned text field above a row with OK and Cancel, with the field passed to
 * finishLayout; the typed text is not checked here.
 */
#include "DialogsHtmlColor.h"

#include "UtilsInterface.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

HtmlColorDialog::HtmlColorDialog(wxWindow* parent, const wxString& title, const wxString& text)
    : ParameterDialog(parent, title)
{
    auto* valueRow = new wxBoxSizer(wxHORIZONTAL);
    valueRow->AddSpacer(ScreenScale(10));
    valueRow->Add(makeCaption(wxTRANSLATE("HTML Color:"), 100), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    // Style 0: Return is not the field's own; it reaches the dialog's key hook.
    textField = new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0);
    sizeField(textField, 100);
    valueRow->Add(textField, 0, wxALIGN_CENTER_VERTICAL, 0);
    valueRow->AddSpacer(ScreenScale(30));

    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    // Takes up the row's spare width and so pushes the buttons to the right. It depends on the row
    // being added with wxEXPAND below.
    buttonRow->AddStretchSpacer(1);
    addOkCancel(buttonRow, 5);

    topSizer()->Add(valueRow, 0, wxALL, 5);
    topSizer()->AddSpacer(ScreenScale(10));
    topSizer()->Add(buttonRow, 0, wxEXPAND | wxALL, ScreenScale(5));
    finishLayout(textField);
}
