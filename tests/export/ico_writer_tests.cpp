// The ICO writer: the directory and entries of a file holding bitmap and PNG entries, and the
// ICO export of a rendered master at the chosen sizes.
#include "export_test_support.h"
#include "icon_master.h"
#include "png_decode.h"

#include "ExportIconFiles.h"
#include "UtilsIco.h"

using namespace exporttest;

namespace {

// Saves ICO files and reads their bytes back, so that the layout itself is checked and not just
// the writer's return value. The writer tests pass images to SaveICO, then follow the directory's
// sizes and offsets, or offsets worked out by hand, to the bitmap headers, pixels and PNG streams.
// The export tests start from a rendered master instead and check which sizes reach the directory,
// which are reported as dropped, and what is left on disk after a refusal.
struct DirEntry {
    int width, height, colours, reserved, planes, bits;
    uint32_t size, offset;
};

// A short file or a header that does not start with the words 0 and 1 gives an empty list, so the
// callers' assertion on the number of entries stops them before they index into it.
std::vector<DirEntry> directory(const std::string& ico)
{
    std::vector<DirEntry> entries;
    if (ico.size() < 6 || le16(ico, 0) != 0 || le16(ico, 2) != 1)
        return entries;
    for (uint32_t i = 0; i < le16(ico, 4); ++i) {
        const size_t at = 6 + 16 * size_t(i);
        // Plain char may be signed: without the casts a side of 255 would be read as -1.
        entries.push_back({static_cast<unsigned char>(ico.at(at)), static_cast<unsigned char>(ico.at(at + 1)),
                           static_cast<unsigned char>(ico.at(at + 2)), static_cast<unsigned char>(ico.at(at + 3)),
                           int(le16(ico, at + 4)), int(le16(ico, at + 6)), le32(ico, at + 8), le32(ico, at + 12)});
    }
    return entries;
}

class IcoWriterTest : public ExportFolderTest {};

TEST_F(IcoWriterTest, BitmapEntriesFollowTheDirectory)
{
    const wxString target = path("icon.ico");
    ASSERT_TRUE(SaveICO({patternImage(16), patternImage(32)}, target));
    const std::string ico = readFile(target);
    // 6 bytes of header and two 16-byte directory entries make 38; the images add 1128 and 4264,
    // which gives 5430.
    ASSERT_EQ(ico.size(), 5430u);
    const std::vector<DirEntry> entries = directory(ico);
    ASSERT_EQ(entries.size(), 2u);
    struct Expected {
        int side;
        uint32_t size, offset;
    };
    // Each size is a 40-byte header, four bytes a pixel and a one-bit mask whose rows are padded
    // to four bytes: 16 pixels need 2 bytes, stored as 4, so 16 rows take 64. The second offset is
    // 38 + 1128 = 1166.
    const Expected expected[] = {{16, 40 + 1024 + 64, 38}, {32, 40 + 4096 + 128, 1166}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const DirEntry& e = entries[i];
        EXPECT_EQ(e.width, expected[i].side);
        EXPECT_EQ(e.height, expected[i].side);
        EXPECT_EQ(e.colours, 0);
        EXPECT_EQ(e.reserved, 0);
        EXPECT_EQ(e.planes, 1);
        EXPECT_EQ(e.bits, 32);
        EXPECT_EQ(e.size, expected[i].size);
        EXPECT_EQ(e.offset, expected[i].offset);
        EXPECT_EQ(le32(ico, e.offset), 40u);
        // The height in the bitmap header counts the colour rows and the mask rows together, so a
        // 16-pixel entry says 32 here while its directory entry says 16.
        EXPECT_EQ(le32(ico, e.offset + 8), uint32_t(2 * expected[i].side));
    }
}

TEST_F(IcoWriterTest, LargeEntriesHoldPngStreams)
{
    // 255 is the largest side a directory byte can hold, so these sides lie on both sides of the
    // change from bitmap to PNG.
    const std::vector<wxImage> images = {patternImage(255), patternImage(256), patternImage(512)};
    const wxString target = path("large.ico");
    ASSERT_TRUE(SaveICO(images, target));
    const std::string ico = readFile(target);
    const std::vector<DirEntry> entries = directory(ico);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].width, 255);
    EXPECT_EQ(entries[0].size, 40u + 255 * 255 * 4 + 32 * 255);
    uint32_t next = 6 + 3 * 16;
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        // Entries must follow one another without gap or overlap: the first starts at 54 and takes
        // 268300 bytes, so the second starts at 268354.
        EXPECT_EQ(entries[i].offset, next);
        next += entries[i].size;
        if (i == 0)
            continue;
        // 256 does not fit in a byte and is stored as 0, and so is 512; the real side is known
        // only from the PNG stream, which the pixel comparison below decodes.
        EXPECT_EQ(entries[i].width, 0);
        EXPECT_EQ(entries[i].height, 0);
        EXPECT_EQ(entries[i].bits, 32);
        ASSERT_TRUE(isPng(ico, entries[i].offset));
        EXPECT_TRUE(samePixels(images[i], decodePng(ico.substr(entries[i].offset, entries[i].size)), true));
    }
    // Nothing may follow the last stream.
    EXPECT_EQ(ico.size(), next);
}

