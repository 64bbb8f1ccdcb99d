/*
 * Connects help, update and web-link commands to the update checker, two windows and the default
 * browser. Web links share one function, which looks up the address by command id and reports a
 * missing address or a failed opening in a message box.
 */
#include "HelpCommands.h"

#include "ActionHandlers.h"
#include "DialogsAbout.h"
#include "DialogsWhatsNew.h"
#include "Globals.h"
#include "MainCommandIds.h"
#include "QbMessageBox.h"
#include "UpdateChecker.h"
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
                     _("Web Page Unavailable"));
        return;
    }
    // Reached only with a non-empty address, so the error text has something to show.
    if (!qbOpenWebPage(url))
        qbMessageBox(wxString::Format(_("The web page could not be opened in the web browser:\n%s"), url),
                     wxOK | wxICON_ERROR, _("Web Page Not Opened"));
}

}  // namespace

void HelpCommands::bind(ActionHandlers& handlers)
{
    handlers.on(kCmdCheckForUpdates, [this] { m_updates.check(); });
    handlers.on(kCmdUpdateNow, [this] { m_updates.updateNow(); });
    handlers.on(kCmdAbout, [this] { showAboutBox(&m_parent); });
    handlers.on(kCmdWhatsNew, [this] { openWhatsNew(); });
    // One handler serves five commands; the id of the action picks the page.
    handlers.on({kCmdNewVersionAvailable, kCmdHelp, kCmdSuggestFeature, kCmdFindIcons, kCmdBuyIcons},
                [](const Action& action, wxCommandEvent&) { openCommandPage(action.id); });
}

void HelpCommands::openWhatsNew()
{
    const wxString programFolder = qbResourcesFolder();
    // Without a locale object the language name passed is empty.
    showWhatsNew(&m_parent, whatsNewPagePath(programFolder), qbUserDataFolder() + "/",
                 gLocale != nullptr ? gLocale->GetCanonicalName() : wxString(), programFolder);
    // Told after showWhatsNew returns, not before.
    m_updates.whatsNewShown();
}
