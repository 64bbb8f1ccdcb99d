/*
 * Builds three dialogs that each ask for two whole numbers, and runs them. A shared constructor
 * lays out the two number rows, while the subclasses supply only title, captions, ranges and
 * notes. One template runner presets the fields from the remembered pair, shows the dialog, and
 * after OK hands both values on together with the constant that tells the three adjustments apart.
 */
#include "DialogsColorAdjust.h"

#include "ColorAdjustment.h"

#include <wx/spinctrl.h>

namespace {

// The caller picks the border sides because the two rows form one block: the first leaves out the
// bottom border and the second the top one, so no gap opens between them.
NumberRow colorRow(const char* caption, double min, double max, const wxString& note, int value, int borderSides)
{
    NumberRow row;
    row.caption = caption;
    row.captionWidth = 90;
    row.min = min;
    row.max = max;
    row.initial = value;
    row.increment = 1.0;
    row.digits = 0;
    row.fieldWidth = 70;
    row.unit = note;
    row.unitWidth = 110;
    row.leadingSpace = 15;
    row.borderSides = borderSides;
    row.labelColour = false;
    return row;
}

// Dialog must be constructible from the parent and the two remembered values, in the order first,
// second.
template <class Dialog>
std::optional<ColorAdjustArguments> runColorAdjust(wxWindow* parent, ColorAdjustRemembered& remembered, int mode)
{
    Dialog dialog(parent, remembered.first, remembered.second);
    if (!dialog.runCentredOnParent())
        return std::nullopt;
    // Reached only after OK, so a cancelled dialog leaves the remembered pair as it was.
    return rememberColorAdjust(remembered, mode, dialog.spinFirst->GetValue(), dialog.spinSecond->GetValue());
}

}  // namespace

ColorAdjustDialog::ColorAdjustDialog(wxWindow* parent, const wxString& title, const Field& first, const Field& second,
                                     int firstValue, int secondValue)
    : ParameterDialog(parent, title)
{
    // Every field is watched by the frame: an emptied highlight level would otherwise be
    // taken as 0 and turn Levels into a split of every channel into 0 and 255.
    spinFirst =
        addNumberRow(colorRow(first.caption, first.min, first.max, first.note, firstValue, wxTOP | wxLEFT | wxRIGHT));
    spinSecond = addNumberRow(
        colorRow(second.caption, second.min, second.max, second.note, secondValue, wxBOTTOM | wxLEFT | wxRIGHT));
    lineUpNumberRowCaptions();
    addButtonRow();
    finishLayout();
}

BrightnessContrastDialog::BrightnessContrastDialog(wxWindow* parent, int brightness, int contrast)
    : ColorAdjustDialog(parent, wxTRANSLATE("Brightness/Contrast"),
                        {wxTRANSLATE("Brightness:"), -100, 100, wxTRANSLATE("( -100% to +100% )")},
                        {wxTRANSLATE("Contrast:"), -100, 100, wxTRANSLATE("( -100% to +100% )")}, brightness, contrast)
{}

// The hue note goes through FromUTF8 because the degree sign is not ASCII, and a plain narrow
// literal would be read in the encoding of the current locale.
HueSaturationDialog::HueSaturationDialog(wxWindow* parent, int hue, int saturation)
    : ColorAdjustDialog(parent, wxTRANSLATE("Hue/Saturation"),
                        {wxTRANSLATE("Hue:"), -180, 180, wxString::FromUTF8("( -180° to +180° )")},
                        {wxTRANSLATE("Saturation:"), -100, 100, wxTRANSLATE("( -100% to +100% )")}, hue, saturation)
{}

ColorLevelsDialog::ColorLevelsDialog(wxWindow* parent, int shadowLevel, int highlightLevel)
    : ColorAdjustDialog(
          parent, wxTRANSLATE("Color Levels"), {wxTRANSLATE("Shadow Level:"), 0, 255, wxTRANSLATE("( 0 to 255 )")},
          {wxTRANSLATE("Highlight Level:"), 0, 255, wxTRANSLATE("( 0 to 255 )")}, shadowLevel, highlightLevel)
{}

std::optional<ColorAdjustArguments> runBrightnessContrastDialog(wxWindow* parent, ColorAdjustRemembered& remembered)
{
    return runColorAdjust<BrightnessContrastDialog>(parent, remembered, kColorAdjustBrightnessContrast);
}

std::optional<ColorAdjustArguments> runHueSaturationDialog(wxWindow* parent, ColorAdjustRemembered& remembered)
{
    return runColorAdjust<HueSaturationDialog>(parent, remembered, kColorAdjustHueSaturation);
}

std::optional<ColorAdjustArguments> runColorLevelsDialog(wxWindow* parent, ColorAdjustRemembered& remembered)
{
    return runColorAdjust<ColorLevelsDialog>(parent, remembered, kColorAdjustLevels);
}
