#pragma once
// A small dialog built on the parameter frame, as a later dialog would be: a width and a
// height in pixels (8 to 512) tied by "Keep Aspect Ratio", a factor with two decimals (0.01
// to 3) and the button row.
#include "Dialogs.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

inline NumberRow sampleRow(const wxString& caption, double min, double max, double initial, double increment,
                           unsigned digits, const wxString& unit)
{
    NumberRow row;
    row.caption = caption;
    row.captionWidth = 80;
    row.min = min;
    row.max = max;
    row.initial = initial;
    row.increment = increment;
    row.digits = digits;
    row.unit = unit;
    row.unitWidth = 40;
    row.leadingSpace = 10;
    return row;
}

class SampleDialog : public ParameterDialog {
public:
    explicit SampleDialog(AspectPairMode mode = AspectPairMode::keepRatio)
        : ParameterDialog(nullptr, "Sample Parameters")
    {
        width = addNumberRow(sampleRow("&Width:", 8, 512, 64, 1, 0, "px"));
        height = addNumberRow(sampleRow("&Height:", 8, 512, 32, 1, 0, "px"));
        factor = addNumberRow(sampleRow("&Factor:", 0.01, 3, 1, 0.01, 2, "times"));
        wxBoxSizer* boxes = addCheckBoxRow();
        keep = addCheckBox(boxes, "&Keep Aspect Ratio", false);
        addButtonRow();
        keepAspect(width, height, keep, mode);
        finishLayout();
    }

    // The static text whose label is `label`, or null.
    wxStaticText* label(const wxString& text) const
    {
        for (wxWindow* child : GetChildren())
            if (auto* found = dynamic_cast<wxStaticText*>(child); found != nullptr && found->GetLabelText() == text)
                return found;
        return nullptr;
    }

    wxSpinCtrlDouble* width = nullptr;
    wxSpinCtrlDouble* height = nullptr;
    wxSpinCtrlDouble* factor = nullptr;
    wxCheckBox* keep = nullptr;
};
