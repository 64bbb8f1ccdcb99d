// Proxy address and port read out of a proxy setting.
#include <gtest/gtest.h>

#include "UtilsProxySettings.h"

namespace {

// Runs one table of settings through both the HTTP and the FTP lookup. A field named for the
// protocol wins wherever it stands in the list, and a setting without named fields serves both
// protocols. A port that is missing, no number or out of range, such as 99999, comes back as 0,
// while the address before the colon is kept.
TEST(ProxySettings, AddressAndPortOfTheNamedFieldOrOfThePlainSetting)
{
    const struct {
        const char* setting;
        const char* httpAddress;
        int httpPort;
        const char* ftpAddress;
        int ftpPort;
    } cases[] = {
        {"http=web.proxy:8080;ftp=files.proxy:21", "web.proxy", 8080, "files.proxy", 21},
        {"ftp=files.proxy:21;http=web.proxy:3128  ", "web.proxy", 3128, "files.proxy", 21},
        {"proxy.local:3128", "proxy.local", 3128, "proxy.local", 3128},
        {"proxy.local", "proxy.local", 0, "proxy.local", 0},
        {"proxy.local:http", "proxy.local", 0, "proxy.local", 0},
        {"proxy.local:99999", "proxy.local", 0, "proxy.local", 0},
        {"", "", 0, "", 0},
        {" \t", "", 0, "", 0},
        // Only the first five fields are looked at; then the whole text counts as the address.
        {"a=1;b=2;c=3;d=4;e=5;http=late:80", "a=1;b=2;c=3;d=4;e=5;http=late", 80, "a=1;b=2;c=3;d=4;e=5;http=late", 80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        // Both outputs start with values that no case expects, so a lookup that leaves one
        // untouched fails even where empty text and port 0 are right.
        wxString address = "old";
        int port = -1;
        GetHttpProxyAddressAndPort(c.setting, address, port);
        EXPECT_EQ(address, c.httpAddress);
        EXPECT_EQ(port, c.httpPort);
        address = "old";
        port = -1;
        GetFtpProxyAddressAndPort(c.setting, address, port);
        EXPECT_EQ(address, c.ftpAddress);
        EXPECT_EQ(port, c.ftpPort);
    }
}

}  // namespace
