#include "WebPages.h"

#include "AppVersion.h"
#include "MainCommandIds.h"
#include "MainMenuTable.h"

wxString webPageAddress(int commandId)
{
    const wxString vendor = vendorWebUrl();
    switch (commandId) {
    case kCmdHelp: return vendor + "/trellisform/help/index.html";
    case kCmdSuggestFeature: return vendor + "/trellisform/suggest.html";
    case kCmdFindIcons: return wxString("https://") + kIconSearchDomain + "/";
    // The Icon menu names the shop's domain; its icons are there.
    case kCmdBuyIcons: return wxString("https://") + kMakerShopDomain + "/icons";
    case kCmdNewVersionAvailable: return vendor + "/trellisform/download/linux.html";
    default: return wxString();
    }
}
