#pragma once
// The decisions of the update check, apart from any window: where the published version is
// fetched from, how its reply is read, and what the user is shown after a manual or an
// automatic check.
#include <wx/string.h>

#include <optional>

// The newest release as the version file publishes it: "major;minor" (1;5 is 1.05).
struct PublishedVersion {
    int major = 0;
    int minor = 0;
};

// The version file's path on the update server (the file of this platform).
extern const char* const kUpdateVersionPath;
// The environment variable that may name another update server for a run (the tests' server on
// this machine), as host or host:port; the request still goes over HTTPS with the certificate
// checked.
extern const char* const kUpdateHostVariable;
// The update server: `environmentValue` when it is a plain host name or IPv4 address with an
// optional port 1..65535 (letters, digits, "." and "-" only, so that nothing but the host can
// be steered by it), else the build's server `builtHost` (WebAddresses). Null or empty gives
// the build's. An empty result means no server: no check is made.
wxString updateHostFrom(const char* environmentValue, const wxString& builtHost);

// The reply read as a version: one to three digits, optionally ";" and one to three digits
// ("1" reads as 1.00), with blanks and line breaks around it ignored. Anything else (a web
// page, letters, a sign, longer numbers) is no version.
std::optional<PublishedVersion> readVersionReply(const wxString& reply);
// Whether the version is newer than this release.
bool isNewerRelease(const PublishedVersion& version);

// What the check shows once its reply is in.
enum class UpdateCheckStep {
    nothing,            // an automatic check that found nothing new (or could not ask)
    connectionMessage,  // a manual check whose reply was missing or no version
    upToDate,           // a manual check: this release is the newest
    askAutomatic,       // an automatic check found a newer release: ask to download it
    askManual,          // a manual check found a newer release: ask to download it
};
// `automatic`: the check was started at start-up; `autoOption`: the option to check at
// start-up is (still) on. An automatic check whose option was switched off meanwhile asks
// nothing.
UpdateCheckStep updateCheckStep(const std::optional<PublishedVersion>& version, bool automatic, bool autoOption);

// The texts of the check. The automatic question begins with the full application name, the
// manual one names the product; "<full name> is up to date." for a manual check that found
// nothing newer.
wxString automaticUpdateQuestion(const wxString& fullAppName, const PublishedVersion& version);
wxString manualUpdateQuestion(const wxString& appName, const PublishedVersion& version);
wxString upToDateMessage(const wxString& fullAppName);
// Check For Updates in a build that names no update server.
wxString noUpdateAddressMessage();
// Why a reply that arrived is no version, for the connection message.
wxString notAVersionReason();
