/*
 * Turns an image into the bytes of a Windows bitmap, either streamed through a file writer or
 * built whole in a memory buffer. Both routes check the image and resolution, let layoutFor fix
 * every size up front, refuse a total that passes 32 bits, then emit the headers and the pixel
 * rows from the bottom up. The same layout drives the header fields, the row format and the buffer
 * sizes, so a change to it must be matched in headers and fillRow. Rows come from fillRow in both
 * routes; only the streamed one can make an icon entry with its mask.
 */
#include "UtilsBmp.h"

#include "ExportFailures.h"
#include "ExportSettings.h"
#include "SafeFileWriter.h"
#include "UtilsByteOrder.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

namespace {

const uint32_t kFileHeaderSize = 14;
const uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER
const uint32_t kV4HeaderSize = 108;   // BITMAPV4HEADER
const uint32_t kCompressionRgb = 0;
const uint32_t kCompressionBitFields = 3;

// Sizes of one flavour for one image; `total` counts every byte the writer emits.
struct BmpLayout {
    bool fileHeader = true;
    bool v4 = false;
    bool icoEntry = false;
    uint32_t infoSize = kInfoHeaderSize;
    uint32_t bits = 32;
    // Bytes from one colour row to the next, padding included.
    uint64_t colourStride = 0;
    // Stays 0 outside an icon entry, which leaves the mask buffer in writeBmp empty.
    uint64_t maskStride = 0;
    uint64_t imageSize = 0;
    uint64_t total = 0;
};

// Decides the flavour and derives its sizes. A 16 x 16 icon entry has colour rows of 64 bytes and
// mask rows of 4, so imageSize is 68 * 16 = 1088 and total is 1128 with the 40-byte header.
BmpLayout layoutFor(int width, int height, bool hasAlpha, bool headerV4, bool icoEntry)
{
    BmpLayout layout;
    layout.icoEntry = icoEntry;
    layout.fileHeader = !icoEntry;
    // V4 applies only where there is alpha to describe; without it the request is dropped and the
    // 40-byte header is used.
    layout.v4 = headerV4 && !icoEntry && hasAlpha;
    layout.infoSize = layout.v4 ? kV4HeaderSize : kInfoHeaderSize;
    layout.bits = (hasAlpha || icoEntry) ? 32 : 24;
    const uint64_t w = uint64_t(width), h = uint64_t(height);
    // Rounds the row's bits up to whole 32-bit words. For 5 pixels at 24 bits: (120 + 31) / 32 = 4
    // words, so 16 bytes, of which 15 hold pixels.
    layout.colourStride = (layout.bits * w + 31) / 32 * 4;
    layout.maskStride = icoEntry ? (w + 31) / 32 * 4 : 0;
    layout.imageSize = (layout.colourStride + layout.maskStride) * h;
    layout.total = (layout.fileHeader ? kFileHeaderSize : 0) + layout.infoSize + layout.imageSize;
    return layout;
}

// Must pass before headers is called, which narrows total and imageSize to 32 bits.
bool fitsSizeFields(const BmpLayout& layout)
{
    return layout.total <= std::numeric_limits<uint32_t>::max();
}

// Pixels per metre from pixels per inch; -1 when the value has no place in the header.
int64_t pixelsPerMetre(int resolutionPpi)
{
    const int ppi = resolutionPpi == 0 ? gDefaultSaveBitmapPPI : resolutionPpi;
    if (ppi < 0)
        return -1;
    // The product is taken in 64 bits so that a large ppi cannot overflow it. The division
    // truncates: 96 ppi gives 377952 / 100 = 3779.
    const int64_t ppm = int64_t(ppi) * 3937 / 100;
    return ppm <= std::numeric_limits<int32_t>::max() ? ppm : -1;
}

// Appends the fields strictly in file order, so their sequence and widths are the format itself.
// The result is 54 bytes for a plain file, 122 with V4 and 40 for an icon entry, which is what
// layoutFor counted into total.
std::vector<unsigned char> headers(const BmpLayout& layout, int width, int height, uint32_t ppm)
{
    std::vector<unsigned char> out;
    if (layout.fileHeader) {
        out.push_back('B');
        out.push_back('M');
        appendLittleEndian(out, uint32_t(layout.total), 4);
        appendLittleEndian(out, 0, 2);
        appendLittleEndian(out, 0, 2);
        // Offset of the first pixel row from the start of the file: 54, or 122 with V4.
        appendLittleEndian(out, kFileHeaderSize + layout.infoSize, 4);
    }
    appendLittleEndian(out, layout.infoSize, 4);
    appendLittleEndian(out, uint32_t(width), 4);
    // An ICO entry counts the mask rows in its height.
    appendLittleEndian(out, uint32_t(layout.icoEntry ? 2 * int64_t(height) : height), 4);
    appendLittleEndian(out, 1, 2);
    appendLittleEndian(out, layout.bits, 2);
    appendLittleEndian(out, layout.v4 ? kCompressionBitFields : kCompressionRgb, 4);
    appendLittleEndian(out, uint32_t(layout.imageSize), 4);
    appendLittleEndian(out, layout.icoEntry ? 0 : ppm, 4);
    appendLittleEndian(out, layout.icoEntry ? 0 : ppm, 4);
    appendLittleEndian(out, 0, 4);  // colours used
    appendLittleEndian(out, 0, 4);  // important colours
    if (layout.v4) {
        // Masks for red, green, blue and alpha within a little-endian 32-bit pixel. They match the
        // byte order blue, green, red, alpha that fillRow writes, so the two must change together.
        appendLittleEndian(out, 0x00FF0000, 4);
        appendLittleEndian(out, 0x0000FF00, 4);
        appendLittleEndian(out, 0x000000FF, 4);
        appendLittleEndian(out, 0xFF000000, 4);
        // Colour-space type, end points and gamma: none given.
        out.insert(out.end(), 4 + 36 + 12, 0);
    }
    return out;
}

// One image row in file order; for an ICO entry also that row's AND-mask bits. With `flatten`
// a 24-bit row of the image's pixels flattened.
void fillRow(const wxImage& image, const BmpLayout& layout, int y, unsigned char* row, unsigned char* maskRow,
             const PixelFlattening* flatten = nullptr)
{
    const int width = image.GetWidth();
    const unsigned char* rgb = image.GetData() + size_t(y) * size_t(width) * 3;
    const unsigned char* alpha = image.HasAlpha() ? image.GetAlpha() + size_t(y) * size_t(width) : nullptr;
    // Pixels are flattened one at a time through a small buffer, because apply gives red first and
    // the file wants blue first. An image without alpha has nothing to blend and takes the 24-bit
    // branch of the loop below.
    if (flatten != nullptr && alpha != nullptr) {
        for (int x = 0; x < width; ++x, rgb += 3, row += 3) {
            unsigned char flat[3];
            flatten->apply(rgb, alpha[x], flat);
            row[0] = flat[2];
            row[1] = flat[1];
            row[2] = flat[0];
        }
        return;
    }
    for (int x = 0; x < width; ++x, rgb += 3) {
        if (layout.bits == 24) {
            row[0] = rgb[2];
            row[1] = rgb[1];
            row[2] = rgb[0];
            row += 3;
            continue;
        }
        // A 32-bit layout requires an alpha channel, since alpha is read here without a test.
        // Callers ensure it: the layout is 32-bit only for an image with alpha or an icon entry,
        // and WriteBmp rejects an entry without alpha.
        const unsigned char a = alpha[x];
        // Under the 40-byte header readers that ignore alpha would show the colour of a fully
        // transparent pixel; the V4 header states alpha, so the colour is kept there.
        const bool clear = a == 0 && !layout.v4;
        row[0] = clear ? 0 : rgb[2];
        row[1] = clear ? 0 : rgb[1];
        row[2] = clear ? 0 : rgb[0];
        row[3] = a;
        row += 4;
        // The leftmost pixel takes the highest bit: x = 10 sets 0x20 in byte 1. Bits are only ever
        // added, so the mask must start out zeroed.
        if (maskRow && a == 0)
            maskRow[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    }
}

bool writeBmp(const wxImage& image, const BmpLayout& layout, uint32_t ppm, SafeFileWriter& out)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const std::vector<unsigned char> head = headers(layout, width, height, ppm);
    if (!out.write(head.data(), head.size()))
        return false;
    // One buffer serves all rows. fillRow never touches the padding at its end, so the zeros set
    // here remain valid for each row.
    std::vector<unsigned char> row(layout.colourStride, 0);
    std::vector<unsigned char> mask(layout.maskStride * uint64_t(height), 0);
    for (int y = height - 1; y >= 0; --y) {
        // Mask row 0 belongs to the bottom image row, like the colour rows.
        unsigned char* maskRow = layout.icoEntry ? mask.data() + layout.maskStride * uint64_t(height - 1 - y) : nullptr;
        fillRow(image, layout, y, row.data(), maskRow);
        if (!out.write(row.data(), row.size()))
            return false;
    }
    // The mask follows all colour rows, so it is gathered during the loop and written in one piece
    // afterwards.
    return mask.empty() || out.write(mask.data(), mask.size());
}

}  // namespace

