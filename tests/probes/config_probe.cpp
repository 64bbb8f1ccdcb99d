// The configuration code of the program in a process of its own, for tests that run it under a
// session bus of their own or with a bus that never answers (the bus connection of a process
// cannot be moved to another bus once made). Prints what it found on standard output.
//   config_probe save USER PASSWORD  writes the options with these proxy credentials
//   config_probe load                reads the options and prints the proxy password
//   config_probe lookup              asks the secret store for the proxy password
#include "App.h"
#include "AppConfig.h"
#include "Globals.h"
#include "SecretStore.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char* outcomeName(SecretOutcome outcome)
{
    switch (outcome) {
    case SecretOutcome::found: return "found";
    case SecretOutcome::notFound: return "notFound";
    case SecretOutcome::stored: return "stored";
    case SecretOutcome::noBus: return "noBus";
    case SecretOutcome::timedOut: return "timedOut";
    case SecretOutcome::failed: return "failed";
    }
    return "?";
}

}  // namespace

int main(int argc, char** argv)
{
    wxInitializer toolkit;
    if (!toolkit.IsOk())
        return 2;
    delete wxLog::SetActiveTarget(new wxLogStderr);
    if (argc == 4 && std::strcmp(argv[1], "save") == 0) {
        gProxyWithAuthentication = true;
        gProxyAuthenticationUsername = wxString::FromUTF8(argv[2]);
        gProxyAuthenticationPassword = wxString::FromUTF8(argv[3]);
        OpenAppConfig();
        MyApp::SaveAppConfig();
        const bool written = CloseAppConfig();
        std::printf("written=%d\n", written ? 1 : 0);
        return written ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "load") == 0) {
        OpenAppConfig();
        MyApp::LoadAppConfig();
        std::printf("password=%s\n", static_cast<const char*>(gProxyAuthenticationPassword.utf8_str()));
        return CloseAppConfig() ? 0 : 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "lookup") == 0) {
        const SecretResult result = qbLookupSecret(kProxyPasswordKey);
        std::printf("outcome=%s\n", outcomeName(result.outcome));
        std::fflush(stdout);
        // A bus that never answered may still hold a thread of the bus library; the answer is
        // out, so the process ends without waiting for it.
        std::_Exit(0);
    }
    std::fprintf(stderr, "usage: config_probe save USER PASSWORD | load | lookup\n");
    return 2;
}
