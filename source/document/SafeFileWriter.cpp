#include "SafeFileWriter.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef __UNIX__
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef __UNIX__
// The file that a write to `path` really changes: a symbolic link is followed so that the
// link stays a link.
wxString resolveTarget(const wxString& path)
{
    char resolved[PATH_MAX];
    if (::realpath(path.fn_str(), resolved) != nullptr)
        return wxString(resolved, *wxConvFileName);
    return path;
}

// Places the unique part of a temporary's name takes its characters from.
constexpr char kNamePlaces[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameAttempts = 100;

// A new file named `target` followed by six letters or digits, created exclusively and open for
// writing, its descriptor or -1 with errno. The kernel takes the umask (and a folder's default
// access list) from `mode`, as for any plain create: the umask is process-wide, and reading it
// means setting it, which a writer on another thread would see.
int createTemporary(const wxString& target, mode_t mode, wxString& name)
{
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> place(0, sizeof kNamePlaces - 2);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        wxString candidate = target;
        for (int i = 0; i < 6; ++i)
            candidate += kNamePlaces[place(random)];
        const int fd = ::open(candidate.fn_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            name = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}
#endif

// The file calls of the writer, each reporting a failure by errno and never through the log:
// silencing the log for them would switch it off for the whole program whenever the toolkit
// cannot tell this thread from the main one, and writers run on several threads at once.
#ifdef __UNIX__
// Bytes written, 0 with errno on a failure.
size_t writeSome(wxFile& file, const char* bytes, size_t size)
{
    ssize_t written;
    do
        written = ::write(file.fd(), bytes, size);
    while (written < 0 && errno == EINTR);
    if (written == 0)
        errno = ENOSPC;
    return written > 0 ? size_t(written) : 0;
}

wxFileOffset positionOf(const wxFile& file)
{
    return wxFileOffset(::lseek(file.fd(), 0, SEEK_CUR));
}

// Moves to `offset` within the bytes written so far.
bool seekWithin(wxFile& file, wxFileOffset offset)
{
    struct stat info;
    if (::fstat(file.fd(), &info) != 0)
        return false;
    if (offset < 0 || offset > info.st_size) {
        errno = EINVAL;
        return false;
    }
    return ::lseek(file.fd(), off_t(offset), SEEK_SET) == off_t(offset);
}

// The bytes on the disk, and the file given `mode` unless it is negative.
bool syncWithMode(wxFile& file, int mode)
{
    return ::fsync(file.fd()) == 0 && (mode < 0 || ::fchmod(file.fd(), mode_t(mode)) == 0);
}

bool closeFile(wxFile& file)
{
    return ::close(file.Detach()) == 0;
}

void removeFile(const wxString& path)
{
    ::unlink(path.fn_str());
}
#else
size_t writeSome(wxFile& file, const char* bytes, size_t size)
{
    wxLogNull quiet;
    file.ClearLastError();
    const size_t written = file.Write(bytes, size);
    if (written == 0)
        errno = file.GetLastError();
    return written;
}

wxFileOffset positionOf(const wxFile& file)
{
    wxLogNull quiet;
    return file.Tell();
}

bool seekWithin(wxFile& file, wxFileOffset offset)
{
    wxLogNull quiet;
    file.ClearLastError();
    const bool ok = offset >= 0 && offset <= file.Length() && file.Seek(offset) == offset;
    errno = file.GetLastError();
    return ok;
}

bool syncWithMode(wxFile& file, int)
{
    wxLogNull quiet;
    return file.Flush();
}

bool closeFile(wxFile& file)
{
    wxLogNull quiet;
    return file.Close();
}

void removeFile(const wxString& path)
{
    wxLogNull quiet;
    wxRemoveFile(path);
}
#endif

// The reason for a failed write, sync, close or rename of `path` with this errno value.
wxString reasonForError(int error, const wxString& path)
{
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    // A file-size limit stops the write just as a full disk does, and the remedy is the same.
    case EFBIG: return wxString::Format(_("There is not enough space on the disk to write %s."), path);
    case EROFS: return wxString::Format(_("%s is on a disk that cannot be written to."), path);
    case EACCES:
    case EPERM: return wxString::Format(_("You are not allowed to write %s."), path);
    case 0: return wxString::Format(_("%s could not be written."), path);
    default:
        return wxString::Format(_("%s could not be written: %s."), path, wxString(std::strerror(error), wxConvLibc));
    }
}

}  // namespace

SafeFileWriter::~SafeFileWriter()
{
    abort();
}

void SafeFileWriter::failWith(const wxString& reason)
{
    if (!m_failed)
        m_reason = reason;
    m_failed = true;
}

void SafeFileWriter::failWithError(int error)
{
    failWith(reasonForError(error, m_shownPath));
}

