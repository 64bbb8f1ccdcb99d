/*
 * Asks for one angle from -360 to 360 degrees, starting from the remembered one.
 */
#include "DialogsRotate.h"

#include "DialogsTransformRows.h"

#include <wx/spinctrl.h>

RotateDialog::RotateDialog(wxWindow* parent) : ParameterDialog(parent, wxTRANSLATE("Rotate Elements"))
{
    spinAngle = addNumberRow(
        transformRow(wxTRANSLATE("Rotation Angle:"), 120, wxTRANSLATE(" degrees"), 70, -360, 360, 1, 1, 80));
    addButtonRow();
    finishLayout();
}

std::optional<double> runRotateDialog(wxWindow* parent, RotateRemembered& remembered)
{
    RotateDialog dialog(parent);
    dialog.spinAngle->SetValue(remembered.rotationAngle);
    if (!dialog.runCentredOnParent())
        return std::nullopt;
    // The angle is stored as entered and converted only for the return value, so entering 30 shows
    // 30 again next time, not its reversed form.
    remembered.rotationAngle = dialog.spinAngle->GetValue();
    return rotateCommandAngle(remembered.rotationAngle);
}
