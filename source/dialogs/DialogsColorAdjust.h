#pragma once
// The three colour adjustment dialogs of the Icon menu, Brightness/Contrast, Hue/Saturation
// and Levels, each asking for two whole numbers, with the runners their handlers call.
#include "Dialogs.h"
#include "DialogsRemembered.h"

#include <optional>

// Two rows of caption, field and a note of the field's range; the captions and notes keep the
// toolkit's text colour.
class ColorAdjustDialog : public ParameterDialog {
public:
    wxSpinCtrlDouble* spinFirst = nullptr;
    wxSpinCtrlDouble* spinSecond = nullptr;

protected:
    struct Field {
        const char* caption;
        double min, max;
        wxString note;  // untranslated
    };
    ColorAdjustDialog(wxWindow* parent, const wxString& title, const Field& first, const Field& second, int firstValue,
                      int secondValue);
};

class BrightnessContrastDialog : public ColorAdjustDialog {
public:
    BrightnessContrastDialog(wxWindow* parent, int brightness, int contrast);
};

class HueSaturationDialog : public ColorAdjustDialog {
public:
    HueSaturationDialog(wxWindow* parent, int hue, int saturation);
};

class ColorLevelsDialog : public ColorAdjustDialog {
public:
    ColorLevelsDialog(wxWindow* parent, int shadowLevel, int highlightLevel);
};

// Show the dialog over `parent` with the two remembered values. After OK both values are
// truncated toward zero, remembered, and returned with the dialog's colour mode; nothing after
// Cancel, Escape or the close box.
std::optional<ColorAdjustArguments> runBrightnessContrastDialog(wxWindow* parent, ColorAdjustRemembered& remembered);
std::optional<ColorAdjustArguments> runHueSaturationDialog(wxWindow* parent, ColorAdjustRemembered& remembered);
std::optional<ColorAdjustArguments> runColorLevelsDialog(wxWindow* parent, ColorAdjustRemembered& remembered);
