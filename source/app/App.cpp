#include "App.h"

#include "AppStartup.h"
#include "UserFolders.h"

#include <wx/log.h>

// The toolkit's log stays off for the whole run: failures reach the user through the program's
// own messages, and a second, technical window for the same failure would only confuse.
wxLogNull logNo;

bool MyApp::OnInit()
{
    StartApplication(qbResourcesFolder());
    // Only the first argument counts; no options are read.
    OpenMainWindow(argc > 1 ? wxString(argv[1]) : wxString());
    return true;
}

int MyApp::OnExit()
{
    EndApplication();
    return wxApp::OnExit();
}