Result<> SafeFileWriter::open(const wxString& path)
{
    abort();
    m_failed = false;
    m_finished = false;
    m_reason.clear();
    m_shownPath = path;
    if (path.empty()) {
        failWith(_("No file name was given to write."));
        return status();
    }
    wxString target = path;
#ifdef __UNIX__
    target = resolveTarget(path);
    // A new file is created as 0666 less the umask and keeps that; an old file's temporary is
    // private until it takes the old file's mode at the finish.
    mode_t createMode = 0666;
    m_mode = -1;
    struct stat info;
    if (::stat(target.fn_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            failWith(wxString::Format(_("%s is not a file that can be replaced."), path));
            return status();
        }
        // A read-only file stays as it is, even for a user whose rights would allow replacing it.
        if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.fn_str(), W_OK) != 0) {
            failWith(wxString::Format(_("%s is read-only."), path));
            return status();
        }
        createMode = 0600;
        m_mode = int(info.st_mode & 07777);
    }
#endif
    const wxFileName targetName(target);
    if (!targetName.GetPath().empty() && !wxDirExists(targetName.GetPath())) {
        failWith(wxString::Format(_("The folder of %s does not exist."), path));
        return status();
    }

    errno = 0;
#ifdef __UNIX__
    wxString tempName;
    const int fd = createTemporary(targetName.GetFullPath(), createMode, tempName);
    if (fd < 0) {
        failWithError(errno);
        return status();
    }
    m_file.Attach(fd);
#else
    wxString tempName;
    {
        wxLogNull quiet;  // the failure is reported as a value below
        tempName = wxFileName::CreateTempFileName(targetName.GetFullPath() + ".", &m_file);
    }
#endif
    if (tempName.empty() || !m_file.IsOpened()) {
        const int error = errno;
        if (!tempName.empty())
            removeFile(tempName);
        failWithError(error);
        return status();
    }
    m_tempName = tempName;
    m_target = target;
    return status();
}

Result<> SafeFileWriter::status() const
{
    if (m_failed)
        return fail(m_reason);
    if (!isOpen() && !m_finished)
        return fail(wxString::Format(_("%s could not be written."), m_shownPath));
    return {};
}

bool SafeFileWriter::write(const void* data, size_t size)
{
    if (!isOpen() || m_failed)
        return false;
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // A short write (the disk filling up on the way) is followed by another, which then
        // fails with the reason the rest does not fit.
        errno = 0;
        const size_t written = writeSome(m_file, bytes, size);
        if (written == 0) {
            failWithError(errno);
            return false;
        }
        bytes += written;
        size -= written;
    }
    return true;
}

wxFileOffset SafeFileWriter::tell() const
{
    if (!isOpen())
        return -1;
    return positionOf(m_file);
}

bool SafeFileWriter::seek(wxFileOffset offset)
{
    if (!isOpen() || m_failed)
        return false;
    errno = 0;
    if (!seekWithin(m_file, offset))
        failWithError(errno);
    return !m_failed;
}

Result<> SafeFileWriter::finish()
{
    if (!isOpen() || m_failed) {
        const Result<> failed = status();
        abort();
        return failed;
    }
    // Each step keeps the errno of its own failure: a full disk often shows only at the sync.
    errno = 0;
    if (!syncWithMode(m_file, m_mode))
        failWithError(errno);
    errno = 0;
    if (!closeFile(m_file) && !m_failed)
        failWithError(errno);
    if (m_failed) {
        const Result<> failed = status();
        abort();
        return failed;
    }
    m_finished = true;
    return {};
}

Result<> SafeFileWriter::commit()
{
    if (!m_finished)
        if (const Result<> finished = finish(); !finished)
            return finished;
    errno = 0;
    if (std::rename(m_tempName.fn_str(), m_target.fn_str()) != 0) {
        failWithError(errno);
        const Result<> failed = status();
        abort();
        return failed;
    }
    m_tempName.clear();
    m_target.clear();
    m_finished = false;
    return {};
}

namespace {

#ifdef __UNIX__
// fsync of the open folder; the reason names the folder.
Result<> syncOfFolder(const wxString& folder)
{
    const int fd = ::open(folder.fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        if (::fsync(fd) != 0)
            error = errno;
        ::close(fd);
    }
    // A file system that cannot sync a folder (EINVAL) keeps its names by its own rules.
    if (error == 0 || error == EINVAL)
        return {};
    return fail(reasonForError(error, folder));
}
#endif

}  // namespace

Result<> SafeFileWriter::syncFolder(const wxString& folder)
{
#ifdef __UNIX__
    return syncOfFolder(folder);
#else
    return {};
#endif
}

std::optional<wxString> SafeFileWriter::targetOfTemporaryName(const wxString& fileName)
{
    // The system's unique-name generator fills six places after the target's name.
    constexpr size_t kUniquePart = 6;
    if (fileName.length() <= kUniquePart)
        return std::nullopt;
    const size_t split = fileName.length() - kUniquePart;
    for (size_t i = split; i < fileName.length(); ++i) {
        const wxUniChar ch = fileName[i];
        if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')))
            return std::nullopt;
    }
    return fileName.substr(0, split);
}

void SafeFileWriter::abort()
{
    if (m_tempName.empty())
        return;
    if (m_file.IsOpened())
        closeFile(m_file);
    removeFile(m_tempName);
    m_tempName.clear();
    m_target.clear();
    m_finished = false;
}
