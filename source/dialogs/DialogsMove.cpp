/*
 * Builds two offset rows that differ only in caption, then runs the dialog as a stack object and
 * reads both fields once OK has ended it.
 */
#include "DialogsMove.h"

#include "DialogsTransformRows.h"

#include <wx/spinctrl.h>

MoveDialog::MoveDialog(wxWindow* parent) : ParameterDialog(parent, wxTRANSLATE("Move Elements"))
{
    spinHorizontal =
        addNumberRow(transformRow(wxTRANSLATE("Horizontal:"), 100, wxTRANSLATE("px"), 40, -1000, 1000, 0.1, 2, 70));
    spinVertical =
        addNumberRow(transformRow(wxTRANSLATE("Vertical:"), 100, wxTRANSLATE("px"), 40, -1000, 1000, 0.1, 2, 70));
    addButtonRow();
    finishLayout();
}

std::optional<MoveOffsets> runMoveDialog(wxWindow* parent)
{
    MoveDialog dialog(parent);
    if (!dialog.runCentredOnParent())
        return std::nullopt;
    // Braces reject a narrowing conversion, so the double values need these explicit casts.
    return MoveOffsets{static_cast<float>(dialog.spinHorizontal->GetValue()),
                       static_cast<float>(dialog.spinVertical->GetValue())};
}
