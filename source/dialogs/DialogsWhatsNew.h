#pragma once
// The What's New window: the release notes in a web view, reduced to the interface language's
// section and adapted to the dark interface.
#include <wx/dialog.h>

class wxWebView;
class wxStaticText;

// The qb prefix is the vendor's (Quorbel's) mark on the program's own windows.
class qbWhatsNewDialog : public wxDialog {
public:
    // `pagePath` is the release-notes file, `baseFolder` the folder relative references of the
    // page resolve against (the user data folder) and `localeName` the interface locale's
    // canonical name ("fr_FR"; empty for English). A page that cannot be read leaves the view
    // blank, without a message.
    qbWhatsNewDialog(wxWindow* parent, const wxString& pagePath, const wxString& baseFolder,
                     const wxString& localeName);

    wxWebView* webView = nullptr;
    wxStaticText* heading = nullptr;
};

// The release notes' file in the resources folder.
wxString whatsNewPagePath(const wxString& resourcesFolder);

// Help > What's New: the window over `parent`, centred on it and run modally once. The caller
// clears its "show after an update" flag afterwards.
void showWhatsNew(wxWindow* parent, const wxString& pagePath, const wxString& baseFolder, const wxString& localeName);
