// Sample-icon package bytes for tests: the magic, one record per (name, data) pair, and the
// end byte unless left out.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace package_builder {

using Record = std::pair<std::string, std::string>;

inline std::string littleEndian32(uint32_t value)
{
    std::string out;
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

inline std::string record(const std::string& name, const std::string& data)
{
    return static_cast<char>(name.size()) + name + littleEndian32(static_cast<uint32_t>(data.size())) + data;
}

inline std::string package(const std::vector<Record>& records, bool endByte = true)
{
    std::string out = "QBPK";
    for (const Record& r : records)
        out += record(r.first, r.second);
    if (endByte)
        out += '\0';
    return out;
}

}  // namespace package_builder
