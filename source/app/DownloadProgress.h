#pragma once
// The progress window of a download. The window itself comes with the program's waiting and
// progress windows; until then a download shows none and these calls do nothing.
#include <wx/string.h>

class qbProgressDialog;

// The window for a download with this title and message, shown; null while there is none.
qbProgressDialog* openDownloadProgress(const wxString& title, const wxString& message);
// Destroys the window (if any) and nulls the pointer.
void closeDownloadProgress(qbProgressDialog*& dialog);
// The user chose to go on after pressing Cancel: the window's cancelled mark is cleared.
void resumeDownloadProgress(qbProgressDialog* dialog);
