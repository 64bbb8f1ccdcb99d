#pragma once
// The web pages the Help and Icon menus lead to, and the download page of a newer release:
// fixed addresses of the program's own, all over HTTPS.
#include <wx/string.h>

// The address a web-page command opens: Help (6078), Suggest a Feature (6080), Find Icons
// (6047), Buy Icons (6048) and the download page (6086). Empty for any other command.
wxString webPageAddress(int commandId);
