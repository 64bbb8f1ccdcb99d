#pragma once
// The update check of the main window: Help > Check For Updates and the check at start-up, the
// download question, the download page the user agreed to (opened from the window's timer once
// the save question is past), the What's New window due after an update, and a close that has
// to wait for a running check.
#include <wx/string.h>

class DocumentSession;
class wxFrame;
class wxWindow;

class UpdateChecker {
public:
    // The update server is the one the environment names for this run (kUpdateHostVariable),
    // else the build's; none when both are empty, and then no check is made.
    // `window`: the main window, which the check's commands go to and which a close waiting
    // for the check hides and destroys; `session` asks before the download page whether the
    // open document may be discarded.
    UpdateChecker(wxFrame& window, DocumentSession& session);
    // The canvas, once it stands: the check's wait box stands over it.
    void attachCanvas(wxWindow& canvas) { m_canvas = &canvas; }

    // Whether the tasks after start-up may check on their own: the option is on and there is a
    // server to ask.
    bool checksAutomatically() const;
    // From the tasks after start-up: the check, marked as the program's own, or the What's New
    // window, marked as due after an update; each queued as its menu command.
    void queueAutomaticCheck();
    void queueWhatsNewAfterUpdate();
    // Help > What's New was shown.
    void whatsNewShown() { m_whatsNewDue = false; }

    // Help > Check For Updates: fetches the version file, then says what it found or asks to
    // download a newer release. A check chosen while one waits for its reply is refused.
    void check();
    // After the user agreed to download: once the save question allows it, the download page
    // is due.
    void updateNow();
    // From the timer: the download page that is due, as its menu command.
    void postWaitingPage();
    // A close that goes ahead while the check waits: the window hides, and goes only once the
    // check's handler has returned. True when the close was deferred so.
    bool deferClose();

private:
    wxFrame& m_window;
    DocumentSession& m_session;
    wxWindow* m_canvas = nullptr;  // child window of m_window, from attachCanvas on
    wxString m_host;               // host or host:port; empty: no server
    // The running check was started automatically at start-up; cleared when the check ends.
    bool m_automatic = false;
    // The user agreed to download the newer release during this run.
    bool m_accepted = false;
    // The download page is due; the next timer tick opens it.
    bool m_pageDue = false;
    // The What's New window is due because an update was just installed.
    bool m_whatsNewDue = false;
    bool m_running = false;
    bool m_closeAfterCheck = false;

    friend struct MainWindowProbe;
};
