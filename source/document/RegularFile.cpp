#include "RegularFile.h"

#include <cerrno>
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

RegularFileRead readFile(const wxString& path, std::size_t maxBytes, bool headOnly, std::string& bytes)
{
    bytes.clear();
    const wxCharBuffer name = path.fn_str();
    if (path.empty() || name.data() == nullptr || name.length() == 0)
        return RegularFileRead::CannotOpen;
    // Opened without blocking and checked on the open descriptor, so a FIFO or device put in
    // the file's place between a check and the open cannot hang the call.
    const Descriptor fd(::open(name.data(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return RegularFileRead::CannotOpen;
    struct stat info;
    if (::fstat(fd.get(), &info) != 0)
        return RegularFileRead::ReadFailed;
    if (!S_ISREG(info.st_mode))
        return RegularFileRead::NotRegularFile;
    const auto size = static_cast<unsigned long long>(info.st_size);
    if (!headOnly && size > maxBytes)
        return RegularFileRead::TooLarge;
    // One byte more than the size tells whether the file grew since fstat.
    const std::size_t room = headOnly ? maxBytes : static_cast<std::size_t>(size) + 1;
    bytes.resize(room);
    std::size_t used = 0;
    if (!readInto(fd.get(), bytes, used)) {
        bytes.clear();
        return RegularFileRead::ReadFailed;
    }
    if (!headOnly && used > maxBytes) {
        bytes.clear();
        return RegularFileRead::TooLarge;
    }
    bytes.resize(used);
    return RegularFileRead::Read;
}

}  // namespace

RegularFileRead readRegularFile(const wxString& path, std::size_t maxBytes, std::string& bytes)
{
    return readFile(path, maxBytes, false, bytes);
}

RegularFileRead readRegularFileHead(const wxString& path, std::size_t maxBytes, std::string& bytes)
{
    return readFile(path, maxBytes, true, bytes);
}
