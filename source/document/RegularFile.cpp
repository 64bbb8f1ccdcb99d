#include "RegularFile.h"

#include <wx/intl.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Reads until `bytes` is full or the file ends; false when a read fails.
bool readInto(int fd, std::string& bytes, std::size_t& used)
{
    used = 0;
    while (used < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    return true;
}

Failure cannotOpen(const wxString& path, int error)
{
    return fail(wxString::Format(_("Cannot open file '%s': %s."), path, wxString(std::strerror(error), wxConvLibc)));
}

Failure tooLarge(const wxString& path, std::size_t maxBytes)
{
    return fail(wxString::Format(_("Cannot open file '%s': it is larger than %zu bytes."), path, maxBytes));
}

Failure readFailed(const wxString& path)
{
    return fail(wxString::Format(_("Failed to read file '%s'."), path));
}

Result<std::string> readFile(const wxString& path, std::size_t maxBytes, bool headOnly)
{
    const wxCharBuffer name = path.fn_str();
    if (path.empty() || name.data() == nullptr || name.length() == 0)
        return cannotOpen(path, ENOENT);
    // Opened without blocking and checked on the open descriptor, so a FIFO or device put in
    // the file's place between a check and the open cannot hang the call.
    const Descriptor fd(::open(name.data(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return cannotOpen(path, errno);
    struct stat info;
    if (::fstat(fd.get(), &info) != 0)
        return readFailed(path);
    if (!S_ISREG(info.st_mode))
        return fail(wxString::Format(_("Cannot open file '%s': it is not a regular file."), path));
    const auto size = static_cast<unsigned long long>(info.st_size);
    if (!headOnly && size > maxBytes)
        return tooLarge(path, maxBytes);
    // One byte more than the size tells whether the file grew since fstat.
    const std::size_t room = headOnly ? maxBytes : static_cast<std::size_t>(size) + 1;
    std::string bytes(room, '\0');
    std::size_t used = 0;
    if (!readInto(fd.get(), bytes, used))
        return readFailed(path);
    if (!headOnly && used > maxBytes)
        return tooLarge(path, maxBytes);
    bytes.resize(used);
    return bytes;
}

}  // namespace

Result<std::string> readRegularFile(const wxString& path, std::size_t maxBytes)
{
    return readFile(path, maxBytes, false);
}

Result<std::string> readRegularFileHead(const wxString& path, std::size_t maxBytes)
{
    return readFile(path, maxBytes, true);
}
