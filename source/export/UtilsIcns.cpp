#include "UtilsIcns.h"

#include "SafeFileWriter.h"
#include "UtilsByteOrder.h"

#include <cstdint>
#include <limits>

namespace {

// The file header ("icns", length) and every element header (type, length) are 8 bytes.
const uint64_t kHeaderSize = 8;

bool writeHeader(SafeFileWriter& file, const char* type, uint64_t length)
{
    std::vector<unsigned char> header(type, type + 4);
    appendBigEndian(header, uint32_t(length), 4);
    return file.write(header.data(), header.size());
}

}  // namespace

bool SaveICNS(const std::vector<wxImage>& images, const wxString& path, const IcnsPngEncoder& encodePng)
{
    std::vector<IcnsElement> elements;
    if (!MakeIcnsElements(images, encodePng, elements) || elements.empty())
        return false;
    // Every payload is known before the file is opened, so the header is written with its
    // final length and nothing is patched afterwards.
    uint64_t total = kHeaderSize;
    for (const IcnsElement& element : elements)
        total += kHeaderSize + element.payload.size();
    if (total > std::numeric_limits<uint32_t>::max())
        return false;

    SafeFileWriter file;
    if (!file.open(path) || !writeHeader(file, "icns", total))
        return false;
    for (const IcnsElement& element : elements)
        if (!writeHeader(file, element.type.data(), kHeaderSize + element.payload.size()) ||
            !file.write(element.payload.data(), element.payload.size()))
            return false;
    return file.commit();
}
