#pragma once
// The two small modeless windows shown while the program waits for the network: the update
// check's wait box and a download's progress window. Neither has a close box.
#include <wx/dialog.h>

class qbProgressBar;
class wxAnimatedBitmapCtrl;
class wxBoxSizer;
class wxButton;
class wxStaticText;

// The wait box of the update check. A close request from the program hides it and then
// destroys it: each check makes a new one, so hidden boxes would otherwise pile up.
class CheckForUpdateProgressDialog : public wxDialog {
public:
    explicit CheckForUpdateProgressDialog(wxWindow* parent);

    wxStaticText* messageText = nullptr;
    wxAnimatedBitmapCtrl* animation = nullptr;
    wxBoxSizer* sizer = nullptr;

private:
    void OnWinClose(wxCloseEvent& event);
};

// A download's progress window: a bar and a Cancel button. Cancel and Escape only set
// `cancelled` (the download decides what follows); close requests are ignored, and the window
// goes only when its owner deletes it.
// The qb prefix is the vendor's (Quorbel's) mark on the program's own windows.
class qbProgressDialog : public wxDialog {
public:
    qbProgressDialog(const wxString& title, const wxString& message, int range, wxWindow* parent, int style);

    // The bar takes the value (held within 0 and the range); a non-empty text replaces the
    // message.
    void UpdateProgress(int value, const wxString& text);

    qbProgressBar* progressBar = nullptr;
    wxString message;
    int range = 0;
    int style = 0;
    wxStaticText* messageText = nullptr;
    wxAnimatedBitmapCtrl* animation = nullptr;
    wxButton* buttonCancel = nullptr;
    wxBoxSizer* sizer = nullptr;
    bool cancelled = false;

private:
    void OnCancel(wxCommandEvent& event);
    void OnWinClose(wxCloseEvent& event);
};

// Help > Check For Updates: the wait box over `parent`, centred and shown without a modal
// loop. The caller sends it Close() when the check has ended.
CheckForUpdateProgressDialog* showUpdateCheckWaitBox(wxWindow* parent);
