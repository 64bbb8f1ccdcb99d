/*
 * Writes package files one at a time below an open destination folder, working on descriptors
 * rather than full paths. For each file beginFile opens the parent folder and a temporary file in
 * it, writeData appends to that, and finishFile renames it to the target name, or abandonFile
 * deletes it. The parent descriptor has to stay open until the rename or deletion is done, because
 * both names are resolved relative to it. Starting another file or opening another destination
 * first abandons an unfinished one.
 */
#include "UtilsPackageFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// O_NOFOLLOW makes the opening fail when a sub-folder is really a symbolic link, so the path
// cannot lead out of the destination.
constexpr int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

void closeDescriptor(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// A fresh name in the target's folder; short whatever the target's name, so it always fits.
std::string temporaryName()
{
    static std::mt19937_64 generator{std::random_device{}()};
    static const char digits[] = "0123456789abcdef";
    std::string name = ".qbunpack-";
    uint64_t bits = generator();
    // Each digit uses up four bits, so sixteen digits take the whole 64-bit number.
    for (int i = 0; i < 16; ++i, bits >>= 4)
        name += digits[bits & 15];
    return name;
}

bool writeAll(int fd, const unsigned char* bytes, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, bytes, size);
        // A signal arriving before anything was written is no failure; the same bytes are tried
        // again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        // A write may take just part of the bytes, so the next one goes on behind them.
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

PackageFolderWriter::~PackageFolderWriter()
{
    abandonFile();
    closeDescriptor(m_destination);
}

bool PackageFolderWriter::open(const wxString& destination)
{
    abandonFile();
    closeDescriptor(m_destination);
    const wxCharBuffer name = destination.fn_str();
    if (destination.empty() || !name.data() || name.length() == 0)
        return false;
    m_destination = ::open(name.data(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_destination >= 0;
}

bool PackageFolderWriter::beginFile(const std::vector<std::string>& components)
{
    abandonFile();
    if (m_destination < 0 || components.empty())
        return false;
    // A duplicate, so that closing m_parent leaves m_destination open for the files that follow.
    m_parent = ::dup(m_destination);
    // Stops before the last component, which is the file's name: "a/b/c.png" opens a, then b
    // inside it. The next folder is opened before the current one is closed, since it is looked up
    // relative to it.
    for (size_t i = 0; m_parent >= 0 && i + 1 < components.size(); ++i) {
        const int next = ::openat(m_parent, components[i].c_str(), kFolderFlags);
        closeDescriptor(m_parent);
        m_parent = next;
    }
    if (m_parent < 0)
        return false;
    // O_EXCL refuses a name already in use, and just that error is worth another name; others
    // would come back each time.
    for (int attempt = 0; attempt < 16 && m_file < 0; ++attempt) {
        m_tempName = temporaryName();
        m_file = ::openat(m_parent, m_tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (m_file < 0 && errno != EEXIST)
            break;
    }
    if (m_file < 0) {
        closeParent();
        return false;
    }
    m_targetName = components.back();
    m_failed = false;
    return true;
}

bool PackageFolderWriter::writeData(const void* data, size_t size)
{
    if (m_file < 0 || m_failed)
        return false;
    // The failure is remembered, so later writes are refused and finishFile cannot rename an
    // incomplete file into place.
    m_failed = !writeAll(m_file, static_cast<const unsigned char*>(data), size);
    return !m_failed;
}

bool PackageFolderWriter::finishFile()
{
    if (m_file < 0)
        return false;
    const bool written = !m_failed && ::close(m_file) == 0;
    m_file = -1;
    // The rename replaces a file or a link of that name; a folder there makes it fail.
    if (!written || ::renameat(m_parent, m_tempName.c_str(), m_parent, m_targetName.c_str()) != 0) {
        ::unlinkat(m_parent, m_tempName.c_str(), 0);
        closeParent();
        return false;
    }
    closeParent();
    return true;
}

void PackageFolderWriter::abandonFile()
{
    // The temporary file is removed before closeParent, as its name means something only relative
    // to m_parent.
    if (m_file >= 0) {
        closeFile();
        ::unlinkat(m_parent, m_tempName.c_str(), 0);
    }
    closeParent();
}

void PackageFolderWriter::closeFile()
{
    closeDescriptor(m_file);
}

void PackageFolderWriter::closeParent()
{
    closeDescriptor(m_parent);
}
