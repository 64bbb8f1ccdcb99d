/*
 * Picks the proxy address and port for one scheme out of a setting text. Both public functions
 * pass their scheme name to one helper, which looks for a matching field and otherwise reads the
 * whole text as a single address and port.
 */
#include "UtilsProxySettings.h"

#include "UtilsStrings.h"

namespace {

// Older settings hold at most this many fields.
constexpr int kProxySettingFields = 5;

int portFromText(const wxString& text)
{
    long value = 0;
    if (!text.ToLong(&value, 10) || value < 1 || value > 65535)
        return 0;
    return int(value);
}

void splitAddressAndPort(const wxString& text, wxString& address, int& port)
{
    wxString portText;
    // Cuts at the first colon; without one the port text is empty, so the port becomes 0 while the
    // address is kept.
    SplitString(text, ':', address, portText);
    port = portFromText(portText);
}

void proxyAddressAndPort(const wxString& scheme, wxString setting, wxString& address, int& port)
{
    setting.Trim(true);
    address.clear();
    port = 0;
    if (setting.empty())
        return;
    for (int column = 0; column < kProxySettingFields; ++column) {
        wxString name;
        wxString value;
        SplitString(GetStringAtColumn(setting, column, ';'), '=', name, value);
        if (name == scheme) {
            splitAddressAndPort(value, address, port);
            return;
        }
    }
    splitAddressAndPort(setting, address, port);
}

}  // namespace

void GetHttpProxyAddressAndPort(wxString setting, wxString& address, int& port)
{
    proxyAddressAndPort("http", std::move(setting), address, port);
}

void GetFtpProxyAddressAndPort(wxString setting, wxString& address, int& port)
{
    proxyAddressAndPort("ftp", std::move(setting), address, port);
}
