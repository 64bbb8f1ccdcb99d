// Edit > Preferences with the desktop's secret store: under a session bus of the test's own
// with a keyring daemon it started, the password typed into the sheet goes to the keyring,
// never into the configuration file, and the next start finds it there. The program's side
// runs in preferences_probe and config_probe, processes of their own on that bus. The test
// password never appears in any output: the shell compares it.
#include <gtest/gtest.h>

#include "config_test_support.h"

#include <string>

namespace {

const std::string kPassword = "k3yring only!";

using PreferencesKeyringTest = ConfigTest;

TEST_F(PreferencesKeyringTest, TheTypedPasswordGoesToTheKeyringAndSurvivesAReopening)
{
    std::string output;
    ASSERT_EQ(runCommand("command -v gnome-keyring-daemon secret-tool dbus-run-session", output), 0)
        << "gnome-keyring, libsecret-tools and dbus are installed by scripts/install-deps.sh";
    const std::string lookup = "secret-tool lookup application Trellisform setting Options/ProxyAuthenticationPassword";
    // The display stays: the sheet is shown on it. The unlocked keyring never prompts.
    const std::string script =
        "printf %s keyring-password | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 "
        "|| { echo 'gnome-keyring-daemon did not start'; exit 77; }\n" +
        shellQuoted(TRELLISFORM_PREFERENCES_PROBE) + " || exit 1\n" + "[ \"$(" + lookup +
        ")\" = \"$PROBE_PASSWORD\" ] && echo lookup=match\n" + shellQuoted(TRELLISFORM_CONFIG_PROBE) +
        " load | grep -qxF \"password=$PROBE_PASSWORD\" && echo reopened=match\n";
    const int status = runCommand("env PROBE_PASSWORD=" + shellQuoted(kPassword) +
                                      " timeout 90 dbus-run-session -- sh -c " + shellQuoted(script),
                                  output, true);
    if (status == 77)
        GTEST_SKIP() << "the keyring daemon cannot run here: " << output;
    ASSERT_EQ(output.find(kPassword), std::string::npos) << "the password was printed";
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("typed=1\n"), std::string::npos) << output;
    EXPECT_NE(output.find("accepted=1\n"), std::string::npos) << output;
    EXPECT_NE(output.find("written=1\n"), std::string::npos) << output;
    EXPECT_NE(output.find("lookup=match\n"), std::string::npos) << output;
    EXPECT_NE(output.find("reopened=match\n"), std::string::npos) << output;

    const std::string text = configBytes();
    EXPECT_EQ(text.find(kPassword), std::string::npos);
    EXPECT_EQ(text.find("ProxyAuthenticationPassword"), std::string::npos);
    EXPECT_NE(text.find("ProxyWithAuthentication=1"), std::string::npos);
}

}  // namespace
