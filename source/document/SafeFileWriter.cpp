#include "SafeFileWriter.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cstdio>

#ifdef __UNIX__
#include <climits>
#include <cstdlib>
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

// What a plain create would give a new file.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mode_t(0666 & ~mask);
}
#endif

}  // namespace

SafeFileWriter::~SafeFileWriter()
{
    abort();
}

bool SafeFileWriter::open(const wxString& path)
{
    abort();
    m_failed = false;
    if (path.empty())
        return false;
    wxString target = path;
#ifdef __UNIX__
    target = resolveTarget(path);
    mode_t mode = newFileMode();
    struct stat info;
    if (::stat(target.fn_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            return false;
        // A read-only file stays as it is, even for a user whose rights would allow replacing it.
        if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.fn_str(), W_OK) != 0)
            return false;
        mode = info.st_mode & 07777;
    }
    m_mode = int(mode);
#endif
    const wxFileName targetName(target);
    if (!targetName.GetPath().empty() && !wxDirExists(targetName.GetPath()))
        return false;

    wxLogNull quiet;
    const wxString tempName = wxFileName::CreateTempFileName(targetName.GetFullPath() + ".", &m_file);
    if (tempName.empty() || !m_file.IsOpened()) {
        if (!tempName.empty())
            wxRemoveFile(tempName);
        return false;
    }
    m_tempName = tempName;
    m_target = target;
    return true;
}

bool SafeFileWriter::write(const void* data, size_t size)
{
    if (!isOpen() || m_failed)
        return false;
    if (size == 0)
        return true;
    wxLogNull quiet;
    if (m_file.Write(data, size) != size)
        m_failed = true;
    return !m_failed;
}

wxFileOffset SafeFileWriter::tell() const
{
    if (!isOpen())
        return -1;
    wxLogNull quiet;
    return m_file.Tell();
}

bool SafeFileWriter::seek(wxFileOffset offset)
{
    if (!isOpen() || m_failed)
        return false;
    wxLogNull quiet;
    if (offset < 0 || offset > m_file.Length() || m_file.Seek(offset) != offset)
        m_failed = true;
    return !m_failed;
}

bool SafeFileWriter::commit()
{
    if (!isOpen())
        return false;
    wxLogNull quiet;
    bool ok = !m_failed && m_file.Flush();
#ifdef __UNIX__
    ok = ok && ::fsync(m_file.fd()) == 0;
    ok = ok && ::fchmod(m_file.fd(), mode_t(m_mode)) == 0;
#endif
    ok = m_file.Close() && ok;
    if (ok)
        ok = std::rename(m_tempName.fn_str(), m_target.fn_str()) == 0;
    if (!ok) {
        m_failed = true;
        abort();
        return false;
    }
    m_tempName.clear();
    m_target.clear();
    return true;
}

void SafeFileWriter::abort()
{
    if (m_tempName.empty())
        return;
    wxLogNull quiet;
    if (m_file.IsOpened())
        m_file.Close();
    wxRemoveFile(m_tempName);
    m_tempName.clear();
    m_target.clear();
}
