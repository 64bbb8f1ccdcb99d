// Flattening images with alpha into 24 bits: over a background, and onto a key colour.
#include "export_test_support.h"

#include "UtilsFlatten.h"

using namespace exporttest;

namespace {

// Checks the arithmetic of both ways to remove an alpha channel. Each entry pairs an input pixel
// with the colour it must become; imageOf() lays the entries out as an image one pixel high, the
// conversion changes it in place, and expectPixels() compares it with the same entries.
struct Pixel {
    Rgba in;
    unsigned char out[3];
};

wxImage imageOf(const std::vector<Pixel>& pixels)
{
    return makeImage(int(pixels.size()), 1, [&](int x, int) { return pixels[size_t(x)].in; });
}

void expectPixels(const wxImage& image, const std::vector<Pixel>& pixels)
{
    ASSERT_TRUE(image.IsOk());
    EXPECT_FALSE(image.HasAlpha());
    // The width is checked before the loop, which reads as many pixels as the table has. A failed
    // ASSERT leaves this helper but not the calling test.
    ASSERT_EQ(image.GetWidth(), int(pixels.size()));
    for (size_t x = 0; x < pixels.size(); ++x) {
        SCOPED_TRACE("pixel " + std::to_string(x));
        EXPECT_EQ(image.GetRed(int(x), 0), pixels[x].out[0]);
        EXPECT_EQ(image.GetGreen(int(x), 0), pixels[x].out[1]);
        EXPECT_EQ(image.GetBlue(int(x), 0), pixels[x].out[2]);
    }
}

TEST(FlattenTest, BlendsOverTheBackground)
{
    // Background (255, 255, 255); c' = (c * a + (255 - a) * b) / 255, truncated.
    const std::vector<Pixel> pixels = {
        {{10, 20, 30, 255}, {10, 20, 30}},   // opaque: kept
        {{10, 20, 30, 0}, {255, 255, 255}},  // transparent: the background
        {{0, 0, 0, 128}, {127, 127, 127}},   // c = 0 at a = 128 over 255
        {{200, 100, 0, 64}, {241, 216, 191}},
    };
    // The last entry in numbers: (200 * 64 + 191 * 255) / 255 = 241.2, stored as 241.
    wxImage image = imageOf(pixels);
    ASSERT_TRUE(ConvertTo24bppImage(image, wxColour(255, 255, 255)));
    expectPixels(image, pixels);
}

TEST(FlattenTest, TransparentEnoughPixelsTakeTheKeyColour)
{
    const wxColour key(255, 0, 255);
    const wxColour matte(225, 225, 225);
    struct Case {
        const char* name;
        int threshold;
        std::vector<Pixel> pixels;
    };
    // Alpha up to and including the threshold takes the key. So 255 catches opaque pixels too,
    // while -1 lies below every alpha and even a fully transparent pixel turns into the matte.
    const Case cases[] = {
        {"threshold 64",
         64,
         {{{10, 20, 30, 64}, {255, 0, 255}},  // at the threshold: key
          {{0, 0, 0, 65}, {167, 167, 167}},   // above: blended over the matte, 225 * 190 / 255
          {{10, 20, 30, 255}, {10, 20, 30}},
          {{10, 20, 30, 0}, {255, 0, 255}}}},
        {"threshold 255 keys everything",
         255,
         {{{10, 20, 30, 255}, {255, 0, 255}}, {{10, 20, 30, 200}, {255, 0, 255}}}},
        {"a negative threshold keys nothing", -1, {{{0, 0, 0, 0}, {225, 225, 225}}, {{10, 20, 30, 255}, {10, 20, 30}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxImage image = imageOf(c.pixels);
        ASSERT_TRUE(ConvertTo24bppTransparentImage(image, key, matte, c.threshold));
        expectPixels(image, c.pixels);
    }
}

TEST(FlattenTest, ImagesWithoutAlphaAndBadArguments)
{
    wxImage opaque = makeImage(
        2, 1,
        [](int x, int) {
            return Rgba{static_cast<unsigned char>(x), 7, 9, 0};
        },
        false);
    ASSERT_TRUE(ConvertTo24bppImage(opaque, *wxBLACK));
    // Threshold 255 would turn each pixel black if the image had alpha; without it the call
    // succeeds and changes nothing.
    ASSERT_TRUE(ConvertTo24bppTransparentImage(opaque, *wxBLACK, *wxBLACK, 255));
    EXPECT_EQ(opaque.GetRed(1, 0), 1);  // left as it was
    EXPECT_EQ(opaque.GetBlue(1, 0), 9);

    wxImage invalid;
    EXPECT_FALSE(ConvertTo24bppImage(invalid, *wxWHITE));
    EXPECT_FALSE(ConvertTo24bppTransparentImage(invalid, *wxWHITE, *wxWHITE, 64));
    // An invalid colour has to be refused before the image is touched, so the alpha channel must
    // still be there after both calls.
    wxImage withAlpha = makeImage(1, 1, [](int, int) { return Rgba{1, 2, 3, 4}; });
    EXPECT_FALSE(ConvertTo24bppImage(withAlpha, wxColour()));
    EXPECT_FALSE(ConvertTo24bppTransparentImage(withAlpha, wxColour(), *wxWHITE, 64));
    EXPECT_TRUE(withAlpha.HasAlpha());  // unchanged
}

}  // namespace
