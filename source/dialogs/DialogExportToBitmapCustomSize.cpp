/*
 * Lays out the whole dialog in the constructor, top to bottom, and leaves the number field in
 * `size`, where the caller can read the entered value.
 */
#include "DialogExportToBitmapCustomSize.h"

#include "ExportCustomSizes.h"
#include "InterfaceColors.h"
#include "UtilsInterface.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

CustomImageSizeDialog::CustomImageSizeDialog(wxWindow* parent, int offered)
    : ParameterDialog(parent, wxTRANSLATE("Custom Image Size"))
{
    auto* message = new wxStaticText(this, wxID_ANY, _("Please enter a custom image size below."));
    message->SetForegroundColour(dialogLabelColour());
    topSizer()->Add(message, 0, wxLEFT | wxRIGHT | wxBOTTOM, ScreenScale(10));

    NumberRow row;
    // wxTRANSLATE only marks the caption for the message catalogue and returns it untranslated,
    // unlike _() in the message above.
    row.caption = wxTRANSLATE("Size in Pixels (Square):");
    row.captionWidth = 150;
    row.min = kMinCustomExportSize;
    row.max = kMaxCustomExportSize;
    row.initial = offered;
    row.fieldWidth = 90;
    row.unitWidth = 0;
    row.borderSides = wxLEFT | wxRIGHT;
    size = addNumberRow(row);
    addButtonRow();
    finishLayout(size);
}
