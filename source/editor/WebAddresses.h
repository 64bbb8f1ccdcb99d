#pragma once
// The program's addresses on the web, in one place. A build names them through the CMake cache
// variables TRELLISFORM_WEB_ADDRESS, TRELLISFORM_ICON_SEARCH_ADDRESS, TRELLISFORM_SHOP_ADDRESS
// and TRELLISFORM_UPDATE_HOST (see the README); a build that names none has none, and nothing
// in front of the user shows or opens an address that does not exist.
#include <wx/string.h>

struct WebAddresses {
    // The vendor's site, host only ("www.example.com"): About's link, and the Help, Suggest a
    // Feature and download pages below it.
    wxString vendor;
    // The pages of Find Icons and Buy Icons, host and optional path without a scheme
    // ("icons.example.com", "shop.example.org/icons").
    wxString iconSearch;
    wxString shop;
    // The update server, host or host:port; empty: this build checks for no updates.
    wxString updateHost;
};

// The addresses this build names. Tests may change them for their own run and put them back.
WebAddresses& webAddresses();

// The page `address` (host and optional path) over HTTPS; empty for an empty address.
wxString httpsAddress(const wxString& address);
// The host part of a page address: everything before its first "/".
wxString addressHost(const wxString& address);
