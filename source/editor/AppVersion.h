#pragma once
// This release's number and the vendor's web address, in one place: the About box shows them
// and the update check compares the published release against the same number.
#include <wx/string.h>

constexpr int kAppVersionMajor = 1;
constexpr int kAppVersionMinor = 0;
// major · 100 + minor: the number the published version file is compared against.
constexpr int kAppReleaseNumber = kAppVersionMajor * 100 + kAppVersionMinor;

// The vendor's web address without a scheme. Until the vendor has one, a reserved example
// domain that can never lead anywhere unintended.
extern const char* const kVendorWebAddress;

// "1.00": major and minor as "%d.%02d".
wxString appVersionText();
// The vendor's address over HTTPS; the only address the About box's link opens.
wxString vendorWebUrl();
