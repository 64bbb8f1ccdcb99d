#pragma once
// The About box: the logo, the product line, the version and a link to the vendor's web site
// (none when the build names no site), with one OK button. Return, Escape and OK close it.
#include <wx/dialog.h>

#include <functional>

class wxHyperlinkCtrl;
class wxStaticText;

// The qb prefix is the vendor's (Quorbel's) mark on the program's own windows.
class qbAboutDialog : public wxDialog {
public:
    explicit qbAboutDialog(wxWindow* parent);

    wxStaticText* productLine = nullptr;
    wxStaticText* versionLine = nullptr;
    wxHyperlinkCtrl* webLink = nullptr;

    // Opens an address in the default browser; tests replace it so that nothing leaves the
    // machine. The link only ever passes the program's own vendor address.
    static std::function<void(const wxString&)> browserLauncher;

private:
    void OnLink(class wxHyperlinkEvent& event);
};

// Help > About: the box over `parent`, centred on it and run modally once.
void showAboutBox(wxWindow* parent);
