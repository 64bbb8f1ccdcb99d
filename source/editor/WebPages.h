#pragma once
// The web pages the Help and Icon menus lead to, and the download page of a newer release:
// the addresses the build names (WebAddresses), all over HTTPS.
#include <wx/string.h>

// The address a web-page command opens: Help (6078), Suggest a Feature (6080), Find Icons
// (6047), Buy Icons (6048) and the download page (6086). Empty for any other command, and
// for a page whose address the build does not name.
wxString webPageAddress(int commandId);
