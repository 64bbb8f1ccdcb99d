/*
 * Formats the release number and builds the vendor's link from the configured address.
 */
#include "AppVersion.h"

#include "WebAddresses.h"

wxString appVersionText()
{
    return wxString::Format("%d.%02d", kAppVersionMajor, kAppVersionMinor);
}

wxString vendorWebUrl()
{
    return httpsAddress(webAddresses().vendor);
}
