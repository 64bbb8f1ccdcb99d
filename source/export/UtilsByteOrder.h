#pragma once
// Fixed-width fields of binary file formats, appended to a byte buffer in the format's
// published byte order: little-endian for BMP and ICO, big-endian for ICNS.
#include <cstddef>
#include <cstdint>
#include <vector>

inline void appendLittleEndian(std::vector<unsigned char>& out, uint32_t value, size_t bytes)
{
    for (size_t i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

inline void appendBigEndian(std::vector<unsigned char>& out, uint32_t value, size_t bytes)
{
    for (size_t i = bytes; i-- > 0;)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}
