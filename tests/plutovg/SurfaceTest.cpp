/*
 * Checks how surfaces are created, wrapped around foreign memory, cleared, converted, saved and
 * loaded. The image tests share one path: patternSurface makes known pixels, the PNG writer hands
 * its bytes to collect, and base64Encode turns them into text for the loader. What comes back is
 * compared pixel by pixel. The tests keep no state between them; each builds its own surfaces and
 * buffers.
 */
#include "RasterTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

TEST(PlutovgSurface, CreateRefusesImpossibleSizes)
{
    struct Case {
        int w, h;
        bool ok;
    };
    // The last case has both sides under the refused 32768, but needs 30000 * 30000 * 4 =
    // 3,600,000,000 bytes, more than a signed 32-bit int holds.
    const Case cases[] = {{1, 1, true},      {32, 16, true},    {0, 10, false},       {10, -1, false},
                          {32768, 1, false}, {1, 40000, false}, {30000, 30000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        SurfacePtr s(plutovg_surface_create(c.w, c.h));
        EXPECT_EQ(s != nullptr, c.ok);
        // A null surface is harmless everywhere.
        CanvasPtr canvas(plutovg_canvas_create(s.get()));
        EXPECT_EQ(canvas != nullptr, c.ok);
        if (s) {
            EXPECT_EQ(plutovg_surface_get_width(s.get()), c.w);
            EXPECT_EQ(plutovg_surface_get_stride(s.get()), c.w * 4);
            // The last pixel is read because it also shows that the memory reaches the far corner.
            EXPECT_EQ(pixelAt(s.get(), c.w - 1, c.h - 1).a, 0);  // zeroed
        }
    }
    EXPECT_EQ(plutovg_surface_get_data(nullptr), nullptr);
    EXPECT_EQ(plutovg_surface_get_width(nullptr), 0);
}

TEST(PlutovgSurface, WrapsCallerBuffersWithAStride)
{
    // Rows of 8 pixels hold a picture 6 wide: the stride is 32 bytes, of which 24 are picture and
    // 8 are padding. The buffer is declared before the surface, so it outlives it.
    std::vector<uint32_t> buffer(8 * 4, 0);
    SurfacePtr s(plutovg_surface_create_for_data(reinterpret_cast<unsigned char*>(buffer.data()), 6, 4, 32));
    ASSERT_TRUE(s);
    plutovg_color_t red = {1, 0, 0, 1};
    plutovg_surface_clear(s.get(), &red);
    EXPECT_EQ(buffer[0], 0xffff0000u);
    EXPECT_EQ(buffer[5], 0xffff0000u);
    EXPECT_EQ(buffer[6], 0u);  // padding beyond the width untouched
    // 20 bytes cannot hold a row of 6 pixels, which takes 24.
    EXPECT_EQ(plutovg_surface_create_for_data(reinterpret_cast<unsigned char*>(buffer.data()), 6, 4, 20), nullptr);
    // 26 bytes are enough for a row but are no multiple of the 4-byte pixel.
    EXPECT_EQ(plutovg_surface_create_for_data(reinterpret_cast<unsigned char*>(buffer.data()), 6, 4, 26), nullptr);
    EXPECT_EQ(plutovg_surface_create_for_data(nullptr, 6, 4, 32), nullptr);

    EXPECT_EQ(plutovg_surface_get_reference_count(s.get()), 1);
    // The extra reference is given back by the explicit destroy below; the last one belongs to the
    // SurfacePtr. Without that destroy the surface would leak.
    plutovg_surface_reference(s.get());
    EXPECT_EQ(plutovg_surface_get_reference_count(s.get()), 2);
    plutovg_surface_destroy(s.get());
}

TEST(PlutovgSurface, ClearPremultiplies)
{
    SurfacePtr s(plutovg_surface_create(2, 2));
    plutovg_color_t c = {1, 0.5f, 0, 0.5f};
    plutovg_surface_clear(s.get(), &c);
    Pixel p = pixelAt(s.get(), 1, 1);
    // Alpha is 0.5 * 255 = 127.5, stored as 128. Green is multiplied by alpha first: 0.5 * 0.5 *
    // 255 = 63.75, stored as 64.
    EXPECT_EQ(p.a, 128);
    EXPECT_EQ(p.r, 128);
    EXPECT_EQ(p.g, 64);
    EXPECT_EQ(p.b, 0);
}

TEST(PlutovgSurface, ArgbToRgbaUnpremultipliesWithIntegerDivision)
{
    uint32_t pixels[4] = {0x80400000u, 0x00123456u, 0xff102030u, 0x40ff0000u};
    // Source and destination are the same array, so this also covers conversion in place: one row
    // of four pixels, 16 bytes.
    plutovg_convert_argb_to_rgba(reinterpret_cast<unsigned char*>(pixels), reinterpret_cast<unsigned char*>(pixels), 4,
                                 1, 16);
    // The result is read as bytes, since RGBA here is an order in memory: red at 0, alpha at 3 of
    // each pixel.
    const unsigned char* b = reinterpret_cast<unsigned char*>(pixels);
    EXPECT_EQ(b[0], 127);  // 64 * 255 / 128
    EXPECT_EQ(b[3], 128);
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(b[i], 0);  // alpha 0 gives four zeros
    EXPECT_EQ(b[8], 0x10);
    EXPECT_EQ(b[10], 0x30);
    EXPECT_EQ(b[11], 0xff);
    // Red 255 over alpha 64 would come to 255 * 255 / 64 = 1016.
    EXPECT_EQ(b[12], 255);  // colour above alpha is clamped
}

std::string base64Encode(const std::vector<unsigned char>& data)
{
    static const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size, not i < size - 2, because the size is unsigned and would wrap for
    // fewer than two bytes.
    for (; i + 2 < data.size(); i += 3) {
        // Three bytes form 24 bits, taken out as four groups of six from the top down.
        uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        for (int k = 18; k >= 0; k -= 6)
            out += table[(v >> k) & 63];
    }
    // One or two bytes remain. One gives two letters and "==", two give three letters and "=": the
    // single byte 0x4D becomes "TQ==".
    if (i < data.size()) {
        uint32_t v = data[i] << 16;
        if (i + 1 < data.size())
            v |= data[i + 1] << 8;
        out += table[(v >> 18) & 63];
        out += table[(v >> 12) & 63];
        out += i + 1 < data.size() ? table[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Write callback for the PNG stream; closure must point to a byte vector. It appends, so the
// output may arrive in several pieces.
void collect(void* closure, void* data, int size)
{
    auto* out = static_cast<std::vector<unsigned char>*>(closure);
    out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
}

// Five columns of one colour each, the same in all three rows. Each pixel is either opaque or
// fully transparent, so converting to straight alpha and back loses nothing and the round trip can
// be compared exactly.
SurfacePtr patternSurface()
{
    SurfacePtr s(plutovg_surface_create(5, 3));
    auto* px = reinterpret_cast<uint32_t*>(plutovg_surface_get_data(s.get()));
    const uint32_t values[] = {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0x00000000u, 0xff808080u};
    // One running index covers all rows because a created surface has no padding: its stride is
    // width * 4.
    for (int i = 0; i < 15; ++i)
        px[i] = values[i % 5];
    return s;
}

// Sizes are asserted first so that pixelAt stays inside both surfaces. A failed ASSERT leaves only
// this helper, and the calling test goes on.
void expectSamePixels(const plutovg_surface_t* a, const plutovg_surface_t* b)
{
    ASSERT_EQ(plutovg_surface_get_width(a), plutovg_surface_get_width(b));
    ASSERT_EQ(plutovg_surface_get_height(a), plutovg_surface_get_height(b));
    for (int y = 0; y < plutovg_surface_get_height(a); ++y)
        for (int x = 0; x < plutovg_surface_get_width(a); ++x) {
            Pixel p = pixelAt(a, x, y), q = pixelAt(b, x, y);
            EXPECT_EQ(p.a, q.a);
            EXPECT_EQ(p.r, q.r);
            EXPECT_EQ(p.g, q.g);
            EXPECT_EQ(p.b, q.b);
        }
}

TEST(PlutovgSurface, PngRoundTripsThroughBase64AndFiles)
{
    SurfacePtr original = patternSurface();
    std::vector<unsigned char> png;
    ASSERT_TRUE(plutovg_surface_write_to_png_stream(original.get(), collect, &png));
    // Keeps the comparison below within the data.
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG", 4), 0);

    std::string text = base64Encode(png);
    SurfacePtr fromBase64(plutovg_surface_load_from_image_base64(text.c_str(), (int)text.size()));
    ASSERT_TRUE(fromBase64);
    expectSamePixels(original.get(), fromBase64.get());

    // The process id keeps test processes running at the same time from sharing a file.
    auto file = std::filesystem::temp_directory_path() / ("plutovg-roundtrip-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(plutovg_surface_write_to_png(original.get(), file.c_str()));
    SurfacePtr fromFile(plutovg_surface_load_from_image_file(file.c_str()));
    // Removed before the assertion, so a failed load leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(fromFile);
    expectSamePixels(original.get(), fromFile.get());

    EXPECT_FALSE(plutovg_surface_write_to_png(original.get(), "/nonexistent-folder/x.png"));
    EXPECT_FALSE(plutovg_surface_write_to_png(nullptr, file.c_str()));
}

// A new surface skips its clear to transparent (its pixels are still zero); whatever may have
// put pixels on a surface must make the clear do its work again.
TEST(PlutovgSurface, ClearToTransparentLeavesNothingWhateverDrewBefore)
{
    const plutovg_color_t transparent = {0, 0, 0, 0};
    const plutovg_color_t red = {1, 0, 0, 1};
    // Counts non-zero bytes and reports once, instead of failing for every pixel. Only width * 4
    // bytes of each row are looked at.
    auto expectTransparent = [](plutovg_surface_t* s) {
        const unsigned char* data = plutovg_surface_get_data(s);
        const int stride = plutovg_surface_get_stride(s);
        int left = 0;
        for (int y = 0; y < plutovg_surface_get_height(s); ++y) {
            for (int x = 0; x < plutovg_surface_get_width(s) * 4; ++x)
                left += data[y * stride + x] != 0;
        }
        EXPECT_EQ(left, 0);
    };
    std::vector<unsigned char> png;
    SurfacePtr pattern = patternSurface();
    ASSERT_TRUE(plutovg_surface_write_to_png_stream(pattern.get(), collect, &png));
    const std::string text = base64Encode(png);
    // Starts non-zero, so a clear wrongly skipped on a wrapped buffer would show.
    std::vector<uint32_t> buffer(8 * 4, 0xdeadbeefu);

    struct Case {
        const char* name;
        // A function, so each surface is made only when its turn comes. The lambdas capture by
        // reference what must outlive the surface, such as the buffer.
        std::function<SurfacePtr()> make;
    };
    const Case cases[] = {
        {"new", [] { return SurfacePtr(plutovg_surface_create(8, 4)); }},
        {"drawn on by a canvas",
         [] {
             SurfacePtr s(plutovg_surface_create(8, 4));
             // The canvas is destroyed when the lambda returns, leaving its drawing on the
             // surface.
             CanvasPtr canvas(plutovg_canvas_create(s.get()));
             plutovg_canvas_set_rgba(canvas.get(), 0, 0, 1, 1);
             plutovg_canvas_fill_rect(canvas.get(), 1, 1, 5, 2);
             return s;
         }},
        {"cleared to a colour",
         [&] {
             SurfacePtr s(plutovg_surface_create(8, 4));
             plutovg_surface_clear(s.get(), &red);
             return s;
         }},
        {"written through its pixel pointer",
         [] {
             SurfacePtr s(plutovg_surface_create(8, 4));
             plutovg_surface_get_data(s.get())[5] = 0x7f;
             return s;
         }},
        {"written through a pointer taken before a clear",
         [&] {
             SurfacePtr s(plutovg_surface_create(8, 4));
             // The pointer stays usable after the clear, so a write through it comes with no
             // further call that the surface could notice.
             unsigned char* data = plutovg_surface_get_data(s.get());
             plutovg_surface_clear(s.get(), &transparent);
             data[9] = 0x7f;
             return s;
         }},
        {"loaded from an image",
         [&] { return SurfacePtr(plutovg_surface_load_from_image_base64(text.c_str(), int(text.size()))); }},
        {"over a caller's buffer",
         [&] {
             return SurfacePtr(
                 plutovg_surface_create_for_data(reinterpret_cast<unsigned char*>(buffer.data()), 8, 4, 32));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurfacePtr s = c.make();
        ASSERT_TRUE(s);
        plutovg_surface_clear(s.get(), &transparent);
        expectTransparent(s.get());
    }
}

TEST(PlutovgSurface, BadImagesGiveNull)
{
    const char garbage[] = "not an image at all";
    EXPECT_EQ(plutovg_surface_load_from_image_data(garbage, sizeof garbage), nullptr);
    EXPECT_EQ(plutovg_surface_load_from_image_data(nullptr, 10), nullptr);
    // The length -1 has the function measure the string itself; '*' is not in the base64 alphabet.
    EXPECT_EQ(plutovg_surface_load_from_image_base64("***", -1), nullptr);
    EXPECT_EQ(plutovg_surface_load_from_image_file("/nonexistent/image.png"), nullptr);

    // A valid PNG cut short, and a header that claims a picture far too large to allocate.
    SurfacePtr original = patternSurface();
    std::vector<unsigned char> png;
    ASSERT_TRUE(plutovg_surface_write_to_png_stream(original.get(), collect, &png));
    // The cast binds before the division, so this passes the first half of the bytes.
    EXPECT_EQ(plutovg_surface_load_from_image_data(png.data(), (int)png.size() / 2), nullptr);
    std::vector<unsigned char> huge = png;
    const unsigned char size[8] = {0, 0, 0x75, 0x30, 0, 0, 0x75, 0x30};  // 30000 x 30000
    // Width and height stand at offset 16, after the 8-byte signature and the header chunk's
    // 4-byte length and 4-byte type. They are big-endian: 0x7530 is 30000.
    std::memcpy(huge.data() + 16, size, 8);
    EXPECT_EQ(plutovg_surface_load_from_image_data(huge.data(), (int)huge.size()), nullptr);
}

}  // namespace
