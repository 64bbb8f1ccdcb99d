// The BMP writer: its three file flavours and the ICO entry byte for byte, the resolution
// field, and the images it refuses.
#include "export_test_support.h"

#include "ExportSettings.h"
#include "SafeFileWriter.h"
#include "UtilsBmp.h"

#include <sys/mman.h>

using namespace exporttest;

namespace {

// "42 4D 3A ..." as bytes.
std::string hex(const char* text)
{
    std::string bytes;
    // Tokens are split at white space, so the continued literals below need their leading blank;
    // without it the last byte of one line and the first of the next would merge into one token.
    std::istringstream in(text);
    std::string token;
    while (in >> token)
        bytes.push_back(static_cast<char>(std::stoul(token, nullptr, 16)));
    return bytes;
}

// The colour under alpha 0 is not black, so the file shows whether the writer cleared it or kept
// it.
wxImage oneTransparentPixel()
{
    return makeImage(1, 1, [](int, int) { return Rgba{10, 20, 30, 0}; });
}

// The 18 channel bytes all differ (1 to 9 in the top row, 11 to 19 in the bottom one), so swapped
// rows, columns or channels change the file.
wxImage threeByTwoOpaque()
{
    return makeImage(
        3, 2,
        [](int x, int y) {
            const unsigned char base = static_cast<unsigned char>(y * 10 + x * 3 + 1);
            return Rgba{base, static_cast<unsigned char>(base + 1), static_cast<unsigned char>(base + 2), 255};
        },
        false);
}

class BmpWriterTest : public ExportFolderTest {};

TEST_F(BmpWriterTest, FilesMatchTheFormatByteForByte)
{
    struct Case {
        const char* name;
        wxImage image;
        bool v4;
        std::string bytes;
    };
    // Size 4E is 78 = 14 + 40 + 24: three pixels take 9 bytes, padded to 12, times two rows. The
    // data starts with 0D 0C 0B, the bottom-left pixel (11, 12, 13) as blue, green, red.
    const std::string opaque24 = hex("42 4D 4E 00 00 00 00 00 00 00 36 00 00 00"
                                     " 28 00 00 00 03 00 00 00 02 00 00 00 01 00 18 00 00 00 00 00 18 00 00 00"
                                     " C3 0E 00 00 C3 0E 00 00 00 00 00 00 00 00 00 00"
                                     " 0D 0C 0B 10 0F 0E 13 12 11 00 00 00"
                                     " 03 02 01 06 05 04 09 08 07 00 00 00");
    // The header lengths show in the size fields: V3 gives 14 + 40 + 4 = 58 (3A) with the pixels
    // at 54 (36), V4 gives 14 + 108 + 4 = 126 (7E) with the pixels at 122 (7A).
    const Case cases[] = {
        {"V3, 32 bits: alpha 0 gives four zero bytes", oneTransparentPixel(), false,
         hex("42 4D 3A 00 00 00 00 00 00 00 36 00 00 00"
             " 28 00 00 00 01 00 00 00 01 00 00 00 01 00 20 00 00 00 00 00 04 00 00 00"
             " C3 0E 00 00 C3 0E 00 00 00 00 00 00 00 00 00 00"
             " 00 00 00 00")},
        {"V4, 32 bits: bit-field masks, colour kept under alpha 0", oneTransparentPixel(), true,
         hex("42 4D 7E 00 00 00 00 00 00 00 7A 00 00 00"
             " 6C 00 00 00 01 00 00 00 01 00 00 00 01 00 20 00 03 00 00 00 04 00 00 00"
             " C3 0E 00 00 C3 0E 00 00 00 00 00 00 00 00 00 00"
             " 00 00 FF 00 00 FF 00 00 FF 00 00 00 00 00 00 FF"
             " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
             " 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
             " 1E 14 0A 00")},
        {"24 bits without alpha, bottom row first, rows padded to 12 bytes", threeByTwoOpaque(), false, opaque24},
        {"the V4 switch does not apply without alpha", threeByTwoOpaque(), true, opaque24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString target = path("image.bmp");
        // Resolution 0 takes the global default. The expected bytes C3 0E are 3779 pixels per
        // metre, so they hold while that default is 96.
        ASSERT_TRUE(SaveAsBmp(c.image, target, 0, c.v4, nullptr, false));
        const std::string written = readFile(target);
        EXPECT_EQ(written, c.bytes);
    }
}

TEST_F(BmpWriterTest, ResolutionIsStoredInPixelsPerMetre)
{
    struct Case {
        int defaultPpi;
        int ppi;
        uint32_t perMetre;
    };
    // Pixels per metre are ppi / 0.0254, truncated: 96 gives 3779.5 and is stored as 3779, 72
    // gives 2834.6 and is stored as 2834. A given resolution wins over the default, and 0 falls
    // back to it.
    const Case cases[] = {{96, 0, 3779}, {96, 96, 3779}, {96, 72, 2834}, {96, 300, 11811}, {72, 0, 2834}};
    const int savedDefault = gDefaultSaveBitmapPPI;
    for (const Case& c : cases) {
        SCOPED_TRACE("default " + std::to_string(c.defaultPpi) + ", given " + std::to_string(c.ppi));
        gDefaultSaveBitmapPPI = c.defaultPpi;
        const wxString target = path("r.bmp");
        ASSERT_TRUE(SaveAsBmp(oneTransparentPixel(), target, c.ppi, false, nullptr, false));
        const std::string written = readFile(target);
        // The info header follows the 14-byte file header; its fields at 24 and 28 are the
        // horizontal and the vertical resolution.
        EXPECT_EQ(le32(written, 14 + 24), c.perMetre);
        EXPECT_EQ(le32(written, 14 + 28), c.perMetre);
    }
    gDefaultSaveBitmapPPI = savedDefault;
}

TEST_F(BmpWriterTest, IcoEntriesCarryTheirMaskAfterTheColourRows)
{
    struct Case {
        int width;
        int height;
        uint32_t maskStride;
    };
    // Mask rows hold one bit per pixel and are padded to 4 bytes: 16 pixels need 2 bytes and take
    // 4, 33 need 5 and take 8.
    for (const Case c : {Case{16, 16, 4}, Case{33, 2, 8}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        // Transparent: the bottom-left pixel, the pixel right of the top-left one, and the
        // last pixel of the bottom row; the rest opaque red with some half-transparent pixels.
        const wxImage image = makeImage(c.width, c.height, [&](int x, int y) {
            const bool clear =
                (x == 0 && y == c.height - 1) || (x == 1 && y == 0) || (x == c.width - 1 && y == c.height - 1);
            // Clear is tested before the half-transparent column, so the three chosen pixels keep
            // alpha 0 whatever column they fall in.
            return Rgba{200, 0, 0, static_cast<unsigned char>(clear ? 0 : (x == 2 ? 128 : 255))};
        });
        const wxString target = path("entry.bin");
        {
            // The block ends the writer's life before the file is read back.
            SafeFileWriter file;
            ASSERT_TRUE(file.open(target));
            // With a writer passed in, the entry goes to that writer's file and the caller commits
            // it. The V4 switch is on, yet the entry must keep the plain 40-byte header checked
            // below.
            ASSERT_TRUE(SaveAsBmp(image, "ignored", 0, true, &file, true));
            ASSERT_TRUE(file.commit());
        }
        const std::string written = readFile(target);
        // Four bytes per pixel need no row padding. The 33 x 2 entry is 40 + 264 + 16 = 320 bytes.
        const uint32_t colourBytes = 4u * c.width * c.height;
        const uint32_t maskBytes = c.maskStride * c.height;
        ASSERT_EQ(written.size(), 40 + colourBytes + maskBytes);
        EXPECT_EQ(BmpIcoEntrySize(c.width, c.height), written.size());
        EXPECT_EQ(le32(written, 0), 40u);
        EXPECT_EQ(le32(written, 4), uint32_t(c.width));
        // The height field of an icon entry counts the colour rows and the mask rows together,
        // hence twice the image's height.
        EXPECT_EQ(le32(written, 8), uint32_t(2 * c.height));
        EXPECT_EQ(le16(written, 14), 32u);
        EXPECT_EQ(le32(written, 16), 0u);
        EXPECT_EQ(le32(written, 20), colourBytes + maskBytes);
        // Both resolution fields stay 0 in an icon entry; the default that a file would get for
        // ppi 0 is not applied.
        EXPECT_EQ(le32(written, 24), 0u);
        EXPECT_EQ(le32(written, 28), 0u);
        // The bottom-left pixel comes first, four zero bytes; its neighbour is opaque red.
        EXPECT_EQ(written.substr(40, 8), hex("00 00 00 00 00 00 C8 FF"));
        // A set bit marks a transparent pixel, the highest bit being the leftmost, and the rows
        // run bottom up like the colours. Half-transparent pixels set no bit.
        std::string expectedMask(maskBytes, '\0');
        expectedMask[0] = char(0x80);
        // The last pixel of the bottom row: for width 16 it is bit 0x01 of byte 1, for width 33
        // bit 0x80 of byte 4. The bit is added to what the byte already holds.
        expectedMask[size_t(c.width - 1) / 8] =
            char(expectedMask[size_t(c.width - 1) / 8] | (0x80 >> ((c.width - 1) % 8)));
        // The top row comes last in the file; its second pixel is bit 0x40.
        expectedMask[c.maskStride * (c.height - 1)] = char(0x40);
        EXPECT_EQ(written.substr(40 + colourBytes), expectedMask);
    }
}

TEST_F(BmpWriterTest, RefusesWhatItCannotWriteAndLeavesNoFile)
{
    // 40000 x 40000 pixels of 24 bits pass the 32-bit size fields. The pixels are mapped but
    // never touched: the writer must refuse before reading them.
    const size_t hugeBytes = size_t(40000) * 40000 * 3;
    void* pixels = ::mmap(nullptr, hugeBytes, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pixels, MAP_FAILED);
    // The last argument marks the pixels as static data: wxImage will not free them, and the test
    // unmaps them itself. Copies of a wxImage share their pixels, so the table below does not
    // duplicate 4.8 GB.
    const wxImage huge(40000, 40000, static_cast<unsigned char*>(pixels), true);

    struct Case {
        const char* name;
        wxImage image;
        int ppi;
        bool icoEntry;
    };
    // A resolution of 1000000000 would be about 39 thousand million pixels per metre, far past 32
    // bits.
    const Case cases[] = {
        {"invalid image", wxImage(), 0, false},
        {"ICO entry without alpha", threeByTwoOpaque(), 0, true},
        {"negative resolution", oneTransparentPixel(), -1, false},
        {"resolution past the 32-bit field", oneTransparentPixel(), 1000000000, false},
        {"data past the 32-bit size fields", huge, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(SaveAsBmp(c.image, path("refused.bmp"), c.ppi, false, nullptr, c.icoEntry));
        // An empty folder means that not even an empty or temporary file stays behind.
        EXPECT_TRUE(entries().empty());
    }
    // The entry size is 0 where no entry can exist: 40000 x 40000 pixels of four bytes pass 32
    // bits, and a side of 0 holds no image.
    EXPECT_EQ(BmpIcoEntrySize(40000, 40000), 0u);
    EXPECT_EQ(BmpIcoEntrySize(0, 16), 0u);
    ::munmap(pixels, hugeBytes);
}

}  // namespace

// The 24-bit file made straight from an image with alpha is the file of its flattened copy,
// byte for byte: key colour, matte blend, and the row padding of odd widths; a reused buffer
// makes the same file as a fresh one.
TEST_F(BmpWriterTest, FlatFilesMatchTheFileOfTheFlattenedImage)
{
    struct Case {
        const char* name;
        wxImage image;
    };
    // The pattern has a band of alpha 0 that takes the key, opaque pixels that stay and partial
    // alpha that blends over the matte. Seven pixels make 21 bytes a row, padded to 24; sixteen
    // make 48 and need no padding.
    const Case cases[] = {
        {"alpha, seven wide (padded rows)", patternImage(7)},
        {"alpha, sixteen wide", patternImage(16)},
        {"one transparent pixel", oneTransparentPixel()},
        {"no alpha: the image as it is", threeByTwoOpaque()},
    };
    const wxColour key(255, 0, 255), matte(250, 240, 230);
    PixelFlattening keyed;
    ASSERT_TRUE(keyed.setKeyed(key, matte, 40));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> expected;
        // The reference goes the long way: a flattened copy first, then the ordinary encoder. The
        // image itself stays as it was for the direct way.
        ASSERT_TRUE(EncodeBmp(To24bppTransparentImage(c.image, key, matte, 40), 72, false, expected));
        // A buffer of an earlier, larger file leaves nothing of itself, padding included.
        std::vector<unsigned char> made(4096, 0xAB);
        ASSERT_TRUE(EncodeFlatBmp(c.image, keyed, 72, made));
        EXPECT_EQ(made, expected);
        std::vector<unsigned char> fresh, reused(4096, 0xAB);
        // The ordinary encoder must also overwrite a used buffer completely; the opaque image,
        // with three padding bytes a row, is the case where leftovers could show.
        ASSERT_TRUE(EncodeBmp(c.image, 72, false, fresh));
        ASSERT_TRUE(EncodeBmp(c.image, 72, false, reused));
        EXPECT_EQ(reused, fresh);
    }
    // A default-constructed wxColour is not valid and cannot serve as the key.
    PixelFlattening unset;
    EXPECT_FALSE(unset.setKeyed(wxColour(), matte, 40));
}
