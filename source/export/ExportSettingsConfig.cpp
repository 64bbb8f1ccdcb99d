/*
 * Carries the multiple-bitmap export's choices between the configuration and the global settings.
 * The switches travel in one ExportSwitches value, which a shared visitor pairs with the key
 * tables for both directions, while folder, background, quality and custom sizes are handled one
 * by one. Reading lays stored values over defaults and then replaces the globals; writing takes
 * the globals as they stand.
 */
#include "ExportSettingsConfig.h"

#include "ExportCustomSizes.h"
#include "ExportSettings.h"
#include "ExportSwitches.h"
#include "UtilsSettings.h"

#include <wx/confbase.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr const char* kShowHiddenKey = "Options/Export/ShowHidden";
// Entry i belongs to formats[i] of ExportSwitches, and the same holds for the scale and size
// tables below. Reordering one table alone would load a stored choice into a different switch.
constexpr std::array<const char*, 6> kFormatKeys = {
    "Options/Export/BitmapPngIcons", "Options/Export/BitmapBmpIcons", "Options/Export/BitmapBmp24Icons",
    "Options/Export/BitmapJpgIcons", "Options/Export/BitmapIcoIcons", "Options/Export/BitmapIcnsIcons"};
constexpr std::array<const char*, 8> kScaleKeys = {
    "Options/Export/Bitmap100", "Options/Export/Bitmap125", "Options/Export/Bitmap150", "Options/Export/Bitmap200",
    "Options/Export/Bitmap300", "Options/Export/Bitmap400", "Options/Export/Bitmap500", "Options/Export/Bitmap1000"};
constexpr std::array<const char*, 16> kSizeKeys = {
    "Options/Export/Bitmap16x16",    "Options/Export/Bitmap20x20",   "Options/Export/Bitmap24x24",
    "Options/Export/Bitmap32x32",    "Options/Export/Bitmap40x40",   "Options/Export/Bitmap48x48",
    "Options/Export/Bitmap60x60",    "Options/Export/Bitmap64x64",   "Options/Export/Bitmap80x80",
    "Options/Export/Bitmap96x96",    "Options/Export/Bitmap128x128", "Options/Export/Bitmap256x256",
    "Options/Export/Bitmap512x512",  "Options/Export/Bitmap768x768", "Options/Export/Bitmap1024x1024",
    "Options/Export/Bitmap2048x2048"};
constexpr const char* kCustomKey = "Options/Export/BitmapCustom";

// Calls `visit(key, value)` for every switch with its key, in one order for reading and writing.
template <typename Switches, typename Visit>
void forEachSwitch(Switches& switches, Visit visit)
{
    visit(kShowHiddenKey, switches.showHidden);
    for (size_t i = 0; i < kFormatKeys.size(); ++i)
        visit(kFormatKeys[i], switches.formats[i]);
    for (size_t i = 0; i < kScaleKeys.size(); ++i)
        visit(kScaleKeys[i], switches.scales[i]);
    for (size_t i = 0; i < kSizeKeys.size(); ++i)
        visit(kSizeKeys[i], switches.sizes[i]);
    visit(kCustomKey, switches.custom);
}

// The colour with alpha as the signed value R + 256 G + 65536 B + 16777216 A (opaque white -1).
long colourToSigned(const wxColour& colour)
{
    const uint32_t value = uint32_t(colour.Red()) | uint32_t(colour.Green()) << 8 | uint32_t(colour.Blue()) << 16 |
                           uint32_t(colour.Alpha()) << 24;
    // Passing through int32_t gives the same negative number whether long has 32 or 64 bits:
    // opaque black, 0xFF000000, is stored as -16777216 on both.
    return long(int32_t(value));
}

wxColour colourFromSigned(long stored)
{
    // The conversion to unsigned keeps the low 32 bits, so a stored -1 becomes 0xFFFFFFFF again
    // and each of the four channels comes out as 255.
    const uint32_t value = uint32_t(stored);
    return wxColour(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, (value >> 24) & 0xFF);
}

}  // namespace

void readMultipleExportSettings(const wxConfigBase& config)
{
    // Read leaves its target alone when the key is absent, so whatever stands in `switches` before
    // the visit acts as the default.
    ExportSwitches switches = ExportSwitchesFromSettings();
    // These are set before the visit so that a stored "off" still wins over them; index 0 is PNG
    // and the first four scales are 100 to 200 percent.
    switches.formats[0] = true;
    for (size_t i = 0; i < 4; ++i)
        switches.scales[i] = true;
    forEachSwitch(switches, [&config](const char* key, bool& value) { config.Read(key, &value); });
    storeExportSwitches(switches);

    gsExportFolder = config.Read(kExportFolderKey, wxGetHomeDir());

    long background = colourToSigned(wxColour(255, 255, 255, 255));
    config.Read(kExportBackgroundColorKey, &background);
    gExportBackgroundColor = colourFromSigned(background);

    long quality = 90;
    config.Read(kExportJpegQualityKey, &quality);
    // Clamped while still a long, so the narrowing to int cannot alter the value: 250 becomes 100
    // and -5 becomes 0.
    gBitmapJpegQuality = int(std::clamp(quality, 0L, 100L));

    wxArrayInt stored;
    StringToIntArray(config.Read(kExportCustomSizesKey, wxString()), &stored);
    // Replaces the previous list instead of adding to it, so reading twice does not pile up sizes;
    // the rules are applied once the whole list is in place.
    giaCustomSizes.assign(stored.begin(), stored.end());
    normaliseCustomSizes(giaCustomSizes);
}

void writeMultipleExportSettings(wxConfigBase& config)
{
    // A local copy that is not const, because the visitor hands out bool references, although
    // writing changes none of them.
    ExportSwitches switches = ExportSwitchesFromSettings();
    forEachSwitch(switches, [&config](const char* key, bool& value) { config.Write(key, value); });
    config.Write(kExportFolderKey, gsExportFolder);
    config.Write(kExportBackgroundColorKey, colourToSigned(gExportBackgroundColor));
    config.Write(kExportJpegQualityKey, long(gBitmapJpegQuality));
    wxArrayInt sizes;
    for (const int size : giaCustomSizes)
        sizes.Add(size);
    wxString text;
    IntArrayToString(sizes, &text);
    config.Write(kExportCustomSizesKey, text);
}
