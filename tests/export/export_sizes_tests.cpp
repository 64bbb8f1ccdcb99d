// The size list of the icon files of the multiple export.
#include <gtest/gtest.h>

#include "ExportSettings.h"
#include "ExportSizes.h"

#include <algorithm>
#include <string>

namespace {

// Checks how standard sizes, scales of the native size and custom sizes merge into one ascending
// list without repeats, and which values are reported as dropped. A choice keeps its switches by
// table position, so the index helpers translate readable sizes and percentages, and choose()
// builds the value from them. The last test takes its choice from the global settings instead and
// resets them.
size_t standardIndex(int size)
{
    return size_t(std::find(kStandardExportSizes.begin(), kStandardExportSizes.end(), size) -
                  kStandardExportSizes.begin());
}

size_t scaleIndex(int percent)
{
    return size_t(std::find(kExportScalePercents.begin(), kExportScalePercents.end(), percent) -
                  kExportScalePercents.begin());
}

ExportSizeChoice choose(std::vector<int> standard, std::vector<int> percents, std::vector<int> custom = {})
{
    ExportSizeChoice choice;
    // A size missing from the table gives the table's length as its index, and at() then throws
    // instead of setting a wrong switch.
    for (int size : standard)
        choice.standard.at(standardIndex(size)) = true;
    for (int percent : percents)
        choice.scales.at(scaleIndex(percent)) = true;
    choice.custom = !custom.empty();
    choice.customSizes = custom;
    return choice;
}

TEST(ExportSizesTest, ChosenSizesSortedOnceAndOutOfRangeDropped)
{
    struct Case {
        const char* name;
        ExportSizeChoice choice;
        int native;
        std::vector<int> sizes;
        std::vector<int64_t> dropped;
    };
    // Scales are percentages of the native size: 125 % of 33 is 41.25 and gives 41. Ten times
    // 2000000000 passes 32 bits, so dropped sizes are 64-bit. Custom sizes keep their given order
    // in the dropped list, and 8192 is the largest size kept.
    const Case cases[] = {
        {"16, 32, 100 % and 200 % of 32", choose({16, 32}, {100, 200}), 32, {16, 32, 64}, {}},
        {"125 % of 33 rounds to 41", choose({}, {125}), 33, {41}, {}},
        {"a custom size repeated and equal to a standard one", choose({48}, {}, {48, 20, 48}), 32, {20, 48}, {}},
        {"custom sizes ignored while their switch is off",
         [] {
             ExportSizeChoice c = choose({16}, {});
             c.customSizes = {99};
             return c;
         }(),
         32,
         {16},
         {}},
        {"every standard size",
         choose({16, 20, 24, 32, 40, 48, 60, 64, 80, 96, 128, 256, 512, 768, 1024, 2048}, {}),
         32,
         {16, 20, 24, 32, 40, 48, 60, 64, 80, 96, 128, 256, 512, 768, 1024, 2048},
         {}},
        {"a native size of 0 gives scales of 0", choose({16}, {100, 1000}), 0, {16}, {0}},
        {"a huge native size", choose({}, {100, 1000}), 2000000000, {}, {2000000000, 20000000000}},
        {"bad custom sizes", choose({}, {}, {-5, 0, 8192, 8193}), 32, {8192}, {-5, 0, 8193}},
        {"nothing chosen", ExportSizeChoice{}, 32, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ExportSizeList list = BuildExportSizeList(c.choice, c.native);
        EXPECT_EQ(list.sizes, c.sizes);
        EXPECT_EQ(list.dropped, c.dropped);
    }
}

TEST(ExportSizesTest, ChoiceFromTheSettings)
{
    // With a native size of 10, 150 % gives 15. The custom 7 passes too: the builder does not
    // apply the lower bound of 8 that entering a custom size has.
    gbBitmap24x24 = gbBitmap2048x2048 = gbBitmap150 = gbBitmapCustom = true;
    giaCustomSizes = {7};
    const ExportSizeList list = BuildExportSizeList(ExportSizeChoiceFromSettings(), 10);
    EXPECT_EQ(list.sizes, (std::vector<int>{7, 15, 24, 2048}));
    gbBitmap24x24 = gbBitmap2048x2048 = gbBitmap150 = gbBitmapCustom = false;
    giaCustomSizes.clear();
}

}  // namespace
