#pragma once
// Opening a web page in the user's default browser, through one door that tests replace with
// a recorder so that nothing leaves the machine.
#include <wx/string.h>

#include <functional>

// Opens `url` with the desktop's default browser; false when no browser could be started.
using WebPageOpener = std::function<bool(const wxString& url)>;
// The opener in use; the desktop's by default.
WebPageOpener& webPageOpener();

// The page through the opener in use; false when it could not be opened.
bool qbOpenWebPage(const wxString& url);
