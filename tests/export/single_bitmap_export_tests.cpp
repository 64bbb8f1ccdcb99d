// The single-bitmap export's ten formats as independent readers see them: ImageMagick names
// each format and size, PIL (or ImageMagick's stream, where PIL misreads the toolkit's XPM; TIFF
// through both) decodes the pixels, and they equal the rendered image by the format's rule: kept
// with alpha, flattened over the background, keyed for the 24-bit BMP, or transparent below
// alpha 128 for GIF.
#include "export_test_support.h"
#include "image_readers.h"
#include "test_svg_as_written.h"

#include "ExportSettings.h"
#include "ExportSingleBitmap.h"
#include "Globals.h"
#include "SvgDocument.h"
#include "UtilsFlatten.h"

using namespace exporttest;

namespace {

// Alphas at the threshold of the 24-bit BMP (64), the GIF (128) and either side of them.
const unsigned char kAlphas[16] = {0, 64, 65, 127, 128, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 0};

// 32 x 32 pixels in 8 x 8 blocks of one colour each, with the alphas above; the first and
// last blocks are fully transparent with colour under them. Neighbouring blocks differ little,
// so that JPEG's shared colour samples and the GIF quantiser's dithering stay close to them.
wxImage alphaFixture()
{
    return makeImage(32, 32, [](int x, int y) {
        const int block = y / 8 * 4 + x / 8;
        return Rgba{static_cast<unsigned char>(40 + block * 10), static_cast<unsigned char>(200 - block * 8),
                    static_cast<unsigned char>(100 + block * 6), kAlphas[block]};
    });
}

// The image flattened the way `flatten` does it, or, for GIF, transparent below 128 and opaque
// from there.
wxImage flattened(const wxImage& image, const std::function<bool(wxImage&)>& flatten)
{
    wxImage copy = image.Copy();
    EXPECT_TRUE(flatten(copy));
    return copy;
}

wxImage gifRule(const wxImage& image)
{
    wxImage copy = image.Copy();
    for (int y = 0; y < copy.GetHeight(); ++y)
        for (int x = 0; x < copy.GetWidth(); ++x)
            copy.SetAlpha(x, y, copy.GetAlpha(x, y) < 128 ? 0 : 255);
    return copy;
}

class SingleBitmapExportTest : public ExportFolderTest {
protected:
    void SetUp() override
    {
        ExportFolderTest::SetUp();
        gExportBackgroundColor = wxColour(255, 255, 255, 255);
        gBmp24bppTransparencyColor = wxColour(255, 0, 255);
        gBmp24bppMatteColor = wxColour(225, 225, 225);
        gBmp24bppThreshold = 64;
        savedConfig_ = gAppConfig;
        gAppConfig = nullptr;
        LoadBitmapJpegQuality();
    }
    void TearDown() override
    {
        gAppConfig = savedConfig_;
        ExportFolderTest::TearDown();
    }

