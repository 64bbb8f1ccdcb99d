#include "UtilsPng.h"

#include "ExportFailures.h"
#include "SafeFileWriter.h"

#include "UtilsByteOrder.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// Images up to this many pixels (256 x 256) are icons where every byte counts: each row takes
// the filter that suits it and zlib compresses as hard as it can. Larger ones are encoded for
// speed: the Up filter, which turns flat areas into zeros, and run-length matching, which a
// 2,048-pixel image then compresses in a fraction of the time at a little more size.
constexpr size_t kSmallImagePixels = 256 * 256;

enum Filter : unsigned char {
    kNone = 0,
    kSub = 1,
    kUp = 2,
    kAverage = 3,
    kPaeth = 4
};

unsigned char paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<unsigned char>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// `row` filtered with `filter` against `previous` (zeros for the first row) into `out`, the
// filter byte first.
void filterRow(Filter filter, const unsigned char* row, const unsigned char* previous, size_t bytes, size_t channels,
               unsigned char* out)
{
    out[0] = filter;
    for (size_t i = 0; i < bytes; ++i) {
        const int left = i >= channels ? row[i - channels] : 0;
        const int up = previous[i];
        const int upLeft = i >= channels ? previous[i - channels] : 0;
        int predicted = 0;
        switch (filter) {
        case kSub: predicted = left; break;
        case kUp: predicted = up; break;
        case kAverage: predicted = (left + up) / 2; break;
        case kPaeth: predicted = paeth(left, up, upLeft); break;
        default: break;
        }
        out[i + 1] = static_cast<unsigned char>(row[i] - predicted);
    }
}

// The usual guess at the filter that compresses best: the smallest sum of the filtered bytes
// taken as signed values.
uint64_t filteredCost(const unsigned char* filtered, size_t bytes)
{
    uint64_t cost = 0;
    for (size_t i = 1; i <= bytes; ++i)
        cost += uint64_t(std::abs(int(static_cast<signed char>(filtered[i]))));
    return cost;
}

void appendChunk(std::vector<unsigned char>& out, const char* type, const unsigned char* data, size_t size)
{
    appendBigEndian(out, uint32_t(size), 4);
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size > 0)
        out.insert(out.end(), data, data + size);
    appendBigEndian(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))), 4);
}

bool encode(const wxImage& image, std::vector<unsigned char>& out)
{
    const size_t width = size_t(image.GetWidth());
    const size_t height = size_t(image.GetHeight());
    const bool alpha = image.HasAlpha();
    const size_t channels = alpha ? 4 : 3;
    const size_t rowBytes = width * channels;
    const bool small = width * height <= kSmallImagePixels;

    z_stream zip{};
    if (deflateInit2(&zip, small ? Z_BEST_COMPRESSION : 1, Z_DEFLATED, 15, 8, small ? Z_DEFAULT_STRATEGY : Z_RLE) !=
        Z_OK)
        return false;
    // The deflated stream grows in blocks rather than in one buffer of the worst case, which
    // for a large image would be as large as the pixels.
    std::vector<unsigned char> compressed;
    unsigned char block[65536];
    const auto deflateRow = [&](const unsigned char* data, size_t size, int flush) {
        zip.next_in = const_cast<unsigned char*>(data);
        zip.avail_in = uInt(size);
        int status = Z_OK;
        do {
            zip.next_out = block;
            zip.avail_out = sizeof block;
            status = deflate(&zip, flush);
            if (status == Z_STREAM_ERROR)
                return false;
            compressed.insert(compressed.end(), block, block + (sizeof block - zip.avail_out));
        } while (zip.avail_out == 0);
        return zip.avail_in == 0 && (flush != Z_FINISH || status == Z_STREAM_END);
    };

    // Interleaved rows (the toolkit keeps alpha apart), the one before, and the filtered row.
    std::vector<unsigned char> row(rowBytes), previous(rowBytes, 0), filtered(rowBytes + 1), best(rowBytes + 1);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alphas = image.GetAlpha();
    bool ok = true;
    for (size_t y = 0; y < height && ok; ++y) {
        for (size_t x = 0; x < width; ++x) {
            const size_t pixel = y * width + x;
            unsigned char* to = row.data() + x * channels;
            to[0] = rgb[pixel * 3];
            to[1] = rgb[pixel * 3 + 1];
            to[2] = rgb[pixel * 3 + 2];
            if (alpha)
                to[3] = alphas[pixel];
        }
        if (small) {
            uint64_t bestCost = UINT64_MAX;
            for (const Filter filter : {kNone, kSub, kUp, kAverage, kPaeth}) {
                filterRow(filter, row.data(), previous.data(), rowBytes, channels, filtered.data());
                const uint64_t cost = filteredCost(filtered.data(), rowBytes);
                if (cost < bestCost) {
                    bestCost = cost;
                    best.swap(filtered);
                }
            }
        } else
            filterRow(kUp, row.data(), previous.data(), rowBytes, channels, best.data());
        ok = deflateRow(best.data(), best.size(), y + 1 == height ? Z_FINISH : Z_NO_FLUSH);
        row.swap(previous);
    }
    deflateEnd(&zip);
    if (!ok)
        return false;

    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.assign(kSignature, kSignature + 8);
    std::vector<unsigned char> header;
    appendBigEndian(header, uint32_t(width), 4);
    appendBigEndian(header, uint32_t(height), 4);
    header.push_back(8);                     // bits per sample
    header.push_back(alpha ? 6 : 2);         // RGBA or RGB
    header.insert(header.end(), {0, 0, 0});  // deflate, adaptive filtering, no interlace
    appendChunk(out, "IHDR", header.data(), header.size());
    appendChunk(out, "IDAT", compressed.data(), compressed.size());
    appendChunk(out, "IEND", nullptr, 0);
    return true;
}

}  // namespace

bool EncodePng(const wxImage& image, std::vector<unsigned char>& out)
{
    out.clear();
    if (!image.IsOk() || image.GetWidth() < 1 || image.GetHeight() < 1)
        return false;
    // The encoder's own row-size limit, checked before a copy of the pixels is made.
    const int channels = image.HasAlpha() ? 4 : 3;
    if (int64_t(image.GetWidth()) * channels * image.GetHeight() > std::numeric_limits<int>::max() / 2)
        return false;
    bool ok = false;
    try {
        ok = encode(image, out);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    if (!ok)
        out.clear();
    return ok;
}

bool SaveAsPng(const wxImage& image, const wxString& path, int /*resolutionPpi*/, SafeFileWriter* file,
               uint32_t* bytesWritten)
{
    return WritePng(image, path, file, bytesWritten).ok();
}

Result<> WritePng(const wxImage& image, const wxString& path, SafeFileWriter* file, uint32_t* bytesWritten,
                  const PngEncoder& encodePng)
{
    if (bytesWritten)
        *bytesWritten = 0;
    if (!image.IsOk() || image.GetWidth() < 1 || image.GetHeight() < 1)
        return InvalidImageFailure();
    std::vector<unsigned char> stream;
    if (!encodePng(image, stream) || stream.size() > std::numeric_limits<uint32_t>::max())
        return ImageTooLargeFailure("PNG");
    if (!file) {
        SafeFileWriter own;
        if (const Result<> opened = own.open(path); !opened)
            return opened;
        own.write(stream.data(), stream.size());
        return own.commit();
    }
    if (!file->write(stream.data(), stream.size()))
        return file->status();
    if (bytesWritten)
        *bytesWritten = uint32_t(stream.size());
    return {};
}
