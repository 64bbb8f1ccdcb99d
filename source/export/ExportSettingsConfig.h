#pragma once
// The multiple-bitmap export's settings in the configuration, under "Options/Export/": read
// into the export settings before its dialog, written back after OK, so the file always holds
// the last confirmed choice.
class wxConfigBase;

// The keys other code or the tests name; the switches' keys live with their table.
constexpr const char* kExportFolderKey = "Options/Export/ExportFolder";
constexpr const char* kExportBackgroundColorKey = "Options/Export/BackgroundColor";
constexpr const char* kExportJpegQualityKey = "Options/Export/BitmapJpegQuality";
constexpr const char* kExportCustomSizesKey = "Options/Export/BitmapCustomSizes";

// Fills the export settings from `config`. A switch whose key is absent keeps its value, except
// PNG and the scales 1x to 2x, which are on then; an absent background is opaque white, an
// absent quality 90 and an absent folder the home folder. The custom list is refilled from its
// key under the custom sizes' rules, so a hand-edited 0 or 99999 never reaches the scaler.
void readMultipleExportSettings(const wxConfigBase& config);

// Writes every key above from the export settings (the base name is never stored).
void writeMultipleExportSettings(wxConfigBase& config);