namespace {

// The whole file in `out`, its rows filled in place.
Result<> encodeBmp(const wxImage& image, int resolutionPpi, bool headerV4, const PixelFlattening* flatten,
                   std::vector<unsigned char>& out)
{
    if (!image.IsOk() || image.GetWidth() < 1 || image.GetHeight() < 1) {
        out.clear();
        return InvalidImageFailure();
    }
    const int64_t ppm = pixelsPerMetre(resolutionPpi);
    if (ppm < 0) {
        out.clear();
        return fail(wxString::Format(_("The resolution of %d pixels per inch cannot be stored in a BMP file."),
                                     resolutionPpi == 0 ? gDefaultSaveBitmapPPI : resolutionPpi));
    }
    // Flattening removes the alpha, so the layout must be the 24-bit one even if the image has an
    // alpha channel.
    const bool alpha = image.HasAlpha() && flatten == nullptr;
    const BmpLayout layout = layoutFor(image.GetWidth(), image.GetHeight(), alpha, headerV4, false);
    if (!fitsSizeFields(layout)) {
        out.clear();
        return ImageTooLargeFailure("BMP");
    }
    try {
        const std::vector<unsigned char> head = headers(layout, image.GetWidth(), image.GetHeight(), uint32_t(ppm));
        // Every byte is written below, so a buffer of an earlier file is taken as it is rather
        // than cleared first.
        out.resize(size_t(layout.total));
        std::copy(head.begin(), head.end(), out.begin());
        // Pixel bytes per row; the rest up to the stride is zeroed row by row, because a reused
        // buffer may still hold old bytes there.
        const size_t filled = size_t(image.GetWidth()) * (layout.bits / 8);
        unsigned char* row = out.data() + head.size();
        for (int y = image.GetHeight() - 1; y >= 0; --y, row += layout.colourStride) {
            fillRow(image, layout, y, row, nullptr, flatten);
            std::fill(row + filled, row + layout.colourStride, 0);
        }
    } catch (const std::bad_alloc&) {
        out.clear();
        return ImageTooLargeFailure("BMP");
    }
    return {};
}

}  // namespace

