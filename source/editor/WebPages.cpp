/*
 * Maps a menu command to the address it opens, either a fixed path below the vendor's site or an
 * address of its own from webAddresses(). Addresses are looked up on each call, not kept here.
 */
#include "WebPages.h"

#include "AppVersion.h"
#include "MainCommandIds.h"
#include "WebAddresses.h"

namespace {

// A page of the vendor's site; none when the build names no site.
wxString vendorPage(const char* path)
{
    const wxString vendor = vendorWebUrl();
    // Without this test a build with no site would return a bare path.
    return vendor.empty() ? wxString() : vendor + path;
}

}  // namespace

wxString webPageAddress(int commandId)
{
    switch (commandId) {
    case kCmdHelp: return vendorPage("/trellisform/help/index.html");
    case kCmdSuggestFeature: return vendorPage("/trellisform/suggest.html");
    case kCmdFindIcons: return httpsAddress(webAddresses().iconSearch);
    case kCmdBuyIcons: return httpsAddress(webAddresses().shop);
    case kCmdNewVersionAvailable: return vendorPage("/trellisform/download/linux.html");
    default: return wxString();
    }
}
