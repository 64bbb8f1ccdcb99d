/*
 * Holds the build's addresses in one shared, changeable object and derives full addresses and
 * hosts from bare ones.
 */
#include "WebAddresses.h"

// The build's values arrive as these macros (empty when the build names no address).
#ifndef TRELLISFORM_WEB_ADDRESS
#define TRELLISFORM_WEB_ADDRESS ""
#endif
#ifndef TRELLISFORM_ICON_SEARCH_ADDRESS
#define TRELLISFORM_ICON_SEARCH_ADDRESS ""
#endif
#ifndef TRELLISFORM_SHOP_ADDRESS
#define TRELLISFORM_SHOP_ADDRESS ""
#endif
#ifndef TRELLISFORM_UPDATE_HOST
#define TRELLISFORM_UPDATE_HOST ""
#endif

WebAddresses& webAddresses()
{
    // Initialised on the first call; the values are matched by position, so their order must
    // follow the fields of WebAddresses.
    static WebAddresses addresses{TRELLISFORM_WEB_ADDRESS, TRELLISFORM_ICON_SEARCH_ADDRESS, TRELLISFORM_SHOP_ADDRESS,
                                  TRELLISFORM_UPDATE_HOST};
    return addresses;
}

wxString httpsAddress(const wxString& address)
{
    return address.empty() ? wxString() : "https://" + address;
}

wxString addressHost(const wxString& address)
{
    // BeforeFirst returns the whole text when there is no slash.
    return address.BeforeFirst('/');
}
