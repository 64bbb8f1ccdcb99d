// The Preferences command of the program in a process of its own, for the test that runs it
// under a session bus with a keyring of its own (the bus connection of a process cannot be
// moved to another bus once made). It opens the configuration, runs the sheet as Edit >
// Preferences does, ticks the proxy box, types the password given in $PROBE_PASSWORD into
// the password field with the display's keyboard, accepts with Return and closes the
// configuration. It prints what happened, never the password.
#include "App.h"
#include "AppConfig.h"
#include "Globals.h"
#include "PreferencesRunner.h"
#include "UtilsLanguages.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>

namespace {

PreferencesPropertySheet* openSheet()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* sheet = dynamic_cast<PreferencesPropertySheet*>(window); sheet != nullptr && sheet->IsModal())
            return sheet;
    return nullptr;
}

void pause(int ms)
{
    for (int waited = 0; waited < ms; waited += 10) {
        wxYield();
        wxMilliSleep(10);
    }
}

}  // namespace

class ProbeApp : public wxApp {
public:
    bool OnInit() override
    {
        CallAfter(&ProbeApp::run);
        return true;
    }

private:
    void run()
    {
        const char* password = std::getenv("PROBE_PASSWORD");
        OpenAppConfig();
        MyApp::LoadAppConfig();
        wxTimer driver;
        bool driven = false;
        driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            PreferencesPropertySheet* sheet = openSheet();
            if (driven || sheet == nullptr || !sheet->IsShownOnScreen())
                return;
            driven = true;
            driver.Stop();
            pause(200);
            sheet->GetBookCtrl()->SetSelection(4);
            sheet->m_checkProxy->SetValue(true);
            wxCommandEvent tick(wxEVT_CHECKBOX, sheet->m_checkProxy->GetId());
            tick.SetInt(1);
            sheet->m_checkProxy->GetEventHandler()->ProcessEvent(tick);
            // Without a window manager the keyboard follows the pointer.
            wxUIActionSimulator input;
            input.MouseMove(sheet->GetScreenPosition() + wxPoint(5, 5));
            pause(100);
            sheet->m_textPassword->SetFocus();
            sheet->m_textPassword->SelectAll();
            pause(100);
            input.Text(password != nullptr ? password : "");
            pause(200);
            std::printf("typed=%d\n", sheet->m_textPassword->GetValue() == wxString::FromUTF8(password) ? 1 : 0);
            input.Char(WXK_RETURN);
            pause(200);
        });
        driver.Start(50);
        PreferencesSetup setup;
        GetInstalledLanguages(setup.languages.names, setup.languages.ids);
        setup.keepProxyPassword = KeepProxyPassword;
        const bool accepted = runPreferences(nullptr, setup);
        driver.Stop();
        std::printf("accepted=%d\n", accepted ? 1 : 0);
        std::printf("written=%d\n", CloseAppConfig() ? 1 : 0);
        std::fflush(stdout);
        ExitMainLoop();
    }
};

int main(int argc, char** argv)
{
    // Not wxIMPLEMENT_APP: the program's headers already name MyApp as the application.
    wxApp::SetInstance(new ProbeApp);
    return wxEntry(argc, argv);
}
