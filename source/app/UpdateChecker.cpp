#include "UpdateChecker.h"

#include "DialogsProgress.h"
#include "DocumentSession.h"
#include "MainWindowChoices.h"
#include "Globals.h"
#include "HttpFetch.h"
#include "MainCommandIds.h"
#include "QbMessageBox.h"
#include "UpdateCheck.h"
#include "UtilsSettings.h"
#include "WebAddresses.h"

#include <wx/config.h>
#include <wx/datetime.h>
#include <wx/frame.h>
#include <wx/intl.h>

#include <cstdlib>

namespace {

// Marks the check as running for the handler's whole run, whatever way it ends; the check is
// no longer the automatic one after it.
class RunningCheck {
public:
    RunningCheck(bool& running, bool& automatic) : m_running(running), m_automatic(automatic) { m_running = true; }
    ~RunningCheck()
    {
        m_running = false;
        m_automatic = false;
    }
    RunningCheck(const RunningCheck&) = delete;
    RunningCheck& operator=(const RunningCheck&) = delete;

private:
    bool& m_running;
    bool& m_automatic;
};

}  // namespace

UpdateChecker::UpdateChecker(wxFrame& window, DocumentSession& session)
    : m_window(window), m_session(session),
      m_host(updateHostFrom(std::getenv(kUpdateHostVariable), webAddresses().updateHost))
{}

bool UpdateChecker::checksAutomatically() const
{
    return gUpdateAutoApplication && !m_host.empty();
}

void UpdateChecker::queueAutomaticCheck()
{
    m_automatic = true;
    m_window.GetEventHandler()->AddPendingEvent(wxCommandEvent(wxEVT_MENU, kCmdCheckForUpdates));
}

void UpdateChecker::queueWhatsNewAfterUpdate()
{
    m_whatsNewDue = true;
    m_window.GetEventHandler()->AddPendingEvent(wxCommandEvent(wxEVT_MENU, kCmdWhatsNew));
}

void UpdateChecker::check()
{
    // A second check chosen while the first waits for its reply is refused: the first one
    // answers.
    if (m_running)
        return;
    // Without an update server no request is made; only a check the user asked for says so.
    if (m_host.empty()) {
        if (!m_automatic)
            qbMessageBox(noUpdateAddressMessage(), wxOK | wxICON_INFORMATION, _("Check for Updates"));
        m_automatic = false;
        return;
    }
    bool found = false;
    {
        RunningCheck running(m_running, m_automatic);
        const bool automatic = m_automatic;
        CheckForUpdateProgressDialog* waitBox = showUpdateCheckWaitBox(m_canvas);
        // Before the request, so that a failed check counts as a check too.
        WriteDateTime(gAppConfig, kLastUpdateCheckKey, wxDateTime::Now());
        const Result<wxString> reply =
            fetchHttpText(m_host, kUpdateVersionPath, true, automatic ? AskedBy::program : AskedBy::user);
        waitBox->Close();
        // The window is closing: nothing more is shown.
        if (isApplicationClosing() || m_closeAfterCheck) {
            if (m_closeAfterCheck)
                m_window.Destroy();
            return;
        }
        const std::optional<PublishedVersion> version = reply ? readVersionReply(reply.value()) : std::nullopt;
        switch (updateCheckStep(version, automatic, gUpdateAutoApplication)) {
        case UpdateCheckStep::nothing:
            // A newer release found automatically while that option was switched off is not
            // offered, and one accepted earlier is not taken up again.
            if (version && isNewerRelease(*version))
                m_accepted = false;
            break;
        case UpdateCheckStep::connectionMessage:
            qbMessageBox(UpdateCheckFailureMessage(reply ? notAVersionReason() : reply.reason()), wxOK | wxICON_ERROR,
                         _("Update Check Failed"));
            break;
        case UpdateCheckStep::upToDate:
            qbMessageBox(upToDateMessage(gsFullAppName), wxOK | wxICON_INFORMATION, _("Check for Updates"));
            break;
        case UpdateCheckStep::askAutomatic:
            if (qbMessageBox(automaticUpdateQuestion(gsFullAppName, *version), wxYES_NO | wxICON_QUESTION,
                             _("New Version Available")) == wxYES)
                found = m_accepted = true;
            break;
        case UpdateCheckStep::askManual:
            found = m_accepted = qbMessageBox(manualUpdateQuestion(gsAppName, *version), wxYES_NO | wxICON_QUESTION,
                                              _("New Version Available")) == wxYES;
            break;
        }
    }
    // Only a newer release this check found and the user accepted leads to the download page.
    if (found)
        m_window.GetEventHandler()->AddPendingEvent(wxCommandEvent(wxEVT_MENU, kCmdUpdateNow));
}

bool UpdateChecker::deferClose()
{
    // The check's wait also deletes windows queued for destruction; the handler still runs on
    // the window when the wait ends.
    if (!m_running)
        return false;
    m_closeAfterCheck = true;
    m_window.Hide();
    return true;
}

void UpdateChecker::updateNow()
{
    if (!m_session.askToSave(DocumentEnd::quitting))
        return;
    if (m_accepted)
        m_pageDue = true;
}

void UpdateChecker::postWaitingPage()
{
    if (!m_pageDue)
        return;
    m_pageDue = false;
    m_window.GetEventHandler()->AddPendingEvent(wxCommandEvent(wxEVT_MENU, kCmdNewVersionAvailable));
}
