/*
 * Does the arithmetic and naming of the bitmap export and keeps its remembered settings. A
 * remembered percent becomes the opening fields, followExportSizeChange keeps them in step after
 * an edit, and exportPixelSide and exportPercentFor turn the result into pixels and a percent
 * again.
 */
#include "ExportBitmapChoices.h"

#include "DialogsAspectRatio.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include <algorithm>
#include <cmath>

ExportBitmapMemory& exportBitmapMemory()
{
    static ExportBitmapMemory memory;
    return memory;
}

bool isExportableIntrinsicSize(float ownWidth, float ownHeight)
{
    return std::isfinite(ownWidth) && std::isfinite(ownHeight) && ownWidth > 0.0f && ownHeight > 0.0f;
}

ExportSizeFields proposedExportFields(float ownWidth, float ownHeight, float percent)
{
    ExportSizeFields fields{ownWidth, ownHeight, percent};
    if (percent != 100.0f) {
        // Neither rounded nor clamped here: an own width of 33 at 50 percent gives 16.5.
        fields.width = ownWidth * percent / 100.0f;
        fields.height = ownHeight * percent / 100.0f;
    }
    return fields;
}

float exportPercentFor(double width, float ownWidth)
{
    // Needs a positive ownWidth, the condition isExportableIntrinsicSize checks.
    return float(width) / ownWidth * 100.0f;
}

int exportPixelSide(double value)
{
    const float side = float(value);
    if (!std::isfinite(side) || side < 1.0f)
        return 1;
    // Limited before the cast, because converting a float beyond the range of int is undefined.
    // 47.9 gives 47 and 5000 gives 4096.
    return int(std::min(side, float(kExportSideMax)));
}

ExportSizeFields followExportSizeChange(ExportSizeFields fields, ExportSizeField changed, bool keepAspect,
                                        float ownWidth, float ownHeight)
{
    if (!isExportableIntrinsicSize(ownWidth, ownHeight))
        return fields;
    const double heightOverWidth = double(ownHeight) / double(ownWidth);
    const auto side = [](double value) { return std::clamp(std::round(value), kExportSideMin, kExportSideMax); };
    switch (changed) {
    case ExportSizeField::width:
        if (!keepAspect)
            break;
        if (const auto height = pairedAspectValue(AspectPairMode::keepRatio, fields.width, heightOverWidth,
                                                  kExportSideMin, kExportSideMax))
            fields.height = *height;
        // The percent follows the edited side even when no paired height came back: 48 over an own
        // width of 32 gives 150.
        fields.percent = float(fields.width / ownWidth * 100.0);
        break;
    case ExportSizeField::height:
        if (!keepAspect)
            break;
        if (const auto width = pairedAspectValue(AspectPairMode::keepRatio, fields.height, 1.0 / heightOverWidth,
                                                 kExportSideMin, kExportSideMax))
            fields.width = *width;
        fields.percent = float(fields.height / ownHeight * 100.0);
        break;
    case ExportSizeField::percent:
        // Each side is clamped separately, so tiny percentages can lose the proportions: 32 × 16
        // at 10 percent rounds to 3 × 2 and ends as 4 × 4.
        fields.width = side(ownWidth * fields.percent / 100.0);
        fields.height = side(ownHeight * fields.percent / 100.0);
        break;
    }
    return fields;
}

wxString exportBitmapFileDialogTitle(const wxString& shortName)
{
    return _("Export to") + " " + shortName + " " + _("Bitmap Image...");
}

wxString exportDefaultFileName(const wxString& documentFileName)
{
    return wxFileName(documentFileName).GetName();
}
