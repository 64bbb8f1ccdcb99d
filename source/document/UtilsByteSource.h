#pragma once
// Where the binary readers (swatch files, sample-icon packages) take their bytes from: memory
// in tests and fuzzers, a file otherwise. The number of bytes left is always known, so a
// reader can refuse a length field larger than what the source still holds before it acts on
// it, and every read delivers all the bytes asked for or fails.
#include <wx/string.h>

#include <cstddef>
#include <cstdint>

class ByteSource {
public:
    virtual ~ByteSource() = default;

    // The bytes from the current position to the end.
    virtual uint64_t remaining() const = 0;
    // The current position, counted from the first byte.
    virtual uint64_t position() const = 0;
    // Moves to an absolute position within the source (the end included); false otherwise.
    virtual bool seek(uint64_t offset) = 0;
    // Exactly `size` bytes into `out` and the position past them. False when fewer remain or
    // the read fails; the position is then unspecified.
    virtual bool read(void* out, size_t size) = 0;

    // Moves past `size` bytes; false when fewer remain.
    bool skip(uint64_t size);
};

// Bytes held by the caller, who keeps them alive while the source is used.
class MemoryByteSource final : public ByteSource {
public:
    MemoryByteSource(const void* data, size_t size);

    uint64_t remaining() const override { return m_size - m_position; }
    uint64_t position() const override { return m_position; }
    bool seek(uint64_t offset) override;
    bool read(void* out, size_t size) override;

private:
    const unsigned char* m_data;
    size_t m_size;
    size_t m_position = 0;
};

// A regular file, read where it stands. Only regular files are opened, and the open never
// blocks, so a FIFO or a device at the path cannot hang the reader. The size is taken at the
// open; a file that shrinks afterwards makes the reads past its new end fail.
class FileByteSource final : public ByteSource {
public:
    FileByteSource() = default;
    ~FileByteSource() override;
    FileByteSource(const FileByteSource&) = delete;
    FileByteSource& operator=(const FileByteSource&) = delete;

    // False when the path does not convert to a file name, cannot be opened for reading, or
    // is not a regular file.
    bool open(const wxString& path);
    bool isOpen() const { return m_fd >= 0; }

    uint64_t remaining() const override { return m_size - m_position; }
    uint64_t position() const override { return m_position; }
    bool seek(uint64_t offset) override;
    bool read(void* out, size_t size) override;

private:
    int m_fd = -1;
    uint64_t m_size = 0;
    uint64_t m_position = 0;
};