    wxConfigBase* savedConfig_ = nullptr;
};

TEST_F(SingleBitmapExportTest, EveryFormatDecodesToTheRenderByItsRule)
{
    const wxImage image = alphaFixture();
    const auto overBackground = [](wxImage& i) { return ConvertTo24bppImage(i, gExportBackgroundColor); };
    const auto keyed = [](wxImage& i) {
        return ConvertTo24bppTransparentImage(i, gBmp24bppTransparencyColor, gBmp24bppMatteColor, gBmp24bppThreshold);
    };
    struct Case {
        int format;
        const char* file;
        const char* identified;  // ImageMagick's name of the format
        const char* reader;
        wxImage expected;
        std::vector<std::string> options;
    } cases[] = {
        {0, "icon.png", "PNG", "pil", image, {}},
        // PIL reads the 32-bit BMP without its alpha; ImageMagick's identify sees the channel.
        {1, "icon32.bmp", "BMP", "pil", image, {"--colour-only"}},
        {2, "icon24.bmp", "BMP", "pil", flattened(image, keyed), {}},
        // The quantiser dithers, so a GIF pixel may take a neighbouring block's colour.
        {3, "icon.gif", "GIF", "pil", gifRule(image), {"--tolerance", "48"}},
        {4, "icon.jpg", "JPEG", "pil", flattened(image, overBackground), {"--tolerance", "32"}},
        {5, "icon.pcx", "PCX", "pil", flattened(image, overBackground), {}},
        {6, "icon.pnm", "PPM", "pil", flattened(image, overBackground), {}},
        {7, "icon.tga", "TGA", "pil", image, {}},
        // Both readers keep TIFF's alpha, transparent corners included.
        {8, "icon.tiff", "TIFF", "pil", image, {}},
        {8, "icon-magick.tiff", "TIFF", "magick", image, {}},
        {9, "icon.xpm", "XPM", "magick", flattened(image, overBackground), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const wxString file = path(c.file);
        const Result<> written = WriteBitmapExportFile(image, c.format, file);
        ASSERT_TRUE(written) << written.reason();

        const ReaderRun identified = runImageReaders({"identify", std::string(file.fn_str())});
        if (identified.status == kReaderMissing)
            GTEST_SKIP() << "a reader is not installed (scripts/install-deps.sh brings them)";
        EXPECT_EQ(identified.status, 0);
        EXPECT_EQ(identified.output.rfind(c.identified, 0), 0u) << identified.output;
        EXPECT_NE(identified.output.find(" 32x32 "), std::string::npos) << identified.output;

        const ReaderRun decoded = compareDecoded(c.reader, std::string(file.fn_str()), 0, c.expected,
                                                 std::string(path("expected.rgba").fn_str()), c.options);
        if (decoded.status == kReaderMissing)
            GTEST_SKIP() << "a reader is not installed (scripts/install-deps.sh brings them)";
        EXPECT_EQ(decoded.status, 0);
    }
}

// The transparent blocks take the flat colours exactly: the background in the flat formats,
// the key colour in the 24-bit BMP; JPEG comes within a small tolerance of the background.
TEST_F(SingleBitmapExportTest, TransparentPixelsTakeTheFlatColours)
{
    gExportBackgroundColor = wxColour(10, 120, 230);
    const wxImage image = alphaFixture();
    struct Case {
        int format;
        const char* file;
        wxColour colour;
        int tolerance;
    } cases[] = {
        {2, "key.bmp", wxColour(255, 0, 255), 0},   {4, "flat.jpg", wxColour(10, 120, 230), 32},
        {5, "flat.pcx", wxColour(10, 120, 230), 0}, {6, "flat.pnm", wxColour(10, 120, 230), 0},
        {9, "flat.xpm", wxColour(10, 120, 230), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(WriteBitmapExportFile(image, c.format, path(c.file)));
        wxImage solid(32, 32);
        solid.SetRGB(wxRect(0, 0, 32, 32), c.colour.Red(), c.colour.Green(), c.colour.Blue());
        // Only the first block (alpha 0) is compared: the others are cut off by giving them alpha 0.
        solid.InitAlpha();
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                solid.SetAlpha(x, y, x < 8 && y < 8 ? 255 : 0);
        const char* reader = c.format == 9 ? "magick" : "pil";
        const ReaderRun decoded = compareDecoded(reader, std::string(path(c.file).fn_str()), 0, solid,
                                                 std::string(path("expected.rgba").fn_str()),
                                                 {"--colour-only", "--tolerance", std::to_string(c.tolerance)});
        if (decoded.status == kReaderMissing)
            GTEST_SKIP() << "a reader is not installed (scripts/install-deps.sh brings them)";
        EXPECT_EQ(decoded.status, 0);
    }
}

TEST_F(SingleBitmapExportTest, PnmHeaderAndNetpbmAcceptIt)
{
    const wxImage pair = makeImage(2, 1, [](int x, int) {
        return Rgba{static_cast<unsigned char>(x ? 1 : 2), 3, 4, 255};
    });
    ASSERT_TRUE(WriteBitmapExportFile(pair, 6, path("pair.pnm")));
    const std::string bytes = readFile(path("pair.pnm"));
    EXPECT_EQ(bytes, std::string("P6\n2 1\n255\r\x02\x03\x04\x01\x03\x04", 17));

    ASSERT_TRUE(WriteBitmapExportFile(alphaFixture(), 6, path("icon.pnm")));
    const ReaderRun described = runImageReaders({"pnmfile", std::string(path("icon.pnm").fn_str())});
    if (described.status == kReaderMissing)
        GTEST_SKIP() << "netpbm is not installed (scripts/install-deps.sh brings it)";
    EXPECT_EQ(described.status, 0);
    EXPECT_NE(described.output.find("PPM raw, 32 by 32  maxval 255"), std::string::npos) << described.output;
}

// Rows wider than one PackBits code, with long runs (a transparent band, an opaque one) and long
// stretches without runs (noise with some alpha), several rows per strip and a last strip
// that is cut short, read back whole by PIL and ImageMagick alike.
TEST_F(SingleBitmapExportTest, TiffOfRunsAndNoiseReadsBackExactly)
{
    for (const wxSize size : {wxSize(300, 61), wxSize(1, 1), wxSize(3000, 3)}) {
        SCOPED_TRACE(size.x);
        const wxImage image = makeImage(size.x, size.y, [](int x, int y) {
            if (x < 70)
                return Rgba{0, 0, 0, 0};
            if (x < 140)
                return Rgba{12, 34, 56, 255};
            const unsigned hash = unsigned(x * 7919 + y * 104729) * 2654435761u;
            return Rgba{static_cast<unsigned char>(hash >> 24), static_cast<unsigned char>(hash >> 16),
                        static_cast<unsigned char>(hash >> 8), static_cast<unsigned char>(hash | 0x80)};
        });
        const wxString file = path("bands.tiff");
        ASSERT_TRUE(WriteBitmapExportFile(image, 8, file));
        for (const char* reader : {"pil", "magick"}) {
            const ReaderRun decoded = compareDecoded(reader, std::string(file.fn_str()), 0, image,
                                                     std::string(path("expected.rgba").fn_str()), {});
            if (decoded.status == kReaderMissing)
                GTEST_SKIP() << "a reader is not installed (scripts/install-deps.sh brings them)";
            EXPECT_EQ(decoded.status, 0) << reader;
        }
    }
}

TEST_F(SingleBitmapExportTest, JpegQualityIs90WithoutTheKey)
{
    gBitmapJpegQuality = 0;
    LoadBitmapJpegQuality();
    EXPECT_EQ(gBitmapJpegQuality, 90);
    ASSERT_TRUE(WriteBitmapExportFile(alphaFixture(), 4, path("q.jpg")));
    const ReaderRun quality = runImageReaders({"quality", std::string(path("q.jpg").fn_str())});
    if (quality.status == kReaderMissing)
        GTEST_SKIP() << "ImageMagick is not installed (scripts/install-deps.sh brings it)";
    EXPECT_EQ(quality.output, "90\n");
}

TEST_F(SingleBitmapExportTest, RendersAtTheChosenSizeOrSaysWhyNot)
{
    qbSvgDocument document;
    ASSERT_TRUE(document.LoadFromData(
        testSvgAsWritten("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\" height=\"32\">"
                         "<rect x=\"0\" y=\"0\" width=\"24\" height=\"32\" fill=\"#ff0000\"/></svg>"),
        "wide.svg"));
    const Result<wxImage> image = RenderBitmapForExport(*document.getLunaDocument(), 96, 64);
    ASSERT_TRUE(image) << image.reason();
    EXPECT_EQ(image.value().GetSize(), wxSize(96, 64));
    ASSERT_TRUE(image.value().HasAlpha());
    // The left half is the red rectangle, the right half transparent: stretched, not cropped.
    EXPECT_EQ(image.value().GetAlpha(40, 30), 255);
    EXPECT_EQ(image.value().GetRed(40, 30), 255);
    EXPECT_EQ(image.value().GetAlpha(56, 30), 0);

    const Result<wxImage> none = RenderBitmapForExport(*document.getLunaDocument(), 0, 64);
    EXPECT_FALSE(none);
    EXPECT_EQ(none.reason(), "Can't render SVG to bitmap.");

    // Converted in bands on several threads (uneven bands, more threads than rows), the pixels
    // are the same.
    const auto pixels = [](const wxImage& made) {
        return std::string(reinterpret_cast<const char*>(made.GetData()),
                           size_t(made.GetWidth()) * made.GetHeight() * 3) +
               std::string(reinterpret_cast<const char*>(made.GetAlpha()), size_t(made.GetWidth()) * made.GetHeight());
    };
    for (const auto& [height, threads] : {std::pair{64, 3u}, std::pair{64, 0u}, std::pair{3, 8u}}) {
        SCOPED_TRACE(std::to_string(height) + " rows on " + std::to_string(threads));
        const Result<wxImage> whole = RenderBitmapForExport(*document.getLunaDocument(), 96, height);
        const Result<wxImage> banded = RenderBitmapForExport(*document.getLunaDocument(), 96, height, threads);
        ASSERT_TRUE(whole);
        ASSERT_TRUE(banded);
        ASSERT_EQ(banded.value().GetSize(), whole.value().GetSize());
        EXPECT_TRUE(pixels(banded.value()) == pixels(whole.value()));
    }
}

TEST_F(SingleBitmapExportTest, FormatNamesAndFailureWording)
{
    const char* names[] = {"PNG", "BMP", "BMP", "GIF", "JPEG", "PCX", "PNM", "TGA", "TIFF", "XPM"};
    for (int format = 0; format < kBitmapExportFormatCount; ++format) {
        EXPECT_EQ(BitmapExportShortName(format), names[format]);
        EXPECT_TRUE(BitmapExportWildcard(format).StartsWith(wxString(names[format]) + " files (*."));
        EXPECT_TRUE(BitmapExportChoiceItem(format).StartsWith(" "));
    }
    EXPECT_EQ(BitmapExportWildcard(1), BitmapExportWildcard(2));
    EXPECT_TRUE(BitmapExportShortName(10).empty());

    const wxString target = path("no-folder") + "/icon.gif";
    const Result<> failed = WriteBitmapExportFile(alphaFixture(), 3, target);
    ASSERT_FALSE(failed);
    EXPECT_TRUE(failed.reason().StartsWith("Can't save bitmap to file " + target)) << failed.reason();
}

}  // namespace
