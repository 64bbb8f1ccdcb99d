/*
 * Shows a download's progress and carries the user's Cancel into its wait loop; apart from the
 * opening call, the functions accept a null dialog, so a download without a window can make the
 * same calls.
 */
#include "DownloadProgress.h"

#include "DialogsProgress.h"

#include <wx/app.h>

qbProgressDialog* openDownloadProgress(const wxString& title, const wxString& message)
{
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    auto* dialog = new qbProgressDialog(title, message, 100, parent, 3);
    dialog->CentreOnParent(wxBOTH);
    dialog->Show();
    return dialog;
}

void closeDownloadProgress(qbProgressDialog*& dialog)
{
    if (dialog)
        dialog->Destroy();
    dialog = nullptr;
}

void resumeDownloadProgress(qbProgressDialog* dialog)
{
    if (dialog)
        dialog->cancelled = false;
}

void feedDownloadProgress(qbProgressDialog* dialog, std::optional<int> percent, bool& stopRequested)
{
    if (!dialog)
        return;
    if (percent)
        dialog->UpdateProgress(*percent, wxString());
    // Only ever raises the flag; resumeDownloadProgress clears the dialog's mark, not this one.
    if (dialog->cancelled)
        stopRequested = true;
}
