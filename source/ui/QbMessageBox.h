#pragma once
// How the program tells or asks the user something. Callers use qbMessageBox as they would
// use the toolkit's wxMessageBox (same style flags, same answer codes); when they want the
// user to be able to silence a message, they pass a flag that the program's own dialog fills
// from its check box.
// The qb prefix is the vendor's (Quorbel's) mark on the program's own names.
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/string.h>

class wxCheckBox;
class wxKeyEvent;
class wxStdDialogButtonSizer;
class wxWindow;

// Style bit of the own dialog: show the check box "&Don't show this message again".
constexpr int qbMB_DONT_SHOW_AGAIN = 0x100000;
// Style bit of the own dialog: the success icon (used when no warning, error or question bit
// is set).
constexpr int qbMB_ICON_SUCCESS = 0x200000;

// Shows the program's own dialog modally, centred on its parent, and returns wxYES, wxOK, wxNO or
// wxCANCEL. Every notice and question goes through here, so that all of them look alike and
// answer the same keys. `caption` is the heading above the message (a word naming the kind of
// message when empty); `title` is the window title, the caption when empty and the full
// application name when both are. With `dontShowAgain` the check box's state (false when the
// style asks for none) is stored through the pointer afterwards.
int qbMessageBox(const wxString& message, int style = wxOK | wxCENTRE, const wxString& caption = wxEmptyString,
                 const wxString& title = wxEmptyString, wxWindow* parent = nullptr, bool* dontShowAgain = nullptr);

// The program's own message dialog: icon, heading, message, the optional check box and the
// buttons that the style's wxOK, wxYES, wxNO, wxCANCEL and wxCLOSE bits ask for, in the
// desktop's order of dialog buttons and with the toolkit's standard labels and their mnemonics
// (Alt+Y, Alt+N). Each button reads the check box and ends the dialog with its answer code; Y
// and N alone answer Yes and No too when those buttons are there.
class qbMessageBoxDialog : public wxDialog {
public:
    qbMessageBoxDialog(const wxString& message, const wxString& title, const wxString& caption, int style,
                       wxWindow* parent);

    // The check box, null when the style did not ask for one.
    wxCheckBox* getCheckBox() const { return m_checkBox; }
    // The check box's state as read when the dialog was answered.
    bool isDontShowAgainChecked() const { return m_dontShowAgain; }
    const wxString& message() const { return m_message; }
    // The heading shown: the caption, or the word for the kind of message when it is empty.
    const wxString& caption() const { return m_caption; }
    int style() const { return m_style; }

private:
    void addButton(int id, bool focus, bool escape, bool enter);
    // Reads the check box and ends the dialog (or hides it when it was not shown modally).
    void answer(int code);
    void OnChar(wxKeyEvent& event);

    wxCheckBox* m_checkBox = nullptr;
    wxString m_message;
    wxString m_caption;
    int m_style = 0;
    bool m_dontShowAgain = false;
    wxStdDialogButtonSizer* m_buttons = nullptr;
    int m_buttonCount = 0;
};
