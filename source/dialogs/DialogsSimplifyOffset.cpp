/*
 * Asks for the single number a path command needs. Each runner checks the selection first, builds
 * its dialog on the stack, then hands the field and the remembered value to runPathNumber, which
 * shows the dialog and reads the answer back.
 */
#include "DialogsSimplifyOffset.h"

#include "DialogsTransformRows.h"

#include <wx/spinctrl.h>

namespace {

// Shows `dialog` preset with `remembered`, which takes the field's value after OK.
std::optional<float> runPathNumber(ParameterDialog& dialog, wxSpinCtrlDouble* field, double& remembered)
{
    field->SetValue(remembered);
    if (!dialog.runCentredOnParent())
        return std::nullopt;
    // Reached only after OK, so a cancelled dialog proposes the same number again next time. The
    // memory keeps the full double; the result alone is narrowed to float.
    remembered = field->GetValue();
    return static_cast<float>(remembered);
}

}  // namespace

SimplifyPathDialog::SimplifyPathDialog(wxWindow* parent) : ParameterDialog(parent, wxTRANSLATE("Simplify Path"))
{
    // The unit label is empty and keeps a gap of its width.
    NumberRow row = transformRow(wxTRANSLATE("Threshold:"), 90, wxEmptyString, 20, 0.01, 3, 0.01, 2, 80);
    // transformRow starts a row at 0, which lies below this field's minimum of 0.01. runPathNumber
    // replaces the start value before the dialog shows.
    row.initial = 0.05;
    row.translateUnit = false;
    spinThreshold = addNumberRow(row);
    addButtonRow();
    finishLayout();
}

OffsetPathDialog::OffsetPathDialog(wxWindow* parent) : ParameterDialog(parent, wxTRANSLATE("Offset Path"))
{
    spinOffset = addNumberRow(transformRow(wxTRANSLATE("Offset:"), 80, wxTRANSLATE(" px"), 30, -20, 20, 0.5, 2, 80));
    addButtonRow();
    finishLayout();
}

std::optional<float> runSimplifyPathDialog(wxWindow* parent, SimplifyRemembered& remembered)
{
    if (!canAskPathNumber())
        return std::nullopt;
    SimplifyPathDialog dialog(parent);
    return runPathNumber(dialog, dialog.spinThreshold, remembered.threshold);
}

std::optional<float> runOffsetPathDialog(wxWindow* parent, OffsetRemembered& remembered)
{
    if (!canAskPathNumber())
        return std::nullopt;
    OffsetPathDialog dialog(parent);
    return runPathNumber(dialog, dialog.spinOffset, remembered.offset);
}
