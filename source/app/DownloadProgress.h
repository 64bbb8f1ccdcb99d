#pragma once
// The progress window of a download: shown while a titled download runs, fed at each poll of
// its wait loop, and deleted when it ends.
#include <wx/string.h>

#include <optional>

class qbProgressDialog;

// The window for a download with this title and message, shown; null while there is none.
qbProgressDialog* openDownloadProgress(const wxString& title, const wxString& message);
// Destroys the window (if any) and nulls the pointer.
void closeDownloadProgress(qbProgressDialog*& dialog);
// The user chose to go on after pressing Cancel: the window's cancelled mark is cleared.
void resumeDownloadProgress(qbProgressDialog* dialog);
// One step of the wait loop: the bar takes the percentage when there is one, and the window's
// Cancel becomes the download's stop request.
void feedDownloadProgress(qbProgressDialog* dialog, std::optional<int> percent, bool& stopRequested);
