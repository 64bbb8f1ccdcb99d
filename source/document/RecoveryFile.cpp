/*
 * Keeps one run's unsaved work on disk and finds what earlier runs left. The process id in the
 * file name ties the two halves together: RecoveryFile picks a free name built from it, and the
 * two folder scans parse it back and ask the caller's isRunning whether its owner still lives.
 * Content passes through the header encoding into a SafeFileWriter, so a failed save leaves the
 * last good copy. The flag m_written, set only after a commit, decides whether remove() may delete
 * the file at the path.
 */
#include "RecoveryFile.h"

#include "SafeFileWriter.h"
#include "SvgDocument.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr const char* kPrefix = "AutoSave_";
constexpr const char* kSuffix = ".svg";
// Variants tried when the plain name is taken; a folder holding this many is not worth more.
constexpr int kMaxVariant = 1000;

bool isDigits(const wxString& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == wxString::npos;
}

// Carriage return and line feed are absent because encodeRecoveryHeader escapes those at any
// position, not just at the ends.
bool isHeaderBlank(wxUniChar ch)
{
    return ch == ' ' || ch == '\t' || ch == '\f' || ch == '\v';
}

void appendEscaped(wxString& out, wxUniChar ch)
{
    static const char digits[] = "0123456789ABCDEF";
    const std::string bytes = wxString(ch).utf8_string();
    for (const char each : bytes) {
        // Where plain char is signed, a byte above 127 would be negative and index before the
        // table, hence the unsigned copy. '%' is 0x25 and comes out as "%25".
        const unsigned char byte = static_cast<unsigned char>(each);
        out << '%' << digits[byte >> 4] << digits[byte & 15];
    }
}

int hexValue(wxUniChar ch)
{
    if (ch >= '0' && ch <= '9')
        return int(ch.GetValue() - '0');
    if (ch >= 'A' && ch <= 'F')
        return int(ch.GetValue() - 'A' + 10);
    if (ch >= 'a' && ch <= 'f')
        return int(ch.GetValue() - 'a' + 10);
    return -1;
}

wxString withSeparator(const wxString& folder)
{
    return folder.EndsWith("/") ? folder : folder + "/";
}

}  // namespace

wxString recoveryFileName(long pid, int variant)
{
    if (variant > 0)
        return wxString::Format("%s%ld_%d%s", kPrefix, pid, variant, kSuffix);
    return wxString::Format("%s%ld%s", kPrefix, pid, kSuffix);
}

std::optional<long> recoveryFileProcessId(const wxString& name)
{
    wxString middle;
    if (!name.StartsWith(kPrefix, &middle) || !middle.EndsWith(kSuffix, &middle))
        return std::nullopt;
    // "AutoSave_12_3.svg" has been cut to "12_3" by now, giving id "12" and variant "3". Without
    // an underscore, substr up to npos takes the whole text. "12_" and "12_3_4" are refused, since
    // what follows the first underscore must be digits alone.
    const size_t underscore = middle.find('_');
    const wxString id = middle.substr(0, underscore);
    if (underscore != wxString::npos && !isDigits(middle.substr(underscore + 1)))
        return std::nullopt;
    if (!isDigits(id))
        return std::nullopt;
    // strtol sets errno on overflow but never clears it, so an older ERANGE would reject a good
    // id.
    errno = 0;
    const std::string digits = id.ToStdString();
    const long value = std::strtol(digits.c_str(), nullptr, 10);
    if (errno == ERANGE || value < 1)
        return std::nullopt;
    return value;
}

wxString encodeRecoveryHeader(const wxString& pathOrName)
{
    wxString out;
    const size_t length = pathOrName.length();
    for (size_t i = 0; i < length; ++i) {
        const wxUniChar ch = pathOrName[i];
        const bool last = i + 1 == length;
        // Only a dash with another dash after it is escaped, which is enough to break up every
        // pair: "a--b" becomes "a%2D-b". A final dash would otherwise join the closing "-->".
        const bool dashBreaksComment = ch == '-' && (last || pathOrName[i + 1] == '-');
        const bool trimmedAway = isHeaderBlank(ch) && (i == 0 || last);
        // Escaping '%' itself keeps the encoding reversible: "50%20" is stored as "50%2520" and
        // decodes to "50%20", not to "50" and a space.
        if (ch == '%' || ch == '\r' || ch == '\n' || dashBreaksComment || trimmedAway)
            appendEscaped(out, ch);
        else
            out += ch;
    }
    return out;
}

wxString decodeRecoveryHeader(const wxString& header)
{
    // The escapes stand for UTF-8 bytes; everything else is already text.
    std::string bytes;
    const std::string utf8 = header.utf8_string();
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '%' && i + 2 < utf8.size() && hexValue(utf8[i + 1]) >= 0 && hexValue(utf8[i + 2]) >= 0) {
            bytes += char(hexValue(utf8[i + 1]) * 16 + hexValue(utf8[i + 2]));
            i += 2;
        } else {
            bytes += utf8[i];
        }
    }
    // Conversion waits until all bytes are joined, so a character escaped as several bytes becomes
    // whole again. Bytes that are not valid UTF-8 give an empty string.
    return wxString::FromUTF8(bytes);
}

