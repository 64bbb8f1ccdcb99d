#include "UtilsIco.h"

#include "ExportFailures.h"
#include "SafeFileWriter.h"
#include "UtilsBmp.h"
#include "UtilsByteOrder.h"
#include "UtilsImageAlpha.h"
#include "UtilsPng.h"

#include <wx/intl.h>

#include <cstdint>
#include <limits>

namespace {

const uint32_t kIconDirSize = 6;
const uint32_t kIconDirEntrySize = 16;
const uint32_t kIconType = 1;
// From this width on an entry holds a PNG stream and its size bytes say 0 (meaning 256).
const int kPngEntryWidth = 256;

struct Entry {
    int width = 0;
    int height = 0;
    uint32_t size = 0;
    uint32_t offset = 0;
};

void appendEntry(std::vector<unsigned char>& out, const Entry& entry)
{
    const bool large = entry.width >= kPngEntryWidth;
    out.push_back(large ? 0 : static_cast<unsigned char>(entry.width));
    out.push_back(large ? 0 : static_cast<unsigned char>(entry.height & 0xFF));
    out.push_back(0);                // colour count
    out.push_back(0);                // reserved
    appendLittleEndian(out, 1, 2);   // planes
    appendLittleEndian(out, 32, 2);  // bits per pixel
    appendLittleEndian(out, entry.size, 4);
    appendLittleEndian(out, entry.offset, 4);
}

// Writes one image's data at the file's position and fills its entry.
Result<> writeImage(const wxImage& source, SafeFileWriter& file, Entry& entry, const PngEncoder& encodePng)
{
    if (!source.IsOk())
        return InvalidImageFailure();
    const wxFileOffset offset = file.tell();
    if (offset < 0)
        return file.status();
    if (uint64_t(offset) > std::numeric_limits<uint32_t>::max())
        return ImageTooLargeFailure("ICO");
    // Every entry is 32 bits with alpha.
    const wxImage image = WithAlphaChannel(source);
    entry.width = image.GetWidth();
    entry.height = image.GetHeight();
    entry.offset = uint32_t(offset);
    if (entry.width >= kPngEntryWidth)
        return WritePng(image, wxString(), &file, &entry.size, encodePng);
    entry.size = BmpIcoEntrySize(entry.width, entry.height);
    if (entry.size == 0)
        return ImageTooLargeFailure("ICO");
    return WriteBmp(image, wxString(), 0, false, &file, true);
}

}  // namespace

bool SaveICO(const std::vector<wxImage>& images, const wxString& path, const PngEncoder& encodePng)
{
    return WriteIco(images, path, encodePng).ok();
}

Result<> WriteIco(const std::vector<wxImage>& images, const wxString& path, const PngEncoder& encodePng)
{
    if (images.empty())
        return fail(_("The icon has no image to write."));
    if (images.size() > std::numeric_limits<uint16_t>::max())
        return fail(_("An ICO file holds at most 65535 images."));
    // Every image is checked before the file is opened, so that a bad one is named as such.
    for (const wxImage& image : images)
        if (!image.IsOk())
            return InvalidImageFailure();
    SafeFileWriter file;
    if (const Result<> opened = file.open(path); !opened)
        return opened;
    std::vector<unsigned char> head;
    appendLittleEndian(head, 0, 2);  // reserved
    appendLittleEndian(head, kIconType, 2);
    appendLittleEndian(head, uint32_t(images.size()), 2);
    // The directory is written as zeros first and filled once every entry's size is known.
    head.resize(kIconDirSize + kIconDirEntrySize * images.size(), 0);
    if (!file.write(head.data(), head.size()))
        return file.status();

    std::vector<Entry> entries(images.size());
    for (size_t i = 0; i < images.size(); ++i)
        if (const Result<> written = writeImage(images[i], file, entries[i], encodePng); !written)
            return written;

    std::vector<unsigned char> directory;
    for (const Entry& entry : entries)
        appendEntry(directory, entry);
    if (file.seek(kIconDirSize))
        file.write(directory.data(), directory.size());
    return file.commit();
}
