// The renderer's bitmaps as toolkit images: the fast converter held to exact division, the
// converter of straight RGBA bitmaps, the drop-down face's placement, compositing over a
// colour, and SVG text rendered for the interface.
#include <gtest/gtest.h>

#include "SvgTextUtils.h"
#include "UtilsBitmapConversion.h"
#include "UtilsSvgRender.h"
#include "document.h"
#include "image_pixels.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Checks how the renderer's premultiplied bitmaps become wxImage objects with straight alpha,
// along with the functions around that: the drop-down face, flattening over a colour and rendering
// SVG text. Pixels are written into bitmap memory as 32-bit words, converted, and read back
// through rgbaAt. The fast converter is held both to a model of its own arithmetic and to exact
// division, so a change in its rounding shows up. Failure is signalled by a null bitmap or an
// invalid image, which the tests look for before they read pixels.
uint32_t argb(unsigned a, unsigned r, unsigned g, unsigned b)
{
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// The row is found through the stride, not width times 4, because rows may lie farther apart than
// their pixels. The value is stored as a native word, so on a little-endian machine its bytes run
// blue, green, red, alpha.
void setPixel(wxlunasvg::Bitmap& bitmap, int x, int y, uint32_t value)
{
    auto* row = reinterpret_cast<uint32_t*>(bitmap.data() + size_t(y) * size_t(bitmap.stride()));
    row[x] = value;
}

// The reciprocal of the fast converter: 65280 / a rounded down, and the rounding shift.
int fastValue(unsigned c, unsigned a)
{
    // The alpha must not be 0. For c = 64 and a = 128 the reciprocal is 510, and (64 × 510 + 128)
    // >> 8 gives 128, while exact division rounds 127.5 down to 127; this is the difference of one
    // that the comparison below allows.
    return int((c * (65280u / a) + 128u) >> 8);
}

// Column c and row a cover each valid pair from alpha 1 upwards. Alpha 0 has no quotient to
// compare with and is left to the single-pixel cases.
TEST(ConvertLunaSVGARGBBitmapToWxImage, EveryPremultipliedPairAgainstExactDivision)
{
    // Pixel (c, a) holds red c, green a − c and blue c / 2, all within their alpha a.
    wxlunasvg::Bitmap bitmap(256, 256);
    ASSERT_FALSE(bitmap.isNull());
    for (unsigned a = 1; a < 256; ++a)
        for (unsigned c = 0; c <= a; ++c)
            setPixel(bitmap, int(c), int(a), argb(a, c, a - c, c / 2));
    const wxImage fast = ConvertLunaSVGARGBBitmapToWxImage(bitmap);
    const wxImage exact = ConvertLunaSVGARGBBitmapToWxImage_slow(bitmap);
    ASSERT_TRUE(fast.IsOk());
    ASSERT_TRUE(exact.IsOk());
    // The loops end once about ten mismatches are counted; a broken converter would otherwise
    // report failures for tens of thousands of pairs.
    int mismatches = 0;
    for (unsigned a = 1; a < 256 && mismatches < 10; ++a) {
        for (unsigned c = 0; c <= a && mismatches < 10; ++c) {
            const unsigned channels[3] = {c, a - c, c / 2};
            const Rgba f = rgbaAt(fast, int(c), int(a));
            const Rgba e = rgbaAt(exact, int(c), int(a));
            const int fastChannels[3] = {f.r, f.g, f.b};
            const int exactChannels[3] = {e.r, e.g, e.b};
            for (int k = 0; k < 3; ++k) {
                // Integer division rounds down. The slow converter must match this value exactly,
                // while the fast one may be off by one.
                const int expectedExact = int(channels[k] * 255 / a);
                const bool ok = fastChannels[k] == fastValue(channels[k], a) && exactChannels[k] == expectedExact &&
                                std::abs(fastChannels[k] - expectedExact) <= 1;
                if (!ok) {
                    ++mismatches;
                    ADD_FAILURE() << "channel " << channels[k] << " at alpha " << a << ": fast " << fastChannels[k]
                                  << ", exact " << exactChannels[k] << ", expected " << fastValue(channels[k], a)
                                  << " and " << expectedExact;
                }
            }
            if (f.a != int(a) || e.a != int(a)) {
                ++mismatches;
                ADD_FAILURE() << "alpha " << a << " became " << f.a << " and " << e.a;
            }
        }
    }
}

TEST(ConvertLunaSVGARGBBitmapToWxImage, SinglePixels)
{
    struct Case {
        const char* name;
        uint32_t pixel;
        Rgba straight;
    };
    // White at alpha 128 is stored as 128 and comes back as 128 × 255 / 128 = 255. In the last
    // case, red would be 200 × 255 / 100 = 510 and is cut to 255, while green gives 10 × 255 / 100
    // = 25. With alpha 0 the colour becomes black, whatever the word held.
    const Case cases[] = {
        {"half-transparent white", argb(128, 128, 128, 128), {255, 255, 255, 128}},
        {"fully transparent", argb(0, 0, 0, 0), {0, 0, 0, 0}},
        {"transparent with colour left in it", argb(0, 90, 40, 10), {0, 0, 0, 0}},
        {"opaque keeps its colour", argb(255, 12, 200, 77), {12, 200, 77, 255}},
        // Not properly premultiplied: a channel above its alpha is held at 255.
        {"channel above its alpha", argb(100, 200, 10, 100), {255, 25, 255, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wxlunasvg::Bitmap bitmap(1, 1);
        setPixel(bitmap, 0, 0, c.pixel);
        EXPECT_EQ(rgbaAt(ConvertLunaSVGARGBBitmapToWxImage(bitmap), 0, 0), c.straight);
        EXPECT_EQ(rgbaAt(ConvertLunaSVGARGBBitmapToWxImage_slow(bitmap), 0, 0), c.straight);
    }
}

TEST(ConvertLunaSVGARGBBitmapToWxImage, RowsFartherApartThanTheirPixels)
{
    // Three pixels a row, rows 20 bytes apart; the gap holds bytes that are no pixels.
    const int width = 3, height = 2, stride = 20;
    // Three pixels take 12 of the 20 bytes, which leaves a gap of 8. A converter that took the
    // rows as packed would read the filler as the start of the second row.
    std::vector<uint8_t> memory(size_t(stride) * height, 0xAB);
    wxlunasvg::Bitmap bitmap(memory.data(), width, height, stride);
    ASSERT_FALSE(bitmap.isNull());
    ASSERT_EQ(bitmap.stride(), stride);
    const uint32_t pixels[height][width] = {
        {argb(255, 255, 0, 0), argb(128, 0, 128, 0), argb(0, 0, 0, 0)},
        {argb(255, 1, 2, 3), argb(64, 64, 64, 64), argb(255, 0, 0, 255)},
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            setPixel(bitmap, x, y, pixels[y][x]);
    const Rgba expected[height][width] = {
        {{255, 0, 0, 255}, {0, 255, 0, 128}, {0, 0, 0, 0}},
        {{1, 2, 3, 255}, {255, 255, 255, 64}, {0, 0, 255, 255}},
    };
    for (const wxImage& image :
         {ConvertLunaSVGARGBBitmapToWxImage(bitmap), ConvertLunaSVGARGBBitmapToWxImage_slow(bitmap)}) {
        ASSERT_TRUE(image.IsOk());
        ASSERT_EQ(image.GetSize(), wxSize(width, height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                EXPECT_EQ(rgbaAt(image, x, y), expected[y][x]) << "at " << x << ", " << y;
    }
}

TEST(ConvertLunaSVGBitmapToWxImage, StraightBytesCopiedInOrder)
{
    wxlunasvg::Bitmap bitmap(2, 1);
    setPixel(bitmap, 0, 0, argb(128, 128, 128, 128));
    setPixel(bitmap, 1, 0, argb(255, 200, 100, 50));
    // Has to come before the conversion, which only copies bytes: this call turns the
    // premultiplied words into straight red, green, blue and alpha. The stored 128 at alpha 128 is
    // already 255 when it is copied.
    bitmap.convertToRGBA();
    const wxImage image = ConvertLunaSVGBitmapToWxImage(bitmap);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(rgbaAt(image, 0, 0), (Rgba{255, 255, 255, 128}));
    EXPECT_EQ(rgbaAt(image, 1, 0), (Rgba{200, 100, 50, 255}));
}

// A default-constructed bitmap has no pixels, so each function has to notice this before it
// touches a row, and answer with an image whose IsOk is false.
TEST(BitmapConversion, NullBitmapGivesInvalidImages)
{
    const wxlunasvg::Bitmap none;
    EXPECT_FALSE(ConvertLunaSVGARGBBitmapToWxImage(none).IsOk());
    EXPECT_FALSE(ConvertLunaSVGARGBBitmapToWxImage_slow(none).IsOk());
    EXPECT_FALSE(ConvertLunaSVGBitmapToWxImage(none).IsOk());
    EXPECT_FALSE(PlaceIconInDropDownImage(none, 32).IsOk());
}

// An icon of side × side pixels in straight RGBA order, every pixel (10, 20, 30) at alpha 200.
wxlunasvg::Bitmap straightIcon(int width, int height)
{
    wxlunasvg::Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Written byte by byte, so the order is the same on each machine, unlike the words
            // written by setPixel.
            uint8_t* p = bitmap.data() + size_t(y) * size_t(bitmap.stride()) + size_t(x) * 4;
            p[0] = 10;
            p[1] = 20;
            p[2] = 30;
            p[3] = 200;
        }
    return bitmap;
}

// The icon must be square and the face at least as wide as it. An 18 pixel icon in a width of 32
// leaves 14 columns of transparent black on its right, and in a width of 18 none. The face takes
// its height from the icon.
TEST(PlaceIconInDropDownImage, IconAtTheLeftTransparentBlackBeyond)
{
    struct Case {
        const char* name;
        int iconWidth;
        int iconHeight;
        int width;
        bool valid;
    };
    const Case cases[] = {
        {"style bar face", 18, 18, 32, true},
        {"face as wide as its icon", 18, 18, 18, true},
        // Narrower than the icon: there is no room for it (the copy would run past its rows).
        {"face narrower than its icon", 18, 18, 10, false},
        {"no width", 18, 18, 0, false},
        {"icon not square", 18, 12, 32, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxImage face = PlaceIconInDropDownImage(straightIcon(c.iconWidth, c.iconHeight), c.width);
        // A fatal check, so that an image of the wrong validity is never read for its size or
        // pixels.
        ASSERT_EQ(face.IsOk(), c.valid);
        if (!c.valid)
            continue;
        ASSERT_EQ(face.GetSize(), wxSize(c.width, c.iconHeight));
        for (int y = 0; y < face.GetHeight(); ++y)
            for (int x = 0; x < face.GetWidth(); ++x) {
                const Rgba expected = x < c.iconWidth ? Rgba{10, 20, 30, 200} : Rgba{0, 0, 0, 0};
                ASSERT_EQ(rgbaAt(face, x, y), expected) << "at " << x << ", " << y;
            }
    }
}

// Each channel is the source times alpha plus the background times 255 − alpha, divided by 255 and
// rounded to nearest. Blue at alpha 128 over red 200 leaves 200 × 127 / 255 = 99.6, hence 100.
// White at alpha 51 gives 51 + 200 × 204 / 255 = 211.
TEST(FlattenImage, CompositesOverTheColourAndDropsAlpha)
{
    wxImage image(4, 1);
    // The alpha channel must exist before single alpha values can be set on the image.
    image.SetAlpha();
    const Rgba pixels[4] = {{10, 20, 30, 255}, {10, 20, 30, 0}, {0, 0, 255, 128}, {255, 255, 255, 51}};
    for (int x = 0; x < 4; ++x) {
        image.SetRGB(x, 0, pixels[x].r, pixels[x].g, pixels[x].b);
        image.SetAlpha(x, 0, pixels[x].a);
    }
    const wxImage flat = FlattenImage(image, wxColour(200, 100, 0));
    ASSERT_TRUE(flat.IsOk());
    EXPECT_FALSE(flat.HasAlpha());
    const Rgba expected[4] = {{10, 20, 30, 255}, {200, 100, 0, 255}, {100, 50, 128, 255}, {211, 131, 51, 255}};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(rgbaAt(flat, x, 0), expected[x]) << "pixel " << x;
    EXPECT_TRUE(image.HasAlpha()) << "the source keeps its alpha";

    // Without an alpha channel there is nothing to blend, so the pixels must come back as they
    // were, untouched by the background colour.
    wxImage opaque(2, 2);
    opaque.SetRGB(wxRect(0, 0, 2, 2), 5, 6, 7);
    const wxImage same = FlattenImage(opaque, wxColour(200, 100, 0));
    EXPECT_FALSE(same.HasAlpha());
    EXPECT_EQ(rgbaAt(same, 1, 1), (Rgba{5, 6, 7, 255}));
    EXPECT_FALSE(FlattenImage(wxImage(), *wxRED).IsOk());
}

// The text begins with a line break, so the cases that use it also require leading white space to
// be accepted.
const char* const kRedSquare = "\n<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">"
                               "<rect width=\"24\" height=\"24\" fill=\"#FF0000\"/></svg>";

// Text that does not parse, a root without area, a requested size below 1 and a size beyond what
// the renderer can handle all end in the null bitmap, so callers have one condition to check.
TEST(RenderSvgResource, RendersOrGivesTheNullBitmap)
{
    struct Case {
        const char* name;
        wxString svg;
        int width;
        int height;
        bool rendered;
    };
    const Case cases[] = {
        {"icon", kRedSquare, 20, 20, true},
        {"stretched", kRedSquare, 30, 10, true},
        // Non-ASCII text is read as UTF-8 whatever the C library's locale says.
        {"UTF-8 in a title",
         wxString::FromUTF8("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\"><title>Flèche ✓</title>"
                            "<rect width=\"24\" height=\"24\" fill=\"#FF0000\"/></svg>"),
         16, 16, true},
        {"not SVG", "hello", 20, 20, false},
        {"empty text", "", 20, 20, false},
        {"root of zero width", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"24\"/>", 20, 20, false},
        {"root of zero height", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 0\"/>", 20, 20, false},
        {"width 0", kRedSquare, 0, 20, false},
        {"height below 0", kRedSquare, 20, -3, false},
        {"beyond the renderer's size", kRedSquare, 40000, 40000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The background 0 is fully transparent, so the opaque red found at the centre can only
        // come from the drawing.
        const wxlunasvg::Bitmap bitmap = RenderSvgResource(c.svg, c.width, c.height, 0);
        ASSERT_EQ(!bitmap.isNull(), c.rendered);
        if (!c.rendered)
            continue;
        EXPECT_EQ(bitmap.width(), c.width);
        EXPECT_EQ(bitmap.height(), c.height);
        const wxImage image = ConvertLunaSVGARGBBitmapToWxImage(bitmap);
        EXPECT_EQ(rgbaAt(image, c.width / 2, c.height / 2), (Rgba{255, 0, 0, 255}));
    }
}

TEST(RenderSvgResource, BackgroundFillsWhatTheDrawingLeaves)
{
    const wxString halfSquare = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 24 24\">"
                                "<rect width=\"12\" height=\"24\" fill=\"#FF0000\"/></svg>";
    // The background is given as red, green, blue, alpha from the highest byte down, so 0x0000FFFF
    // is opaque blue; this differs from the alpha-first words of argb. The rectangle covers the
    // left 12 of 24 columns, which puts x = 3 in the drawing and x = 20 on the background.
    const wxImage image = ConvertLunaSVGARGBBitmapToWxImage(RenderSvgResource(halfSquare, 24, 24, 0x0000FFFF));
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(rgbaAt(image, 3, 3), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(rgbaAt(image, 20, 3), (Rgba{0, 0, 255, 255}));
}

}  // namespace
