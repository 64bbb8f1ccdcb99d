/*
 * Builds the dialog on the stack and blocks in ShowModal; its children and sizer are destroyed
 * with it.
 */
#include "UtilsLogWindow.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

const char* const kLogWindowTitle = "Application Logs";

void ShowLogs(const wxString& text, wxWindow* parent)
{
    wxDialog dialog(parent, wxID_ANY, kLogWindowTitle, wxDefaultPosition, wxSize(700, 400));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* view = new wxTextCtrl(&dialog, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL);
    // Proportion 1 gives the text all spare height when the dialog grows; the button row's 0
    // doesn't.
    sizer->Add(view, 1, wxEXPAND | wxALL, 10);
    sizer->Add(dialog.CreateStdDialogButtonSizer(wxOK), 0, wxALIGN_CENTER | wxBOTTOM, 10);
    dialog.SetSizerAndFit(sizer);
    dialog.ShowModal();
}
