#pragma once
// The sizes a multiple-bitmap export writes into its icon files (ICO and ICNS): the standard
// sizes, the custom sizes and the scales of the document's native size that the user chose.
#include <array>
#include <cstdint>
#include <vector>

// The standard sizes in pixels, in the order of ExportSizeChoice::standard.
extern const std::array<int, 16> kStandardExportSizes;
// The scales in percent of the native size, in the order of ExportSizeChoice::scales.
extern const std::array<int, 8> kExportScalePercents;

// Sizes outside this range per side are dropped: below 1 there is nothing to scale to, and
// above it one image would take gigabytes.
constexpr int kMinExportSize = 1;
constexpr int kMaxExportSize = 8192;

// Which sizes the user chose.
struct ExportSizeChoice {
    std::array<bool, 16> standard{};  // one switch per kStandardExportSizes entry
    bool custom = false;
    std::vector<int> customSizes;  // in pixels, taken when `custom` is on
    std::array<bool, 8> scales{};  // one switch per kExportScalePercents entry
};

// The choice held in the export settings (gbBitmap16x16 … gbBitmap2048x2048, gbBitmapCustom
// with giaCustomSizes, gbBitmap100 … gbBitmap1000).
ExportSizeChoice ExportSizeChoiceFromSettings();

struct ExportSizeList {
    std::vector<int> sizes;        // ascending, each once, all within the limits above
    std::vector<int64_t> dropped;  // chosen sizes outside the limits, ascending, each once
};

// The standard sizes switched on, the custom sizes when `custom` is on, and for each scale p
// switched on (nativeSize * p + 50) / 100 (truncated), sorted with repeats removed.
ExportSizeList BuildExportSizeList(const ExportSizeChoice& choice, int nativeSize);
