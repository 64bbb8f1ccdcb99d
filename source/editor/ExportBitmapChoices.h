#pragma once
// The decisions of the single-bitmap export's dialog and flow, without windows: what the
// export remembers for the run, the size it proposes, how the width, height and percent
// fields follow one another, and the file dialog's title and default name.
#include <wx/string.h>

// What the single-bitmap export remembers for the rest of the run after an export was
// confirmed: the size as a percentage of the icon's own width, and the format index.
struct ExportBitmapMemory {
    float percent = 100.0f;
    int format = 0;

    void reset() { *this = ExportBitmapMemory(); }
};

// The one memory of the run.
ExportBitmapMemory& exportBitmapMemory();

// Whether an icon of this intrinsic size can be exported: both sides finite and positive, so
// that a percentage of them means something.
bool isExportableIntrinsicSize(float ownWidth, float ownHeight);

struct ExportSizeFields {
    double width = 0.0;
    double height = 0.0;
    double percent = 100.0;
};

// The fields the dialog opens with: the icon's own size, scaled by `percent` unless that is
// exactly 100.
ExportSizeFields proposedExportFields(float ownWidth, float ownHeight, float percent);

// The percentage remembered after OK: the confirmed width over the own width, times 100.
float exportPercentFor(double width, float ownWidth);

// A field's value as a pixel count (truncated), at least 1.
int exportPixelSide(double value);

enum class ExportSizeField {
    width,
    height,
    percent,
};

// Bounds of the dialog's fields.
constexpr double kExportSideMin = 4.0;
constexpr double kExportSideMax = 4096.0;
constexpr double kExportPercentMin = 1.0;
constexpr double kExportPercentMax = 10000.0;

// The fields after the user changed `changed` to the value `fields` holds for it:
// - width or height with `keepAspect`: the other side keeps the icon's own proportions
//   (rounded to a whole pixel, held within the side bounds) and the percent follows the
//   changed side; without `keepAspect` nothing else changes;
// - percent, whatever `keepAspect`: both sides become the own sides times the percentage,
//   rounded and held within the side bounds.
ExportSizeFields followExportSizeChange(ExportSizeFields fields, ExportSizeField changed, bool keepAspect,
                                        float ownWidth, float ownHeight);

// "Export to PNG Bitmap Image..." for the format's short name (the fixed parts translated).
wxString exportBitmapFileDialogTitle(const wxString& shortName);
// The document's file name without folder and extension.
wxString exportDefaultFileName(const wxString& documentFileName);
