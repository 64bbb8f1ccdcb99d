#include "App.h"

#include "AppStartup.h"
#include "UserFolders.h"
#include "UtilsModalFocus.h"

#include <wx/log.h>

#include <cstdlib>

MyApp::MyApp() = default;
MyApp::~MyApp() = default;

namespace {

// Whether this process, not the user, switched GTK's OpenGL off for the toolkit's start.
bool gGlSwitchedOff = false;

}  // namespace

bool MyApp::Initialize(int& argc, wxChar** argv)
{
    // Everything is drawn with cairo. Left alone, GTK looks for OpenGL visuals when it opens the
    // display, which loads the GL driver (on a machine without a GPU, one with a whole compiler)
    // before the first paint: a quarter of the start's time, for nothing. A GDK_GL the user set
    // is kept.
    gGlSwitchedOff = std::getenv("GDK_GL") == nullptr && ::setenv("GDK_GL", "disable", 0) == 0;
    return wxApp::Initialize(argc, argv);
}

bool MyApp::OnInit()
{
    // GTK read the variable when it opened the display; the programs this one starts (the web
    // browser, a second window) keep their own choice.
    if (gGlSwitchedOff)
        ::unsetenv("GDK_GL");
    gGlSwitchedOff = false;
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
