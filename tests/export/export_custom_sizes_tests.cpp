// The custom sizes of the multiple export: what may join the list, how rows leave it, the
// list read from elsewhere, the size last entered in the configuration, and the switches as
// one value.
#include <gtest/gtest.h>

#include "ExportCustomSizes.h"
#include "ExportSettings.h"
#include "ExportSwitches.h"
#include "private_home.h"

#include <wx/fileconf.h>
#include <wx/filename.h>

#include <memory>
#include <vector>

// Pins the rules for custom export sizes and the round trip of the export settings. The list tests
// change a plain vector in place by adding, removing and normalising, and compare it whole
// afterwards, so a refused change must leave it untouched. The configuration test works on a real
// wxFileConfig in a private home. The last test passes a set of switches through the global
// settings and switches them off again at its end.
TEST(ExportCustomSizes, AddKeepsTheListAscendingAndRefusesWithAReason)
{
    std::vector<int> sizes;
    ASSERT_TRUE(addCustomSize(sizes, 300));
    ASSERT_TRUE(addCustomSize(sizes, 100));
    ASSERT_TRUE(addCustomSize(sizes, 8));
    ASSERT_TRUE(addCustomSize(sizes, 2047));
    EXPECT_EQ(sizes, (std::vector<int>{8, 100, 300, 2047}));

    // The bounds 8 and 2048 both belong to the range, but 2048 is a standard size, which makes
    // 2047 the largest that can join. The values 7 and 2049 lie just outside, and the last one
    // does not fit an int, so the check has to be made on the long.
    const struct {
        long size;
        const char* reasonStart;
    } refused[] = {
        {32, "You entered a standard image size."},
        {2048, "You entered a standard image size."},
        {16, "You entered a standard image size."},
        {100, "This custom image size already exists."},
        {7, "Please enter a custom image size from 8 to 2048 pixels."},
        {2049, "Please enter a custom image size from 8 to 2048 pixels."},
        {-100, "Please enter a custom image size from 8 to 2048 pixels."},
        {1L << 40, "Please enter a custom image size from 8 to 2048 pixels."},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.size);
        const Result<> added = addCustomSize(sizes, c.size);
        ASSERT_FALSE(added);
        // The test fixes how the reason begins and leaves the rest of the text free.
        EXPECT_TRUE(added.reason().StartsWith(c.reasonStart)) << added.reason();
        EXPECT_EQ(sizes, (std::vector<int>{8, 100, 300, 2047}));
    }
}

TEST(ExportCustomSizes, RemovalSelectsTheSamePositionOrTheNewLast)
{
    // The row to select stays at the removed position, where the next size has moved up, or
    // becomes the new last row if the end was removed. It is -1 when the list is empty afterwards
    // or nothing was removed.
    const struct {
        const char* name;
        std::vector<int> before;
        int row;
        bool removed;
        int select;
        std::vector<int> after;
    } cases[] = {
        {"middle of three", {10, 20, 30}, 1, true, 1, {10, 30}},
        {"last of three", {10, 20, 30}, 2, true, 1, {10, 20}},
        {"first of two", {10, 20}, 0, true, 0, {20}},
        {"the only row", {10}, 0, true, -1, {}},
        {"no row selected", {10, 20}, -1, false, -1, {10, 20}},
        {"row beyond the list", {10, 20}, 2, false, -1, {10, 20}},
        {"empty list", {}, 0, false, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> sizes = c.before;
        const CustomSizeRemoval removal = removeCustomSizeAt(sizes, c.row);
        EXPECT_EQ(removal.removed, c.removed);
        EXPECT_EQ(removal.selectRow, c.select);
        EXPECT_EQ(sizes, c.after);
    }
}

TEST(ExportCustomSizes, ListFromElsewhereIsBroughtUnderTheRules)
{
    // Out of range are 7, 2049 and -5, standard sizes are 32 and 2048, and 300 and 100 stand
    // twice; 8, 33, 100 and 300 remain, sorted.
    std::vector<int> sizes{300, 7, 100, 32, 300, 2049, 8, -5, 2048, 100, 33};
    normaliseCustomSizes(sizes);
    EXPECT_EQ(sizes, (std::vector<int>{8, 33, 100, 300}));
    EXPECT_EQ(customSizeRowText(100), "100x100");
}

TEST(ExportCustomSizes, EnteredSizeIsKeptInTheConfigurationAndOfferedWithinBounds)
{
    // Declared before the configuration and so destroyed after it: wxFileConfig writes unsaved
    // changes to its path when it is destroyed.
    PrivateHome home;
    const wxString path = wxString(home.config().c_str(), *wxConvFileName);
    // wxFileConfig does not create the folder of its file, so the whole path is made first.
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    auto config = std::make_unique<wxFileConfig>("Trellisform", "Quorbel", path, wxString(),
                                                 wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_RELATIVE_PATH);
    EXPECT_EQ(readEnteredCustomSize(nullptr), 100);
    EXPECT_EQ(readEnteredCustomSize(config.get()), 100) << "absent key";

    storeEnteredCustomSize(config.get(), 33);
    EXPECT_EQ(config->ReadLong(kEnteredCustomSizeKey, 0), 33);
    EXPECT_EQ(readEnteredCustomSize(config.get()), 33);

    const struct {
        const char* stored;
        int offered;
    } cases[] = {{"0", 8}, {"-40", 8}, {"5000", 2048}, {"99999999999999999999", 100}, {"abc", 100}, {"2048", 2048}};
    // Numbers are brought to the nearest bound, while text that is no number or overflows a long
    // counts as absent and gives 100. The value 2048 passes although it is a standard size:
    // reading checks the bounds, not the rules of the list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        config->Write(kEnteredCustomSizeKey, wxString(c.stored));
        EXPECT_EQ(readEnteredCustomSize(config.get()), c.offered);
    }
}

TEST(ExportSwitches, StoredSwitchesReadBackInTheDialogsOrder)
{
    ExportSwitches switches;
    switches.showHidden = true;
    // The chosen positions include the first and last of the scales and sizes, and the checks
    // below also look at neighbours that must stay off, so an order shifted by one shows.
    switches.formats[1] = switches.formats[5] = true;
    switches.scales[0] = switches.scales[7] = true;
    switches.sizes[0] = switches.sizes[15] = true;
    switches.custom = true;
    storeExportSwitches(switches);
    EXPECT_TRUE(gbExportDlgShowHidden);
    EXPECT_TRUE(gbBitmapBmpIcons && gbBitmapIcnsIcons && !gbBitmapPngIcons && !gbBitmapIcoIcons);
    EXPECT_TRUE(gbBitmap100 && gbBitmap1000 && !gbBitmap125);
    EXPECT_TRUE(gbBitmap16x16 && gbBitmap2048x2048 && !gbBitmap20x20);
    EXPECT_TRUE(gbBitmapCustom);
    const ExportSwitches read = ExportSwitchesFromSettings();
    EXPECT_EQ(read.formats, switches.formats);
    EXPECT_EQ(read.scales, switches.scales);
    EXPECT_EQ(read.sizes, switches.sizes);
    EXPECT_TRUE(read.showHidden && read.custom);
    // Storing must also switch off what was on. It leaves these globals off for tests that run
    // later in the same process.
    storeExportSwitches(ExportSwitches{});
    EXPECT_FALSE(gbExportDlgShowHidden || gbBitmapBmpIcons || gbBitmap1000 || gbBitmap2048x2048 || gbBitmapCustom);
}
