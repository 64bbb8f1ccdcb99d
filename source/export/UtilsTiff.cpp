#include "UtilsTiff.h"

#include "UtilsByteOrder.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

namespace {

// Field types of the directory.
constexpr uint16_t kShort = 3;
constexpr uint16_t kLong = 4;
constexpr uint16_t kRational = 5;

constexpr uint16_t kCompressionPackBits = 32773;
constexpr uint16_t kPhotometricRgb = 2;
constexpr uint16_t kExtraSampleUnassociatedAlpha = 2;
constexpr uint16_t kResolutionUnitInch = 2;

// Uncompressed pixel bytes per strip the writer aims at.
constexpr size_t kStripBytes = 8192;

// The longest code PackBits has, for a run and for a literal block alike.
constexpr size_t kMaxPackBitsCode = 128;

size_t runAt(const unsigned char* data, size_t size, size_t at)
{
    size_t run = 1;
    while (at + run < size && run < kMaxPackBitsCode && data[at + run] == data[at])
        ++run;
    return run;
}

struct Entry {
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    uint32_t value;  // the value itself when it fits four bytes, else its offset
};

void putLittleEndian(std::vector<unsigned char>& out, size_t at, uint32_t value, size_t bytes)
{
    for (size_t i = 0; i < bytes; ++i)
        out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

bool encode(const wxImage& image, int resolutionPpi, std::vector<unsigned char>& out)
{
    const uint32_t width = uint32_t(image.GetWidth());
    const uint32_t height = uint32_t(image.GetHeight());
    const bool alpha = image.HasAlpha();
    const uint32_t samples = alpha ? 4 : 3;
    const size_t rowBytes = size_t(width) * samples;
    const uint32_t rowsPerStrip = uint32_t(std::clamp<size_t>(kStripBytes / rowBytes, 1, height));
    const uint32_t strips = (height + rowsPerStrip - 1) / rowsPerStrip;

    // Header, then the strips, then the directory and the arrays it points at.
    out.assign({'I', 'I', 42, 0, 0, 0, 0, 0});
    std::vector<uint32_t> offsets, counts;
    offsets.reserve(strips);
    counts.reserve(strips);
    std::vector<unsigned char> row(rowBytes);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alphas = image.GetAlpha();
    for (uint32_t y = 0; y < height; ++y) {
        if (y % rowsPerStrip == 0) {
            if (out.size() > std::numeric_limits<uint32_t>::max())
                return false;
            offsets.push_back(uint32_t(out.size()));
        }
        const size_t first = size_t(y) * width;
        for (size_t x = 0; x < width; ++x) {
            unsigned char* pixel = row.data() + x * samples;
            pixel[0] = rgb[(first + x) * 3];
            pixel[1] = rgb[(first + x) * 3 + 1];
            pixel[2] = rgb[(first + x) * 3 + 2];
            if (alpha)
                pixel[3] = alphas[first + x];
        }
        // Every row is packed on its own, as the format asks.
        AppendPackBits(row.data(), row.size(), out);
        if (y % rowsPerStrip == rowsPerStrip - 1 || y + 1 == height)
            counts.push_back(uint32_t(out.size() - offsets.back()));
    }
    if (out.size() % 2 != 0)
        out.push_back(0);  // the directory starts on a word boundary

    const uint32_t ppi = uint32_t(std::max(resolutionPpi, 1));
    std::vector<Entry> entries = {
        {256, kLong, 1, width},
        {257, kLong, 1, height},
        {258, kShort, samples, 0},  // 8 bits each, in the arrays
        {259, kShort, 1, kCompressionPackBits},
        {262, kShort, 1, kPhotometricRgb},
        {273, kLong, strips, 0},
        {277, kShort, 1, samples},
        {278, kLong, 1, rowsPerStrip},
        {279, kLong, strips, 0},
        {282, kRational, 1, 0},
        {283, kRational, 1, 0},
        {284, kShort, 1, 1},  // chunky
        {296, kShort, 1, kResolutionUnitInch},
    };
    if (alpha)
        entries.push_back({338, kShort, 1, kExtraSampleUnassociatedAlpha});

    const uint64_t directory = out.size();
    const uint64_t arrays = directory + 2 + 12 * uint64_t(entries.size()) + 4;
    // The arrays: bits per sample, strip offsets, strip byte counts (each inline when one
    // fits), then the two resolutions.
    std::vector<unsigned char> tail;
    const auto arrayAt = [&]() { return uint32_t(arrays + tail.size()); };
    if (arrays + 8 + 8 * uint64_t(strips) + 16 > std::numeric_limits<uint32_t>::max())
        return false;
    for (Entry& entry : entries) {
        if (entry.tag == 258 && samples > 2) {
            entry.value = arrayAt();
            for (uint32_t i = 0; i < samples; ++i)
                appendLittleEndian(tail, 8, 2);
        } else if (entry.tag == 273 || entry.tag == 279) {
            const std::vector<uint32_t>& values = entry.tag == 273 ? offsets : counts;
            if (strips == 1)
                entry.value = values[0];
            else {
                entry.value = arrayAt();
                for (const uint32_t value : values)
                    appendLittleEndian(tail, value, 4);
            }
        } else if (entry.type == kRational) {
            entry.value = arrayAt();
            appendLittleEndian(tail, ppi, 4);
            appendLittleEndian(tail, 1, 4);
        }
    }
    putLittleEndian(out, 4, uint32_t(directory), 4);
    appendLittleEndian(out, uint32_t(entries.size()), 2);
    for (const Entry& entry : entries) {
        appendLittleEndian(out, entry.tag, 2);
        appendLittleEndian(out, entry.type, 2);
        appendLittleEndian(out, entry.count, 4);
        // A single short sits in the first two bytes of the value field.
        appendLittleEndian(out, entry.value, 4);
    }
    appendLittleEndian(out, 0, 4);  // no further directory
    out.insert(out.end(), tail.begin(), tail.end());
    return out.size() <= std::numeric_limits<uint32_t>::max();
}

}  // namespace

void AppendPackBits(const unsigned char* data, size_t size, std::vector<unsigned char>& out)
{
    size_t at = 0;
    while (at < size) {
        const size_t run = runAt(data, size, at);
        if (run >= 3) {
            out.push_back(static_cast<unsigned char>(257 - run));  // -(run - 1) as a signed byte
            out.push_back(data[at]);
            at += run;
            continue;
        }
        // A literal block ends where a run of three begins.
        size_t end = at + 1;
        while (end < size && end - at < kMaxPackBitsCode && runAt(data, size, end) < 3)
            ++end;
        out.push_back(static_cast<unsigned char>(end - at - 1));
        out.insert(out.end(), data + at, data + end);
        at = end;
    }
}

bool EncodeTiff(const wxImage& image, int resolutionPpi, std::vector<unsigned char>& out)
{
    out.clear();
    if (!image.IsOk() || image.GetWidth() < 1 || image.GetHeight() < 1)
        return false;
    bool ok = false;
    try {
        ok = encode(image, resolutionPpi, out);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (!ok)
        out.clear();
    return ok;
}