TEST_F(IcoWriterTest, OpaqueImagesBecomeOpaqueEntries)
{
    // The colour function gives 0 as its fourth value, yet every alpha byte in the file must be
    // 255: a writer that passed the 0 on would make the icon invisible.
    const wxImage opaque = makeImage(
        8, 8,
        [](int x, int y) {
            return Rgba{static_cast<unsigned char>(x), static_cast<unsigned char>(y), 9, 0};
        },
        false);
    const wxString target = path("opaque.ico");
    ASSERT_TRUE(SaveICO({opaque}, target));
    const std::string ico = readFile(target);
    ASSERT_EQ(ico.size(), 22u + 40 + 8 * 8 * 4 + 4 * 8);
    // One directory entry ends at 22 and the bitmap header at 62. The 64 pixels take 256 bytes,
    // and the mask after them has 8 rows of 4 bytes.
    const size_t pixels = 22 + 40;
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(static_cast<unsigned char>(ico[pixels + 4 * size_t(i) + 3]), 255) << "pixel " << i;
    EXPECT_EQ(ico.substr(pixels + 256), std::string(32, '\0'));  // no mask bit set
}

TEST_F(IcoWriterTest, RefusesNoImagesAndInvalidOnes)
{
    EXPECT_FALSE(SaveICO({}, path("none.ico")));
    // The valid first image must not leave a partly written file behind when the second is
    // refused.
    EXPECT_FALSE(SaveICO({patternImage(16), wxImage()}, path("invalid.ico")));
    EXPECT_TRUE(entries().empty());
}

TEST_F(IcoWriterTest, ExportWritesEveryChosenSizeOnce)
{
    const wxlunasvg::Bitmap master = renderIconMaster();
    ASSERT_FALSE(master.isNull());
    ExportSizeChoice choice;
    choice.standard[0] = choice.standard[3] = true;  // 16 and 32
    choice.scales[0] = choice.scales[3] = true;      // 100 % and 200 %
    choice.custom = true;
    // Both lie outside the sides that can be made; they are reported in the order given and do not
    // make the export fail.
    choice.customSizes = {0, 9000};
    std::vector<int64_t> dropped;
    const wxString folder = path("made/for/export");
    ASSERT_TRUE(ExportMultipleBitmapsToIco(folder, "App", master, 32, ".ico", choice, &dropped));
    EXPECT_EQ(dropped, (std::vector<int64_t>{0, 9000}));
    const std::vector<DirEntry> entries = directory(readFile(folder + "/App.ico"));
    // Base size 32 gives 32 at 100 % and 64 at 200 %, so with the standard sizes the choice is 16,
    // 32, 32 and 64; the repeated 32 becomes one entry.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].width, 16);
    EXPECT_EQ(entries[1].width, 32);
    EXPECT_EQ(entries[2].width, 64);
}

TEST_F(IcoWriterTest, ExportWithoutSizesOrMaster)
{
    const wxlunasvg::Bitmap master = renderIconMaster();
    // Nothing chosen: nothing written, and that is no failure.
    EXPECT_TRUE(ExportMultipleBitmapsToIco(path("no/folder"), "App", master, 32, ".ico", ExportSizeChoice{}));
    EXPECT_TRUE(entries().empty());

    ExportSizeChoice choice;
    choice.standard[0] = true;
    EXPECT_FALSE(ExportMultipleBitmapsToIco(dir_, "App", wxlunasvg::Bitmap(), 32, ".ico", choice));
    // No folder (never the working folder), and a folder path through a regular file.
    EXPECT_FALSE(ExportMultipleBitmapsToIco("", "App", master, 32, ".ico", choice));
    writeFile(path("plain"), "x");
    EXPECT_FALSE(ExportMultipleBitmapsToIco(path("plain/sub"), "App", master, 32, ".ico", choice));
    // The regular file is still the only entry, so neither refused export left an icon or a folder
    // beside it.
    EXPECT_EQ(entries(), std::vector<wxString>{"plain"});
}

}  // namespace
