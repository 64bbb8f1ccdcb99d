#include "UtilsIcns.h"

#include "ExportFailures.h"
#include "SafeFileWriter.h"
#include "UtilsByteOrder.h"

#include <wx/intl.h>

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
    return WriteIcns(images, path, encodePng).ok();
}

Result<> WriteIcns(const std::vector<wxImage>& images, const wxString& path, const IcnsPngEncoder& encodePng)
{
    for (const wxImage& image : images)
        if (!image.IsOk())
            return InvalidImageFailure();
    std::vector<IcnsElement> elements;
    if (!MakeIcnsElements(images, encodePng, elements))
        return fail(_("An image of the icon could not be encoded for an ICNS file."));
    if (elements.empty())
        return fail(_("None of the icon's sizes is one an ICNS file can hold (16, 32, 48, 64, 128, 256, 512 or "
                      "1024 pixels)."));
    // Every payload is known before the file is opened, so the header is written with its
    // final length and nothing is patched afterwards.
    uint64_t total = kHeaderSize;
    for (const IcnsElement& element : elements)
        total += kHeaderSize + element.payload.size();
    if (total > std::numeric_limits<uint32_t>::max())
        return ImageTooLargeFailure("ICNS");

    SafeFileWriter file;
    if (const Result<> opened = file.open(path); !opened)
        return opened;
    // A failed write spoils every later one; the commit then reports the first failure.
    writeHeader(file, "icns", total);
    for (const IcnsElement& element : elements)
        if (!writeHeader(file, element.type.data(), kHeaderSize + element.payload.size()) ||
            !file.write(element.payload.data(), element.payload.size()))
            break;
    return file.commit();
}
