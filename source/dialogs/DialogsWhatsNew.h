#pragma once
// The What's New window: the release notes in a web view, reduced to the interface language's
// section and adapted to the dark interface. Where the web view cannot be loaded, the window
// says why and offers the notes in the desktop's web browser instead.
#include <wx/dialog.h>

class wxButton;
class wxStaticText;

// The qb prefix is the vendor's (Quorbel's) mark on the program's own windows.
class qbWhatsNewDialog : public wxDialog {
public:
    // `pagePath` is the release-notes file, `baseFolder` the folder relative references of the
    // page resolve against (the user data folder) and `localeName` the interface locale's
    // canonical name ("fr_FR"; empty for English). A page that cannot be read leaves the view
    // blank, without a message. The web view comes from the module in `moduleFolder` (the
    // program's folder).
    qbWhatsNewDialog(wxWindow* parent, const wxString& pagePath, const wxString& baseFolder, const wxString& localeName,
                     const wxString& moduleFolder);

    // The web view (a wxWebView); null when it could not be loaded. Until the page has loaded,
    // `loading` stands in its place; where there is no view, or the page fails to load or to
    // be drawn, the message with its reason and the button that opens the notes in the web
    // browser do (both hidden while the view serves).
    wxWindow* pageView = nullptr;
    wxStaticText* loading = nullptr;
    wxStaticText* unavailable = nullptr;
    wxButton* openInBrowser = nullptr;
    wxStaticText* heading = nullptr;

private:
    void showPage();
    void showUnavailable(const wxString& reason);
};

// The release notes' file in the resources folder.
wxString whatsNewPagePath(const wxString& resourcesFolder);

// Help > What's New: the window over `parent`, centred on it and run modally once. The caller
// clears its "show after an update" flag afterwards.
void showWhatsNew(wxWindow* parent, const wxString& pagePath, const wxString& baseFolder, const wxString& localeName,
                  const wxString& moduleFolder);
