// The Help menu and the Icon menu's web links: the update check with its download question,
// the download page it leads to, the About and What's New windows, and the web pages opened in
// the default browser.
#include "MainFrame.h"

#include "DialogsAbout.h"
#include "DialogsProgress.h"
#include "DialogsWhatsNew.h"
#include "Globals.h"
#include "HttpFetch.h"
#include "MainCommandIds.h"
#include "QbMessageBox.h"
#include "SvgCanvas.h"
#include "UpdateCheck.h"
#include "UpdateCheckGlobals.h"
#include "UserFolders.h"
#include "UtilsSettings.h"
#include "UtilsWebPages.h"
#include "WebPages.h"
#include "WebRequestGlobals.h"

#include <wx/config.h>
#include <wx/datetime.h>
#include <wx/intl.h>

bool gIsInAutoUpdate = false;
bool gbUpdateTrellisform = false;
bool bNewTrellisform = false;
bool gDisplayWhatsNewUpdate = false;
wxString gsUpdateHost;

namespace {

// Opens the command's page; a page that cannot be opened is said, with its address, so that
// the user can open it by hand.
void openCommandPage(int commandId)
{
    const wxString url = webPageAddress(commandId);
    if (url.empty()) {
        qbMessageBox(_("This build of the program has no address for this web page."), wxOK | wxICON_INFORMATION,
                     wxEmptyString);
        return;
    }
    if (!qbOpenWebPage(url))
        qbMessageBox(wxString::Format(_("The web page could not be opened in the web browser:\n%s"), url),
                     wxOK | wxICON_ERROR, wxEmptyString);
}

// Marks the update check as running for the handler's whole run, whatever way it ends.
class RunningCheck {
public:
    explicit RunningCheck(bool& running) : m_running(running) { m_running = true; }
    ~RunningCheck()
    {
        m_running = false;
        gIsInAutoUpdate = false;
    }
    RunningCheck(const RunningCheck&) = delete;
    RunningCheck& operator=(const RunningCheck&) = delete;

private:
    bool& m_running;
};

}  // namespace

void MainFrame::OnCheckForUpdates(wxCommandEvent&)
{
    // A second check chosen while the first waits for its reply is refused: the first one
    // answers.
    if (m_updateCheckRunning)
        return;
    // Without an update server no request is made; only a check the user asked for says so.
    if (gsUpdateHost.empty()) {
        if (!gIsInAutoUpdate)
            qbMessageBox(noUpdateAddressMessage(), wxOK | wxICON_INFORMATION, wxEmptyString);
        gIsInAutoUpdate = false;
        return;
    }
    bool found = false;
    {
        RunningCheck running(m_updateCheckRunning);
        const bool automatic = gIsInAutoUpdate;
        CheckForUpdateProgressDialog* waitBox = showUpdateCheckWaitBox(m_svgCanvas);
        // Before the request, so that a failed check counts as a check too.
        WriteDateTime(gAppConfig, kLastUpdateCheckKey, wxDateTime::Now());
        const Result<wxString> reply =
            fetchHttpText(gsUpdateHost, kUpdateVersionPath, true, automatic ? AskedBy::program : AskedBy::user);
        waitBox->Close();
        // The window is closing: nothing more is shown.
        if (gbApplicationClosing || m_closeAfterUpdateCheck) {
            if (m_closeAfterUpdateCheck)
                Destroy();
            return;
        }
        const std::optional<PublishedVersion> version = reply ? readVersionReply(reply.value()) : std::nullopt;
        switch (updateCheckStep(version, automatic, gUpdateAutoApplication)) {
        case UpdateCheckStep::nothing:
            // A newer release found automatically while that option was switched off is not
            // offered, and one accepted earlier is not taken up again.
            if (version && isNewerRelease(*version))
                gbUpdateTrellisform = false;
            break;
        case UpdateCheckStep::connectionMessage:
            qbMessageBox(UpdateCheckFailureMessage(reply ? notAVersionReason() : reply.reason()), wxOK | wxICON_ERROR,
                         wxEmptyString);
            break;
        case UpdateCheckStep::upToDate:
            qbMessageBox(upToDateMessage(gsFullAppName), wxOK | wxICON_INFORMATION, wxEmptyString);
            break;
        case UpdateCheckStep::askAutomatic:
            if (qbMessageBox(automaticUpdateQuestion(gsFullAppName, *version), wxYES_NO | wxICON_QUESTION,
                             wxEmptyString) == wxYES)
                found = gbUpdateTrellisform = true;
            break;
        case UpdateCheckStep::askManual:
            found = gbUpdateTrellisform = qbMessageBox(manualUpdateQuestion(gsAppName, *version),
                                                       wxYES_NO | wxICON_QUESTION, _("New Version Available")) == wxYES;
            break;
        }
    }
    // Only a newer release this check found and the user accepted leads to the download page.
    if (found)
        GetEventHandler()->AddPendingEvent(wxCommandEvent(wxEVT_MENU, kCmdUpdateNow));
}

bool MainFrame::deferCloseDuringUpdateCheck()
{
    // The check's wait also deletes windows queued for destruction; the handler still runs on
    // this window when the wait ends.
    if (!m_updateCheckRunning)
        return false;
    m_closeAfterUpdateCheck = true;
    Hide();
    return true;
}

void MainFrame::OnUpdateNow(wxCommandEvent&)
{
    if (!AskToSave(DocumentEnd::quitting))
        return;
    if (gbUpdateTrellisform)
        bNewTrellisform = true;
}

void MainFrame::postWaitingUpdatePage()
{
    if (!bNewTrellisform)
        return;
    bNewTrellisform = false;
    GetEventHandler()->AddPendingEvent(wxCommandEvent(wxEVT_MENU, kCmdNewVersionAvailable));
}

void MainFrame::OnNewVersionAvailable(wxCommandEvent&)
{
    openCommandPage(kCmdNewVersionAvailable);
}

void MainFrame::OnAbout(wxCommandEvent&)
{
    showAboutBox(m_svgCanvas);
}

void MainFrame::OnWhatsNew(wxCommandEvent&)
{
    const wxString programFolder = qbResourcesFolder();
    showWhatsNew(m_svgCanvas, whatsNewPagePath(programFolder), gsAppRoamingDataDir,
                 gLocale != nullptr ? gLocale->GetCanonicalName() : wxString(), programFolder);
    gDisplayWhatsNewUpdate = false;
}

void MainFrame::OnHelp(wxCommandEvent&)
{
    openCommandPage(kCmdHelp);
}

void MainFrame::OnSuggestFeature(wxCommandEvent&)
{
    openCommandPage(kCmdSuggestFeature);
}

void MainFrame::OnIconFindSvgIcons(wxCommandEvent&)
{
    openCommandPage(kCmdFindIcons);
}

void MainFrame::OnIconBuyIcons(wxCommandEvent&)
{
    openCommandPage(kCmdBuyIcons);
}
