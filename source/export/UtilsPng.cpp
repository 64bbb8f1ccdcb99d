#include "UtilsPng.h"

#include "ExportFailures.h"
#include "SafeFileWriter.h"

#include "plutovg.h"

#include <limits>
#include <new>

namespace {

struct Buffer {
    std::vector<unsigned char>& bytes;
    bool failed = false;
};

// Called from the C encoder: an exception must not unwind through it.
void appendToBuffer(void* closure, void* data, int size)
{
    auto* buffer = static_cast<Buffer*>(closure);
    const auto* bytes = static_cast<const unsigned char*>(data);
    try {
        buffer->bytes.insert(buffer->bytes.end(), bytes, bytes + size);
    } catch (const std::bad_alloc&) {
        buffer->failed = true;
    }
}

bool encode(const wxImage& image, std::vector<unsigned char>& out)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    Buffer buffer{out};
    if (!image.HasAlpha())
        return plutovg_write_png_stream(image.GetData(), width, height, 3, width * 3, appendToBuffer, &buffer) &&
               !buffer.failed;
    // The encoder takes interleaved channels; the toolkit keeps alpha apart.
    const size_t pixels = size_t(width) * size_t(height);
    std::vector<unsigned char> rgba(pixels * 4);
    const unsigned char* rgb = image.GetData();
    const unsigned char* alpha = image.GetAlpha();
    for (size_t i = 0; i < pixels; ++i) {
        rgba[i * 4] = rgb[i * 3];
        rgba[i * 4 + 1] = rgb[i * 3 + 1];
        rgba[i * 4 + 2] = rgb[i * 3 + 2];
        rgba[i * 4 + 3] = alpha[i];
    }
    return plutovg_write_png_stream(rgba.data(), width, height, 4, width * 4, appendToBuffer, &buffer) &&
           !buffer.failed;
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
