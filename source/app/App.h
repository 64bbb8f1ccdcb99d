#pragma once
#include <wx/app.h>
#include <wx/string.h>

// The application object ("My" marks a thin subclass of a toolkit class).
class MyApp : public wxApp {
public:
    bool OnInit() override;

    // Reads every option of the configuration file into its global (gAppConfig must be open),
    // holding values to their ranges; and writes them back, as the exit does.
    static void LoadAppConfig();
    static void SaveAppConfig();

    // The first command-line argument, remembered as the file to open at start-up.
    wxString launchFile;
};

wxDECLARE_APP(MyApp);
