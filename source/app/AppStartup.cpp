#include "AppStartup.h"

#include "App.h"
#include "AppConfig.h"
#include "AppLanguage.h"
#include "Globals.h"
#include "MainFrame.h"
#include "RecentFiles.h"
#include "SvgDocument.h"
#include "UtilsWorkArea.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <clocale>

wxSize screenSize()
{
    return wxSize(wxSystemSettings::GetMetric(wxSYS_SCREEN_X), wxSystemSettings::GetMetric(wxSYS_SCREEN_Y));
}

void StartApplication(const wxString& resourcesFolder)
{
    if (wxTheApp != nullptr) {
        wxTheApp->SetAppName(gsAppName);
        wxTheApp->SetVendorName(gsVendorName);
    }
    // Once per process: a second start in the same process (the tests') finds them in place.
    static bool imageHandlersAdded = false;
    if (!imageHandlersAdded)
        wxInitAllImageHandlers();
    imageHandlersAdded = true;
    OpenAppConfig();
    MyApp::LoadAppConfig();
    ChooseInterfaceLanguage(resourcesFolder);
    ChooseInterfaceAppearance();
    std::setlocale(LC_NUMERIC, "C");
}

MainFrame* OpenMainWindow(const wxString& launchFile)
{
    // Taken from the folder the program was started in, which later runs do not share.
    auto* frame = new MainFrame(gsFullAppName, absoluteFilePath(launchFile, wxGetCwd()));
    takeInFrameBeforeShowing(*frame);
    frame->Show();
    frame->Raise();
    frame->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, kCmdPreliminaryTasks));
    return frame;
}

void EndApplication()
{
    ReleaseInterfaceLanguage();
    MyApp::SaveAppConfig();
    CloseAppConfig();
}
