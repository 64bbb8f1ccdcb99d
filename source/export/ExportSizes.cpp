/*
 * Turns the chosen size switches into the pixel sizes to export. The choice is first copied from
 * the global settings into a plain value, and the list is then built from that value and the
 * native size alone. Candidates stay 64-bit until the range check sorts them into usable and
 * dropped sizes.
 */
#include "ExportSizes.h"

#include "ExportSettings.h"

#include <algorithm>

const std::array<int, 16> kStandardExportSizes = {16, 20, 24,  32,  40,  48,  60,   64,
                                                  80, 96, 128, 256, 512, 768, 1024, 2048};
const std::array<int, 8> kExportScalePercents = {100, 125, 150, 200, 300, 400, 500, 1000};

namespace {

void sortUnique(std::vector<int64_t>& values)
{
    // std::unique removes only neighbouring repeats, so the sort has to come first.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace

ExportSizeChoice ExportSizeChoiceFromSettings()
{
    ExportSizeChoice choice;
    choice.standard = {gbBitmap16x16,   gbBitmap20x20,   gbBitmap24x24,     gbBitmap32x32,
                       gbBitmap40x40,   gbBitmap48x48,   gbBitmap60x60,     gbBitmap64x64,
                       gbBitmap80x80,   gbBitmap96x96,   gbBitmap128x128,   gbBitmap256x256,
                       gbBitmap512x512, gbBitmap768x768, gbBitmap1024x1024, gbBitmap2048x2048};
    choice.custom = gbBitmapCustom;
    choice.customSizes = giaCustomSizes;
    choice.scales = {gbBitmap100, gbBitmap125, gbBitmap150, gbBitmap200,
                     gbBitmap300, gbBitmap400, gbBitmap500, gbBitmap1000};
    return choice;
}

ExportSizeList BuildExportSizeList(const ExportSizeChoice& choice, int nativeSize)
{
    std::vector<int64_t> chosen;
    for (size_t i = 0; i < kStandardExportSizes.size(); ++i)
        if (choice.standard[i])
            chosen.push_back(kStandardExportSizes[i]);
    if (choice.custom)
        chosen.insert(chosen.end(), choice.customSizes.begin(), choice.customSizes.end());
    // Adding 50 before the division rounds a positive size to the nearest pixel: 33 at 150 percent
    // gives 5000 / 100 = 50, and 17 at 125 percent gives 2175 / 100 = 21. The 64-bit product keeps
    // a large native size from overflowing.
    for (size_t i = 0; i < kExportScalePercents.size(); ++i)
        if (choice.scales[i])
            chosen.push_back((int64_t(nativeSize) * kExportScalePercents[i] + 50) / 100);
    // A size reached in two ways, such as standard 32 and 200 percent of 16, is merged here; both
    // result lists inherit the ascending order.
    sortUnique(chosen);

    ExportSizeList list;
    for (const int64_t size : chosen) {
        if (size >= kMinExportSize && size <= kMaxExportSize)
            list.sizes.push_back(int(size));
        else
            list.dropped.push_back(size);
    }
    return list;
}
