#include "App.h"

#include "AppStartup.h"
#include "UserFolders.h"
#include "UtilsModalFocus.h"

#include <wx/log.h>

MyApp::MyApp() = default;
MyApp::~MyApp() = default;

bool MyApp::OnInit()
{
    // What the toolkit and the layers below log (a failed web request, warnings of the path
    // parser, a file the import door refused) goes to standard error as it happens: the user is
    // told of a failure by the program's own messages, and a second, technical window for the
    // same failure would only confuse, but the details stay where a report can find them.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    m_focusReturn = std::make_unique<ModalFocusReturn>();
    StartApplication(qbResourcesFolder());
    // Only the first argument counts; no options are read.
    OpenMainWindow(argc > 1 ? wxString(argv[1]) : wxString());
    return true;
}

int MyApp::OnExit()
{
    EndApplication();
    m_focusReturn.reset();
    return wxApp::OnExit();
}