std::string recoveryFileBytes(const wxString& pathOrName, const wxString& svg)
{
    return "<!--" + encodeRecoveryHeader(pathOrName).utf8_string() + "-->\n" + svg.utf8_string();
}

wxString findOrphanRecoveryFile(const wxString& folder, long ownPid, const std::function<bool(long)>& isRunning)
{
    const wxString base = withSeparator(folder);
    // Tested first because wxDir logs an error for a folder it cannot open.
    if (!wxDirExists(base))
        return wxString();
    wxDir dir(base);
    if (!dir.IsOpened())
        return wxString();
    std::vector<wxString> names;
    wxString name;
    for (bool more = dir.GetFirst(&name, "AutoSave_*.svg", wxDIR_FILES); more; more = dir.GetNext(&name))
        names.push_back(name);
    // Directory order is unspecified; sorting makes the choice repeatable. The order is textual,
    // so id 10 comes before id 9.
    std::sort(names.begin(), names.end());
    for (const wxString& candidate : names) {
        // The wildcard also lets through names such as AutoSave_abc.svg, which the parser drops
        // here.
        const std::optional<long> pid = recoveryFileProcessId(candidate);
        if (pid && (*pid == ownPid || !isRunning(*pid)))
            return base + candidate;
    }
    return wxString();
}

std::vector<wxString> removeAbandonedRecoveryTemporaries(const wxString& folder,
                                                         const std::function<bool(long)>& isRunning)
{
    std::vector<wxString> removed;
    const wxString base = withSeparator(folder);
    if (!wxDirExists(base))
        return removed;
    wxDir dir(base);
    if (!dir.IsOpened())
        return removed;
    std::vector<wxString> names;
    wxString name;
    // The "?*" demands at least one character after ".svg", so finished recovery files never enter
    // the list. Names are gathered before anything is unlinked, so the listing is not changed
    // while it is being read.
    for (bool more = dir.GetFirst(&name, "AutoSave_*.svg?*", wxDIR_FILES); more; more = dir.GetNext(&name))
        names.push_back(name);
    for (const wxString& candidate : names) {
        // "AutoSave_42.svgX3k9Qz" yields "AutoSave_42.svg" and then 42.
        const std::optional<wxString> target = SafeFileWriter::targetOfTemporaryName(candidate);
        const std::optional<long> pid = target ? recoveryFileProcessId(*target) : std::nullopt;
        if (!pid || isRunning(*pid))
            continue;
        // A link or anything else that only looks like a temporary is not ours to remove.
        const wxString path = base + candidate;
        struct stat info;
        if (::lstat(path.fn_str(), &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        // One that cannot go now is tried again at the next start; it harms nothing meanwhile.
        if (::unlink(path.fn_str()) == 0)
            removed.push_back(path);
    }
    return removed;
}

bool isSameExistingFile(const wxString& a, const wxString& b)
{
    if (a.empty() || b.empty())
        return false;
    char first[PATH_MAX];
    char second[PATH_MAX];
    if (::realpath(a.fn_str(), first) == nullptr || ::realpath(b.fn_str(), second) == nullptr)
        return false;
    // Compares resolved paths, not inodes: two hard links to one file count as different.
    return std::string(first) == std::string(second);
}

RecoveryFile::RecoveryFile(const wxString& folder, long pid)
{
    const wxString base = withSeparator(folder);
    m_path = base + recoveryFileName(pid);
    // Numbering starts at 2: with AutoSave_42.svg taken, the next try is AutoSave_42_2.svg.
    for (int variant = 2; variant <= kMaxVariant && wxFileName::Exists(m_path); ++variant)
        m_path = base + recoveryFileName(pid, variant);
}

Result<> RecoveryFile::follow(const qbSvgDocument& document)
{
    if (!document.isLoaded() || m_path.empty())
        return {};
    if (!document.isModified()) {
        remove();
        return {};
    }
    const wxString& path = document.getFilePath();
    const std::string bytes =
        recoveryFileBytes(path.empty() ? document.getFileName() : path, document.getSVG(nullptr, true));
    SafeFileWriter writer;
    if (Result<> opened = writer.open(m_path); !opened)
        return opened;
    // The result can be ignored because the writer remembers its first failure and commit()
    // returns it.
    writer.write(bytes.data(), bytes.size());
    if (Result<> committed = writer.commit(); !committed)
        return committed;
    m_written = true;
    return {};
}

void RecoveryFile::remove()
{
    // A file found under the path but not written by this object stays.
    if (m_written && wxFileExists(m_path))
        wxRemoveFile(m_path);
    m_written = false;
}
