#pragma once
// This release's number, in one place: the About box shows it and the update check compares
// the published release against the same number.
#include <wx/string.h>

constexpr int kAppVersionMajor = 1;
constexpr int kAppVersionMinor = 0;
// major · 100 + minor: the number the published version file is compared against.
constexpr int kAppReleaseNumber = kAppVersionMajor * 100 + kAppVersionMinor;

// "1.00": major and minor as "%d.%02d".
wxString appVersionText();
// The vendor's address (WebAddresses) over HTTPS; the only address the About box's link opens.
// Empty when the build names none.
wxString vendorWebUrl();
