#pragma once
// Proxy address and port out of a proxy setting text: either fields such as
// "http=proxy:8080;ftp=ftpproxy:21" or a plain "proxy:8080".
#include <wx/string.h>

// The first of the first five ";"-separated fields named "http" (the part before its first
// "=") gives the address and port after the "="; without such a field the whole setting is
// read as "address:port". The empty setting (after trailing white space is trimmed) gives an
// empty address. The port is 0 when it is missing or not a whole number from 1 to 65535.
void GetHttpProxyAddressAndPort(wxString setting, wxString& address, int& port);
// The same for the field named "ftp".
void GetFtpProxyAddressAndPort(wxString setting, wxString& address, int& port);
