#include "DownloadProgress.h"

qbProgressDialog* openDownloadProgress(const wxString&, const wxString&)
{
    return nullptr;
}

void closeDownloadProgress(qbProgressDialog*& dialog)
{
    dialog = nullptr;
}

void resumeDownloadProgress(qbProgressDialog*) {}
