/*
 * Asks for two percentages and two options, and turns them into the arguments of the scale
 * command. The runner copies the remembered values into the controls, and after OK copies them
 * back and computes the result from them together with the selection's box.
 */
#include "DialogsScale.h"

#include "DialogsTransformRows.h"
#include "UtilsInterface.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

ScaleDialog::ScaleDialog(wxWindow* parent) : ParameterDialog(parent, wxTRANSLATE("Scale Elements"))
{
    NumberRow width = transformRow(wxTRANSLATE("Width:"), 100, wxTRANSLATE("%"), 40, 1, 1000, 1, 1, 80);
    width.initial = 100.0;
    width.translateUnit = false;
    // Copied after `initial` and `translateUnit` are set, so both rows share them and only the
    // caption is replaced.
    NumberRow height = width;
    height.caption = wxTRANSLATE("Height:");
    spinWidth = addNumberRow(width);
    spinHeight = addNumberRow(height);
    wxBoxSizer* boxes = addCheckBoxRow();
    checkKeepAspectRatio = addCheckBox(boxes, wxTRANSLATE("&Keep Aspect Ratio"), true);
    boxes->AddSpacer(ScreenScale(10));
    checkScaleStrokes = addCheckBox(boxes, wxTRANSLATE("Scale Strokes"), true);
    boxes->AddSpacer(30);
    addButtonRow();
    // Percentages of the current size: equal numbers keep the ratio.
    keepAspect(spinWidth, spinHeight, checkKeepAspectRatio, AspectPairMode::copyValue);
    finishLayout();
}

std::optional<ScaleArguments> runScaleDialog(wxWindow* parent, ScaleRemembered& remembered,
                                             const wxlunasvg::Box& selection)
{
    ScaleDialog dialog(parent);
    // These presets replace the 100 percent and the ticked boxes that the constructor starts with.
    dialog.spinWidth->SetValue(remembered.widthScale);
    dialog.spinHeight->SetValue(remembered.heightScale);
    dialog.checkKeepAspectRatio->SetValue(remembered.aspectRatioLocked);
    dialog.checkScaleStrokes->SetValue(remembered.scaleStrokes);
    if (!dialog.runCentredOnParent())
        return std::nullopt;
    // All four must be stored before the return, because scaleArguments reads `remembered` and not
    // the dialog.
    remembered.widthScale = dialog.spinWidth->GetValue();
    remembered.heightScale = dialog.spinHeight->GetValue();
    remembered.aspectRatioLocked = dialog.checkKeepAspectRatio->GetValue();
    remembered.scaleStrokes = dialog.checkScaleStrokes->GetValue();
    return scaleArguments(selection, remembered);
}
