#pragma once
// The switches of the multiple-bitmap export as one value, in the order its dialog shows them,
// so that the dialog can show them and store them back in one step each.
#include "Result.h"

#include <array>
#include <vector>

struct ExportSwitches {
    bool showHidden = false;
    // PNG, 32-bit BMP, 24-bit BMP, JPEG, ICO, ICNS.
    std::array<bool, 6> formats{};
    // One per kExportScalePercents entry.
    std::array<bool, 8> scales{};
    // One per kStandardExportSizes entry.
    std::array<bool, 16> sizes{};
    bool custom = false;
};

// The switches as the export settings hold them now.
ExportSwitches ExportSwitchesFromSettings();
// Writes every switch into its export setting.
void storeExportSwitches(const ExportSwitches& switches);

// Why the switches choose no file at all, worded for the user: no format, or a format but no
// size ("Custom:" ticked with `customSizes` empty is no size either). Ok when they name at
// least one file; an export that would write nothing must not look like one that wrote all.
Result<> checkExportSwitchesChooseFiles(const ExportSwitches& switches, const std::vector<int>& customSizes);
