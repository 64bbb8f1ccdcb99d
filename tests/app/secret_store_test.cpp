// The proxy password in the desktop's secret store: under a session bus of the test's own with
// a keyring daemon it started, the store keeps the password and the file does not; a password
// found in the file moves into the store; a bus that never answers is given up after the
// store's time limit. The program's side runs in config_probe, a process of its own per bus.
#include <gtest/gtest.h>

#include "SecretStore.h"
#include "config_test_support.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>

namespace {

const std::string kProbe = TRELLISFORM_CONFIG_PROBE;
const std::string kLookup = "secret-tool lookup application Trellisform setting Options/ProxyAuthenticationPassword";

// Runs `script` under a private session bus with an unlocked keyring daemon of its own, in the
// test's home, without a display (nothing may prompt). The script's output goes to `output`.
// Exit status 77: the daemon could not start.
int runUnderPrivateKeyring(const std::string& script, std::string& output)
{
    const std::string inner =
        "printf %s keyring-password | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 "
        "|| { echo 'gnome-keyring-daemon did not start'; exit 77; }\n" +
        script;
    return runCommand("env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 dbus-run-session -- sh -c " + shellQuoted(inner),
                      output, true);
}

bool keyringDaemonInstalled()
{
    std::string output;
    return runCommand("command -v gnome-keyring-daemon secret-tool dbus-run-session", output) == 0;
}

using SecretStoreTest = ConfigTest;

TEST_F(SecretStoreTest, TheKeyringKeepsThePasswordAndTheFileDoesNot)
{
    ASSERT_TRUE(keyringDaemonInstalled()) << "gnome-keyring, libsecret-tools and dbus are installed by "
                                             "scripts/install-deps.sh";
    std::string output;
    const int status = runUnderPrivateKeyring(
        shellQuoted(kProbe) + " save proxyuser 'p@ss w0rd'\necho \"lookup=$(" + kLookup + ")\"\n", output);
    if (status == 77)
        GTEST_SKIP() << "the keyring daemon cannot run here: " << output;
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("written=1"), std::string::npos) << output;
    EXPECT_NE(output.find("lookup=p@ss w0rd\n"), std::string::npos) << output;

    const std::vector<IniEntry> written = readIni(home_.config());
    const IniEntry* user = findEntry(written, "Options", "ProxyAuthenticationUsername");
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->value, "proxyuser");
    EXPECT_EQ(findEntry(written, "Options", "ProxyAuthenticationPassword"), nullptr);
    EXPECT_EQ(configBytes().find("p@ss"), std::string::npos);
}

TEST_F(SecretStoreTest, APasswordInTheFileMovesIntoTheKeyring)
{
    ASSERT_TRUE(keyringDaemonInstalled());
    writeConfig("[Options]\nProxyAuthenticationUsername=proxyuser\nProxyAuthenticationPassword=from the file\n");
    std::string output;
    const int status =
        runUnderPrivateKeyring(shellQuoted(kProbe) + " load\necho \"lookup=$(" + kLookup + ")\"\n", output);
    if (status == 77)
        GTEST_SKIP() << "the keyring daemon cannot run here: " << output;
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("password=from the file\n"), std::string::npos) << output;
    EXPECT_NE(output.find("lookup=from the file\n"), std::string::npos) << output;
    const std::vector<IniEntry> written = readIni(home_.config());
    EXPECT_EQ(findEntry(written, "Options", "ProxyAuthenticationPassword"), nullptr);
    EXPECT_NE(findEntry(written, "Options", "ProxyAuthenticationUsername"), nullptr);
}

// A bus that takes the connection and never says a word: the store gives up when its time
// limit runs out (a limit that did not work would hang the probe, which the guard's `timeout`
// then ends with another answer).
TEST_F(SecretStoreTest, ABusThatNeverAnswersIsGivenUp)
{
    static_assert(kSecretStoreTimeLimitMs > 0 && kSecretStoreTimeLimitMs <= 5000, "a short limit");
    const std::string socketPath = (home_.path() / "run" / "silent-bus").string();
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 4), 0);

    std::string output;
    const int status = runCommand("env -u DISPLAY DBUS_SESSION_BUS_ADDRESS=unix:path=" + shellQuoted(socketPath) +
                                      " timeout 30 " + shellQuoted(kProbe) + " lookup",
                                  output);
    ::close(listener);
    EXPECT_EQ(status, 0) << output;
    EXPECT_EQ(output, "outcome=timedOut\n");
}

}  // namespace
