// The Help menu and the Icon menu's web links: the update check (UpdateChecker) and the
// download page it leads to, the About and What's New windows, and the web pages opened in the
// default browser.
#include "MainFrame.h"

#include "DialogsAbout.h"
#include "DialogsWhatsNew.h"
#include "Globals.h"
#include "MainCommandIds.h"
#include "QbMessageBox.h"
#include "SvgCanvas.h"
#include "UserFolders.h"
#include "UtilsWebPages.h"
#include "WebPages.h"

#include <wx/intl.h>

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

}  // namespace

void MainFrame::OnCheckForUpdates(wxCommandEvent&)
{
    m_updateChecker.check();
}

void MainFrame::OnUpdateNow(wxCommandEvent&)
{
    m_updateChecker.updateNow();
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
    showWhatsNew(m_svgCanvas, whatsNewPagePath(programFolder), qbUserDataFolder() + "/",
                 gLocale != nullptr ? gLocale->GetCanonicalName() : wxString(), programFolder);
    m_updateChecker.whatsNewShown();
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
