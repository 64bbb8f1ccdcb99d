/*
 * Reads a package from a byte source and passes its files to a sink, without touching the file
 * system itself. After the magic bytes come records, each made of a one-byte name length, the
 * name, a four-byte little-endian data length and the data; a name length of zero ends the
 * package. ReadPackage loops over the records, and readRecord has SplitPackageName check the name
 * before the sink hears of it. The first failure ends the reading, and files finished earlier stay
 * with the sink.
 */
#include "UtilsPackageReader.h"

#include "UtilsByteOrder.h"
#include "UtilsByteSource.h"
#include "UtilsStrings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Files are copied through a buffer of this size.
constexpr size_t kCopyBlockBytes = 64 * 1024;

bool isControlByte(unsigned char byte)
{
    return byte < 0x20 || byte == 0x7F;
}

bool isAsciiLetter(char ch)
{
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

// Copies `size` bytes from the source into the sink's current file.
bool copyData(ByteSource& source, uint32_t size, PackageSink& sink)
{
    // Small files get a block of their own size, larger ones are passed on in pieces: 150000 bytes
    // go as 65536, 65536 and 18928.
    std::vector<unsigned char> block(std::min<size_t>(size, kCopyBlockBytes));
    for (uint32_t left = size; left > 0;) {
        const size_t part = std::min<size_t>(left, block.size());
        if (!source.read(block.data(), part) || !sink.writeData(block.data(), part))
            return false;
        left -= static_cast<uint32_t>(part);
    }
    return true;
}

// One record after its name length: false when the package must stop.
bool readRecord(ByteSource& source, unsigned char nameLength, PackageSink& sink)
{
    std::string name(nameLength, '\0');
    std::vector<std::string> components;
    unsigned char lengthBytes[4];
    if (!source.read(name.data(), name.size()) || !SplitPackageName(name, components) ||
        !source.read(lengthBytes, sizeof lengthBytes))
        return false;
    // A length is believed only up to the bytes that are really there, so a short file cannot
    // ask for gigabytes.
    const uint32_t dataLength = decodeLittleEndian32(lengthBytes);
    // An empty file is refused like an overlong one. beginFile comes last, so the sink starts
    // nothing for a record already known to be bad.
    if (dataLength == 0 || dataLength > source.remaining() || !sink.beginFile(components))
        return false;
    if (!copyData(source, dataLength, sink)) {
        // The sink has a file open from here on, so a failed copy must tell it to drop the
        // incomplete one.
        sink.abandonFile();
        return false;
    }
    return sink.finishFile();
}

}  // namespace

bool SplitPackageName(const std::string& name, std::vector<std::string>& components)
{
    components.clear();
    // Every refusal empties the list, so a caller never sees the leading parts of a rejected name.
    auto refuse = [&components] {
        components.clear();
        return false;
    };
    if (name.empty() || !isWellFormedUtf8(name) ||
        std::any_of(name.begin(), name.end(), [](char ch) { return isControlByte(static_cast<unsigned char>(ch)); }))
        return refuse();
    std::string path = name;
    // Done before the checks below, so that "..\x" is split and refused just like "../x".
    // "icons\a.png" gives "icons" and "a.png".
    std::replace(path.begin(), path.end(), '\\', '/');
    if (path[0] == '/' || (path.size() >= 2 && isAsciiLetter(path[0]) && path[1] == ':'))
        return refuse();
    size_t start = 0;
    while (true) {
        // Without a further slash find returns npos, and the minimum turns that into the end of
        // the path, which marks the last component.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string component = path.substr(start, end - start);
        // An empty component comes from a doubled slash or one at the end, so "a//b" and "a/" are
        // both refused.
        if (component.empty() || component == "." || component == "..")
            return refuse();
        components.push_back(component);
        if (end == path.size())
            return true;
        start = end + 1;
    }
}

bool ReadPackage(ByteSource& source, PackageSink& sink)
{
    char magic[4];
    if (!source.read(magic, sizeof magic) || std::memcmp(magic, "QBPK", sizeof magic) != 0)
        return false;
    while (true) {
        unsigned char nameLength = 0;
        // Running out of bytes here is a failure: a package cut off between two records lacks its
        // zero byte and must not pass as complete.
        if (!source.read(&nameLength, 1))
            return false;
        if (nameLength == 0)
            return true;
        if (!readRecord(source, nameLength, sink))
            return false;
    }
}