Result<> EncodeBmp(const wxImage& image, int resolutionPpi, bool headerV4, std::vector<unsigned char>& out)
{
    return encodeBmp(image, resolutionPpi, headerV4, nullptr, out);
}

Result<> EncodeFlatBmp(const wxImage& image, const PixelFlattening& flatten, int resolutionPpi,
                       std::vector<unsigned char>& out)
{
    return encodeBmp(image, resolutionPpi, false, &flatten, out);
}

uint32_t BmpIcoEntrySize(int width, int height)
{
    if (width < 1 || height < 1)
        return 0;
    // Uses the same layout as WriteBmp does for an entry, so the size equals the bytes later
    // written.
    const BmpLayout layout = layoutFor(width, height, true, false, true);
    return fitsSizeFields(layout) ? uint32_t(layout.total) : 0;
}

bool SaveAsBmp(const wxImage& image, const wxString& path, int resolutionPpi, bool headerV4, SafeFileWriter* file,
               bool icoEntry)
{
    return WriteBmp(image, path, resolutionPpi, headerV4, file, icoEntry).ok();
}

Result<> WriteBmp(const wxImage& image, const wxString& path, int resolutionPpi, bool headerV4, SafeFileWriter* file,
                  bool icoEntry)
{
    if (!image.IsOk() || image.GetWidth() < 1 || image.GetHeight() < 1)
        return InvalidImageFailure();
    // A 32-bit entry with mask needs alpha; the ICO writer gives every image an alpha channel.
    if (icoEntry && !image.HasAlpha())
        return fail(_("An icon entry needs an image with an alpha channel."));
    // An ICO entry carries no resolution.
    const int64_t ppm = icoEntry ? 0 : pixelsPerMetre(resolutionPpi);
    if (ppm < 0)
        return fail(wxString::Format(_("The resolution of %d pixels per inch cannot be stored in a BMP file."),
                                     resolutionPpi == 0 ? gDefaultSaveBitmapPPI : resolutionPpi));
    const BmpLayout layout = layoutFor(image.GetWidth(), image.GetHeight(), image.HasAlpha(), headerV4, icoEntry);
    if (!fitsSizeFields(layout))
        return ImageTooLargeFailure("BMP");
    try {
        // A writer passed in is neither opened nor committed here; that stays with the caller, who
        // can go on writing after the bitmap.
        if (file)
            return writeBmp(image, layout, uint32_t(ppm), *file) ? Result<>() : file->status();
        SafeFileWriter own;
        if (const Result<> opened = own.open(path); !opened)
            return opened;
        // The result can be ignored because commit reports an earlier failed write.
        writeBmp(image, layout, uint32_t(ppm), own);
        return own.commit();
    } catch (const std::bad_alloc&) {
        return ImageTooLargeFailure("BMP");
    }
}
