/*
 * Implements all-or-nothing reads at a tracked position, over a memory block or a regular file.
 * Both sources keep the position at or below the size, which lets remaining() subtract without
 * wrapping; the bounds checks in seek and read maintain this.
 */
#include "UtilsByteSource.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ByteSource::skip(uint64_t size)
{
    // Comparing with remaining() first keeps the addition from wrapping round for a huge size.
    return size <= remaining() && seek(position() + size);
}

// Null data counts as an empty source, whatever size is given.
MemoryByteSource::MemoryByteSource(const void* data, size_t size)
    : m_data(static_cast<const unsigned char*>(data)), m_size(data ? size : 0)
{}

bool MemoryByteSource::seek(uint64_t offset)
{
    if (offset > m_size)
        return false;
    m_position = static_cast<size_t>(offset);
    return true;
}

bool MemoryByteSource::read(void* out, size_t size)
{
    if (size > remaining())
        return false;
    // An empty source may hold a null pointer, which memcpy must not receive even for zero bytes.
    if (size > 0)
        std::memcpy(out, m_data + m_position, size);
    m_position += size;
    return true;
}

FileByteSource::~FileByteSource()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FileByteSource::open(const wxString& path)
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    // Resetting before the attempt means a failed reopen leaves a closed, empty source.
    m_size = 0;
    m_position = 0;
    const wxCharBuffer name = path.fn_str();
    if (path.empty() || !name.data() || name.length() == 0)
        return false;
    // Checked on the open descriptor, so nothing can be swapped in between a check and the open.
    const int fd = ::open(name.data(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_size = static_cast<uint64_t>(info.st_size);
    return true;
}

bool FileByteSource::seek(uint64_t offset)
{
    if (m_fd < 0 || offset > m_size)
        return false;
    m_position = offset;
    return true;
}

bool FileByteSource::read(void* out, size_t size)
{
    if (m_fd < 0 || size > remaining())
        return false;
    auto* bytes = static_cast<unsigned char*>(out);
    size_t done = 0;
    while (done < size) {
        // A read may deliver fewer bytes than asked, so the loop continues from `done`; the
        // explicit offset makes the descriptor's own position irrelevant.
        const ssize_t n = ::pread(m_fd, bytes + done, size - done, static_cast<off_t>(m_position + done));
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the file now ends before the size recorded at the open.
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    m_position += size;
    return true;
}
