/*
 * Moves the multiple export's switches between the separate globals and one ExportSwitches value,
 * and checks that a choice would produce any file. One table of pointers serves both directions,
 * so an index means the same switch when loading and when storing. The check looks only at its
 * arguments, so it can judge a choice before that choice is stored.
 */
#include "ExportSwitches.h"

#include "ExportSettings.h"

#include <wx/intl.h>

#include <algorithm>

namespace {

// The settings in the order of ExportSwitches.
struct SwitchSettings {
    bool* showHidden;
    std::array<bool*, 6> formats;
    std::array<bool*, 8> scales;
    std::array<bool*, 16> sizes;
    bool* custom;
};

const SwitchSettings& switchSettings()
{
    // Built once, on the first call, and holds addresses instead of values, so later changes to
    // the globals show through it. The order of the entries gives each index its meaning; as all
    // are bool pointers, the compiler would accept two swapped entries.
    static const SwitchSettings settings{&gbExportDlgShowHidden,
                                         {&gbBitmapPngIcons, &gbBitmapBmpIcons, &gbBitmapBmp24Icons, &gbBitmapJpgIcons,
                                          &gbBitmapIcoIcons, &gbBitmapIcnsIcons},
                                         {&gbBitmap100, &gbBitmap125, &gbBitmap150, &gbBitmap200, &gbBitmap300,
                                          &gbBitmap400, &gbBitmap500, &gbBitmap1000},
                                         {&gbBitmap16x16, &gbBitmap20x20, &gbBitmap24x24, &gbBitmap32x32,
                                          &gbBitmap40x40, &gbBitmap48x48, &gbBitmap60x60, &gbBitmap64x64,
                                          &gbBitmap80x80, &gbBitmap96x96, &gbBitmap128x128, &gbBitmap256x256,
                                          &gbBitmap512x512, &gbBitmap768x768, &gbBitmap1024x1024, &gbBitmap2048x2048},
                                         &gbBitmapCustom};
    return settings;
}

// N is deduced from both arrays, so a value array and a pointer array of different lengths fail to
// compile instead of running past an end.
template <size_t N>
void copyIn(std::array<bool, N>& values, const std::array<bool*, N>& settings)
{
    for (size_t i = 0; i < N; ++i)
        values[i] = *settings[i];
}

template <size_t N>
void copyOut(const std::array<bool, N>& values, const std::array<bool*, N>& settings)
{
    for (size_t i = 0; i < N; ++i)
        *settings[i] = values[i];
}

}  // namespace

ExportSwitches ExportSwitchesFromSettings()
{
    const SwitchSettings& settings = switchSettings();
    ExportSwitches switches;
    switches.showHidden = *settings.showHidden;
    copyIn(switches.formats, settings.formats);
    copyIn(switches.scales, settings.scales);
    copyIn(switches.sizes, settings.sizes);
    switches.custom = *settings.custom;
    return switches;
}

// Overwrites every switch in the table, so a caller that means to change only a few starts from
// ExportSwitchesFromSettings, as readMultipleExportSettings does.
void storeExportSwitches(const ExportSwitches& switches)
{
    const SwitchSettings& settings = switchSettings();
    *settings.showHidden = switches.showHidden;
    copyOut(switches.formats, settings.formats);
    copyOut(switches.scales, settings.scales);
    copyOut(switches.sizes, settings.sizes);
    *settings.custom = switches.custom;
}

Result<> checkExportSwitchesChooseFiles(const ExportSwitches& switches, const std::vector<int>& customSizes)
{
    // Generic because the format, scale and size arrays differ in length and therefore in type.
    const auto any = [](const auto& values) {
        return std::any_of(values.begin(), values.end(), [](bool v) { return v; });
    };
    // Formats are checked first, so a choice lacking both formats and sizes gets only this
    // message.
    if (!any(switches.formats))
        return fail(_("No file format is ticked, so there is nothing to export.\n\nTick at least one under "
                      "\"File Formats\"."),
                    _("Nothing To Export"), Severity::warning);
    // One ticked scale or standard size is enough. The custom switch counts only together with a
    // non-empty list: ticked with no entries and nothing else chosen, it is refused here. The
    // range of the custom sizes is not examined.
    if (!any(switches.scales) && !any(switches.sizes) && !(switches.custom && !customSizes.empty()))
        return fail(_("No size is ticked, so there is nothing to export.\n\nTick at least one under \"Sizes Based "
                      "on Native Size\" or \"Sizes In Pixels\", or add a size to the \"Custom:\" list."),
                    _("Nothing To Export"), Severity::warning);
    return {};
}
