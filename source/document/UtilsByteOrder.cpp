/*
 * Converts numbers to and from bytes with shifts alone, so the results are the same on any
 * machine. The file functions pass each number through a small local buffer: a read decodes only
 * after all bytes have arrived, and a write encodes first and then demands a full transfer.
 */
#include "UtilsByteOrder.h"

#include <wx/file.h>

uint16_t decodeBigEndian16(const unsigned char* bytes)
{
    return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]);
}

uint32_t decodeBigEndian32(const unsigned char* bytes)
{
    // Each byte is widened before shifting; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return (static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
           (static_cast<uint32_t>(bytes[2]) << 8) | static_cast<uint32_t>(bytes[3]);
}

uint32_t decodeLittleEndian32(const unsigned char* bytes)
{
    return (static_cast<uint32_t>(bytes[3]) << 24) | (static_cast<uint32_t>(bytes[2]) << 16) |
           (static_cast<uint32_t>(bytes[1]) << 8) | static_cast<uint32_t>(bytes[0]);
}

void encodeBigEndian16(uint16_t value, unsigned char* bytes)
{
    // The narrowing casts keep the low eight bits: 0x1234 is stored as 0x12, 0x34.
    bytes[0] = static_cast<unsigned char>(value >> 8);
    bytes[1] = static_cast<unsigned char>(value);
}

void encodeBigEndian32(uint32_t value, unsigned char* bytes)
{
    bytes[0] = static_cast<unsigned char>(value >> 24);
    bytes[1] = static_cast<unsigned char>(value >> 16);
    bytes[2] = static_cast<unsigned char>(value >> 8);
    bytes[3] = static_cast<unsigned char>(value);
}

namespace {

bool readExactly(wxFile& file, unsigned char* bytes, size_t size)
{
    // One comparison rejects both a short count at the end of the file and the negative result of
    // a failed read.
    return file.IsOpened() && file.Read(bytes, size) == static_cast<ssize_t>(size);
}

bool writeExactly(wxFile& file, const unsigned char* bytes, size_t size)
{
    // A failed write may leave part of the number in the file; nothing is rolled back.
    return file.IsOpened() && file.Write(bytes, size) == size;
}

}  // namespace

bool ReadAppleWord(wxFile& file, uint16_t& value)
{
    unsigned char bytes[2];
    if (!readExactly(file, bytes, sizeof bytes))
        return false;
    value = decodeBigEndian16(bytes);
    return true;
}

bool WriteAppleWord(wxFile& file, uint16_t value)
{
    unsigned char bytes[2];
    encodeBigEndian16(value, bytes);
    return writeExactly(file, bytes, sizeof bytes);
}

bool ReadAppleDWord(wxFile& file, uint32_t& value)
{
    unsigned char bytes[4];
    // A short read leaves `value` alone but does not restore the file position.
    if (!readExactly(file, bytes, sizeof bytes))
        return false;
    value = decodeBigEndian32(bytes);
    return true;
}

bool WriteAppleDWord(wxFile& file, uint32_t value)
{
    unsigned char bytes[4];
    encodeBigEndian32(value, bytes);
    return writeExactly(file, bytes, sizeof bytes);
}

uint32_t SwapByteOrdersIfApple(uint32_t value)
{
    return value;
}
