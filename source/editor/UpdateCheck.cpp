/*
 * Holds the decisions and texts of the update check, without contacting a server or showing a
 * window. A host comes from the environment or the build, the reply is parsed into a version, and
 * that version, or its absence, selects the next step. The text functions then word the questions
 * and messages.
 */
#include "UpdateCheck.h"

#include "AppVersion.h"

#include <wx/intl.h>

#include <string>

const char* const kUpdateVersionPath = "/trellisform/updates/application_version_linux.txt";
const char* const kUpdateHostVariable = "TRELLISFORM_UPDATE_HOST";

namespace {

bool isHostCharacter(char c)
{
    // Compared as plain ranges, so that the locale cannot let other letters in.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool isDigits(const std::string& text, size_t maxLength)
{
    // The length limit also keeps the later conversions to numbers from overflowing and throwing.
    if (text.empty() || text.size() > maxLength)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool isHostAndPort(const std::string& text)
{
    const size_t colon = text.find(':');
    // Without a colon, find gives npos and the whole text is the host. A second colon falls into
    // the port and fails the digit check.
    const std::string host = text.substr(0, colon);
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.front() == '-')
        return false;
    for (char c : host)
        if (!isHostCharacter(c))
            return false;
    if (colon == std::string::npos)
        return true;
    const std::string port = text.substr(colon + 1);
    if (!isDigits(port, 5))
        return false;
    const long number = std::stol(port);
    return number >= 1 && number <= 65535;
}

}  // namespace

wxString updateHostFrom(const char* environmentValue, const wxString& builtHost)
{
    if (environmentValue == nullptr || !isHostAndPort(environmentValue))
        return builtHost;
    return wxString::FromAscii(environmentValue);
}

std::optional<PublishedVersion> readVersionReply(const wxString& reply)
{
    wxString trimmed = reply;
    trimmed.Trim(true).Trim(false);
    // Checked before the conversion to a narrow string, which could lose other characters.
    if (!trimmed.IsAscii())
        return std::nullopt;
    const std::string text = trimmed.ToStdString();
    const size_t separator = text.find(';');
    const std::string major = text.substr(0, separator);
    // "3;07" reads as 3 and 7, and "3" alone as 3 and 0; "3;" has an empty minor part and is
    // refused.
    const std::string minor = separator == std::string::npos ? std::string("0") : text.substr(separator + 1);
    if (!isDigits(major, 3) || !isDigits(minor, 3))
        return std::nullopt;
    return PublishedVersion{std::stoi(major), std::stoi(minor)};
}

bool isNewerRelease(const PublishedVersion& version)
{
    // Version 3.07 counts as 307, the form the program's own release number must have.
    return version.major * 100 + version.minor > kAppReleaseNumber;
}

UpdateCheckStep updateCheckStep(const std::optional<PublishedVersion>& version, bool automatic, bool autoOption)
{
    // A failed check is reported only when the user asked for it.
    if (!version)
        return automatic ? UpdateCheckStep::nothing : UpdateCheckStep::connectionMessage;
    if (!isNewerRelease(*version))
        return automatic ? UpdateCheckStep::nothing : UpdateCheckStep::upToDate;
    if (!automatic)
        return UpdateCheckStep::askManual;
    // The option matters only here: a check started by hand asks whatever it says.
    return autoOption ? UpdateCheckStep::askAutomatic : UpdateCheckStep::nothing;
}

wxString automaticUpdateQuestion(const wxString& fullAppName, const PublishedVersion& version)
{
    // The minor number is padded to two digits, 3 and 7 giving "3.07". A translation must keep
    // both number placeholders in this order.
    return fullAppName + wxString::Format(_(" version %d.%02d is available.\n\nDo you want to download it now?"),
                                          version.major, version.minor);
}

wxString manualUpdateQuestion(const wxString& appName, const PublishedVersion& version)
{
    return wxString::Format(_("Quorbel %s version %d.%02d is available.\n\nDo you want to download it now?"), appName,
                            version.major, version.minor);
}

wxString upToDateMessage(const wxString& fullAppName)
{
    return fullAppName + " " + _("is up to date.");
}

wxString noUpdateAddressMessage()
{
    return _("This build of the program has no update address, so it cannot check for updates.");
}

wxString notAVersionReason()
{
    return _("The server's reply is not a version number.");
}
