// The PNG writer: streams appended to an open file and whole files, decoded by libpng.
#include "export_test_support.h"
#include "png_decode.h"

#include "SafeFileWriter.h"
#include "UtilsPng.h"

#include <cstdlib>

using namespace exporttest;

namespace {

class PngWriterTest : public ExportFolderTest {};

TEST_F(PngWriterTest, AppendsOneCountedStreamAtTheFilePosition)
{
    // Any temporary file would show up in this folder.
    const wxString tempFolder = path("tmp");
    ASSERT_TRUE(wxMkdir(tempFolder));
    // The value is copied before setenv runs, because changing the variable may invalidate the
    // pointer getenv returned. Afterwards oldTmp only tells whether the variable was set at all.
    const char* oldTmp = std::getenv("TMPDIR");
    const std::string savedTmp = oldTmp ? oldTmp : "";
    setenv("TMPDIR", tempFolder.fn_str(), 1);

    const wxImage image = patternImage(40);
    const std::string prefix = "0123456789";
    const wxString target = path("stream.bin");
    // The odd start value shows that the count is assigned: if it were left alone or added to, the
    // position and size checks below would fail.
    uint32_t counted = 12345;
    {
        SafeFileWriter file;
        ASSERT_TRUE(file.open(target));
        ASSERT_TRUE(file.write(prefix.data(), prefix.size()));
        ASSERT_TRUE(SaveAsPng(image, "ignored", 0, &file, &counted));
        // The count covers the PNG stream alone, so the position is the 10 prefix bytes plus that
        // count.
        EXPECT_EQ(file.tell(), wxFileOffset(prefix.size() + counted));
        ASSERT_TRUE(file.commit());
    }
    if (oldTmp)
        setenv("TMPDIR", savedTmp.c_str(), 1);
    else
        unsetenv("TMPDIR");

    const std::string written = readFile(target);
    ASSERT_EQ(written.size(), prefix.size() + counted);
    EXPECT_EQ(written.substr(0, prefix.size()), prefix);
    EXPECT_TRUE(isPng(written, prefix.size()));
    // Colour is kept under alpha 0 as well.
    EXPECT_TRUE(samePixels(image, decodePng(written.substr(prefix.size())), true));
    wxDir temp(tempFolder);
    EXPECT_FALSE(temp.HasFiles() || temp.HasSubDirs());
}

TEST_F(PngWriterTest, WholeFilesWithAndWithoutAlpha)
{
    for (const bool alpha : {true, false}) {
        SCOPED_TRACE(alpha ? "with alpha" : "without alpha");
        const wxImage image = makeImage(
            5, 3,
            [](int x, int y) {
                // With x up to 4 and y up to 2 the largest values are 200, 160 and 240, so no cast
                // wraps. Column 0 has alpha 0 over colours such as (0, 80, 7), which the
                // comparison below still checks.
                return Rgba{static_cast<unsigned char>(x * 50), static_cast<unsigned char>(y * 80), 7,
                            static_cast<unsigned char>(x * 60)};
            },
            alpha);
        const wxString target = path("image.png");
        ASSERT_TRUE(SaveAsPng(image, target, 0, nullptr, nullptr));
        const wxImage decoded = decodePng(readFile(target));
        // Checked separately because samePixels can't tell a missing channel from one that is 255
        // everywhere.
        EXPECT_EQ(decoded.HasAlpha(), alpha);
        EXPECT_TRUE(samePixels(image, decoded, true));
    }
}

// Small icons are packed hard, large images for speed; both decode to the image exactly, with
// and without alpha, flat areas and noise, rows of every filter's kind.
TEST_F(PngWriterTest, SmallAndLargeImagesDecodeExactly)
{
    for (const int side : {1, 33, 256, 257, 700})
        for (const bool alpha : {true, false}) {
            SCOPED_TRACE(std::to_string(side) + (alpha ? " with alpha" : ""));
            const wxImage image = makeImage(
                side, side,
                [side](int x, int y) {
                    // At side 33, columns 0 to 10 are clear, the rest is a gradient in rows 0 to
                    // 15 and noise below. At side 1 both limits are 0, so the single pixel comes
                    // from the hash.
                    if (x < side / 3)
                        return Rgba{0, 0, 0, 0};
                    if (y < side / 2)
                        return Rgba{static_cast<unsigned char>(x), static_cast<unsigned char>(y), 90, 255};
                    // The last multiplication is unsigned, so its overflow wraps by definition and
                    // the noise is the same on each run. One hash supplies all four channels, a
                    // byte each.
                    const unsigned hash = unsigned(x * 7919 + y * 104729) * 2654435761u;
                    return Rgba{static_cast<unsigned char>(hash >> 24), static_cast<unsigned char>(hash >> 16),
                                static_cast<unsigned char>(hash >> 8), static_cast<unsigned char>(hash)};
                },
                alpha);
            std::vector<unsigned char> stream;
            ASSERT_TRUE(EncodePng(image, stream));
            const wxImage decoded = decodePng(std::string(stream.begin(), stream.end()));
            EXPECT_EQ(decoded.HasAlpha(), alpha);
            EXPECT_TRUE(samePixels(image, decoded, true));
        }
}

TEST_F(PngWriterTest, FailuresWriteNothing)
{
    uint32_t counted = 99;
    // Filled beforehand so that the check for an empty vector proves the failed call cleared it;
    // the 99 above serves the count in the same way.
    std::vector<unsigned char> stream = {1, 2, 3};
    EXPECT_FALSE(EncodePng(wxImage(), stream));
    EXPECT_TRUE(stream.empty());
    EXPECT_FALSE(SaveAsPng(wxImage(), path("invalid.png"), 0, nullptr, &counted));
    EXPECT_EQ(counted, 0u);
    // The image is valid here, so it is the missing folder that makes the save fail.
    EXPECT_FALSE(SaveAsPng(patternImage(4), path("missing/folder/a.png"), 0, nullptr, nullptr));
    EXPECT_TRUE(entries().empty());
}

}  // namespace
