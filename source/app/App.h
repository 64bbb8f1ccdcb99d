#pragma once
#include <wx/app.h>
#include <wx/string.h>

#include <memory>

class ModalFocusReturn;

// The application object ("My" marks a thin subclass of a toolkit class). Its start and end
// are the steps of AppStartup.h.
class MyApp : public wxApp {
public:
    MyApp();
    ~MyApp() override;
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    int OnExit() override;

    // Reads every option of the configuration file into its global (gAppConfig must be open),
    // holding values to their ranges; and writes them back, as the exit does.
    static void LoadAppConfig();
    static void SaveAppConfig();

private:
    std::unique_ptr<ModalFocusReturn> m_focusReturn;
};

wxDECLARE_APP(MyApp);
