#include "AppVersion.h"

const char* const kVendorWebAddress = "www.example.com";

wxString appVersionText()
{
    return wxString::Format("%d.%02d", kAppVersionMajor, kAppVersionMinor);
}

wxString vendorWebUrl()
{
    return wxString("https://") + kVendorWebAddress;
}
