// The written ICO, ICNS and BMP files as independent readers (icotool, icns2png, ImageMagick,
// PIL) decode them.
#include "export_test_support.h"
#include "image_readers.h"

#include "UtilsBmp.h"
#include "UtilsIcns.h"
#include "UtilsIco.h"

using namespace exporttest;

namespace {

// Checks the written icon and bitmap files with decoders that share no code with the writers, so
// that a mistake made alike in our writing and reading cannot pass. Each test saves pattern
// images, compares a reader's listing or identification with an exact text, and then has the
// pixels compared through expectDecodedAs. That helper dumps the source image as raw RGBA and lets
// the reader script judge. A reader that is not installed leads to a skip, not a failure.
class IndependentReadersTest : public ExportFolderTest {
protected:
    // Compares image `index` of `file` as `reader` decodes it with `image`.
    void expectDecodedAs(const char* reader, const wxString& file, int index, const wxImage& image,
                         bool colourOnly = false)
    {
        SCOPED_TRACE(std::string(reader) + " entry " + std::to_string(index));
        std::vector<std::string> options;
        if (colourOnly)
            options.push_back("--colour-only");
        // The dump goes to the same file on every call, so comparisons within one test have to run
        // one after another.
        const ReaderRun run = compareDecoded(reader, std::string(file.fn_str()), index, image,
                                             std::string(path("expected.rgba").fn_str()), options);
        // The skip returns from this helper only: the calling test goes on with its next
        // comparison, though it is marked as skipped.
        if (run.status == kReaderMissing)
            GTEST_SKIP() << "a reader is not installed (scripts/install-deps.sh brings them)";
        EXPECT_EQ(run.status, 0);
    }
};

TEST_F(IndependentReadersTest, IcoEntriesDecodeToOurPixels)
{
    // 33 is no multiple of 8, so its mask rows need padding: 33 bits take 5 bytes, stored as 8.
    // 256 and 512 bring in the PNG entries.
    const std::vector<int> sides = {16, 33, 48, 256, 512};
    std::vector<wxImage> images;
    for (int side : sides)
        images.push_back(patternImage(side));
    const wxString ico = path("icon.ico");
    ASSERT_TRUE(SaveICO(images, ico));

    const ReaderRun listing = runImageReaders({"list-ico", std::string(ico.fn_str())});
    if (listing.status == kReaderMissing)
        GTEST_SKIP() << "icotool is not installed (scripts/install-deps.sh brings it)";
    ASSERT_EQ(listing.status, 0);
    std::string expected;
    for (size_t i = 0; i < sides.size(); ++i) {
        // icotool reads the size of a PNG entry from the PNG, past the directory's 0 bytes.
        const std::string side = std::to_string(sides[i]);
        // For the second image this gives "1 33 33 32": index, width, height and bits.
        expected += std::to_string(i) + " " + side + " " + side + " 32\n";
    }
    // The whole text is compared, so an extra, missing or reordered entry fails as well.
    EXPECT_EQ(listing.output, expected);

    for (size_t i = 0; i < images.size(); ++i) {
        expectDecodedAs("icotool", ico, int(i), images[i]);
        expectDecodedAs("pil", ico, int(i), images[i]);
    }
}

TEST_F(IndependentReadersTest, IcnsElementsDecodeToOurPixels)
{
    const std::vector<int> sides = {16, 32, 48, 64, 128, 256, 512, 1024};
    std::vector<wxImage> images;
    for (int side : sides)
        images.push_back(patternImage(side));
    const wxString icns = path("icon.icns");
    ASSERT_TRUE(SaveICNS(images, icns));

    const ReaderRun listing = runImageReaders({"list-icns", std::string(icns.fn_str())});
    if (listing.status == kReaderMissing)
        GTEST_SKIP() << "icns2png is not installed (scripts/install-deps.sh brings it)";
    ASSERT_EQ(listing.status, 0);
    // libicns 0.8.1 knows no PNG element below 256 pixels nor the retina pairs: it lists them
    // as 0x0 and warns that it cannot parse them, and extracts nothing of them.
    const std::vector<std::string> unparsed = {"icp4", "icp5", "icp6", "ic07", "ic13", "ic14"};
    // The eight images give seventeen elements, because the 16, 32, 48 and 128 pixel sides also
    // have a run-length-encoded form with a separate 8-bit mask, and 256 and 512 are stored a
    // second time as retina elements. The order counts, since the listing is compared as one text.
    const char* const listed[] = {
        "h8mk 48x48 8",    "icp4 0x0 0",        "icp5 0x0 0",   "icp6 0x0 0",   "ic07 0x0 0",    "ic08 256x256 32",
        "ic09 512x512 32", "ic10 1024x1024 32", "ic13 0x0 0",   "ic14 0x0 0",   "ih32 48x48 32", "il32 32x32 32",
        "is32 16x16 32",   "it32 128x128 32",   "l8mk 32x32 8", "s8mk 16x16 8", "t8mk 128x128 8"};
    std::string expected;
    for (const char* line : listed)
        expected += std::string(line) + "\n";
    // The warnings come after all the listed elements, one for each that was listed as 0x0.
    for (const std::string& type : unparsed)
        expected += "unparsed " + type + "\n";
    EXPECT_EQ(listing.output, expected);

    const ReaderRun offered = runImageReaders({"pil-icns-sizes", std::string(icns.fn_str())});
    ASSERT_EQ(offered.status, 0);
    // PIL finds all eight sides, including those libicns cannot parse, and the retina elements add
    // no size of their own.
    EXPECT_EQ(offered.output, "16 32 48 64 128 256 512 1024\n");

    for (size_t i = 0; i < images.size(); ++i) {
        // icns2png extracts the run-length-encoded sizes with their masks and the PNGs it knows.
        if (sides[i] != 64)
            expectDecodedAs("icns2png", icns, 0, images[i]);
        // The index stays 0 for every side; it is the width and height handed over by
        // compareDecoded that differ from one image to the next.
        expectDecodedAs("pil", icns, 0, images[i]);
    }
}

TEST_F(IndependentReadersTest, BmpFlavoursAsReadersSeeThem)
{
    const wxImage withAlpha = patternImage(12);
    wxImage opaque = withAlpha.Copy();
    opaque.ClearAlpha();
    struct Case {
        const char* name;
        wxImage image;
        bool v4;
        const char* identified;
        bool colourOnly;  // PIL reads the 40-byte 32-bit flavour without its alpha
    };
    // The first two cases hold the same pixels and differ only in the header flavour; the third
    // has no alpha and so becomes a 24-bit file.
    const Case cases[] = {
        {"V3, 32 bits", withAlpha, false, "BMP3 12x12 srgba", true},
        {"V4, 32 bits", withAlpha, true, "BMP 12x12 srgba", false},
        {"24 bits", opaque, false, "BMP3 12x12 srgb", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const wxString bmp = path("image.bmp");
        ASSERT_TRUE(SaveAsBmp(c.image, bmp, 0, c.v4, nullptr, false));
        const ReaderRun identified = runImageReaders({"identify", std::string(bmp.fn_str())});
        if (identified.status == kReaderMissing)
            GTEST_SKIP() << "ImageMagick is not installed (scripts/install-deps.sh brings it)";
        ASSERT_EQ(identified.status, 0);
        // The format word tells the header flavours apart, BMP3 or BMP, and srgba or srgb shows
        // whether alpha was seen. For the first case this is the only check on alpha, as PIL
        // compares just its colours.
        EXPECT_EQ(identified.output, std::string(c.identified) + "\n");
        expectDecodedAs("pil", bmp, 0, c.image, c.colourOnly);
    }
}

}  // namespace
