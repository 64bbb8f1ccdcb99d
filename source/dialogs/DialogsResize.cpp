/*
 * Serves two dialogs from one layout: the base class builds the size rows and the linked tick box,
 * and each derived class supplies only a title. Both public runners go through one template, which
 * converts the document's size to whole units for the fields and does the same to the fields'
 * values on the way out.
 */
#include "DialogsResize.h"

#include "DialogsSizeRows.h"
#include "UtilsInterface.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

ResizeDialog::ResizeDialog(wxWindow* parent, const wxString& title, int width, int height)
    : ParameterDialog(parent, title)
{
    spinWidth = addNumberRow(sizeRow(wxTRANSLATE("Width:"), 70, 15, width, wxALL));
    spinHeight = addNumberRow(sizeRow(wxTRANSLATE("Height:"), 70, 15, height, wxALL));
    wxBoxSizer* boxes = addCheckBoxRow();
    checkKeepAspectRatio = addCheckBox(boxes, wxTRANSLATE("&Keep Aspect Ratio"), true);
    boxes->AddSpacer(ScreenScale(20));
    addButtonRow();
    // Width and height here are real sizes, so the link works on their ratio; copying one number
    // to the other would turn every icon square.
    keepAspect(spinWidth, spinHeight, checkKeepAspectRatio, AspectPairMode::keepRatio);
    finishLayout();
}

ResizeCanvasDialog::ResizeCanvasDialog(wxWindow* parent, int width, int height)
    : ResizeDialog(parent, wxTRANSLATE("Resize Canvas"), width, height)
{}

ResizeIconDialog::ResizeIconDialog(wxWindow* parent, int width, int height)
    : ResizeDialog(parent, wxTRANSLATE("Resize Icon"), width, height)
{}

namespace {

// `Dialog` needs a constructor taking parent, width and height, and the two public size fields.
// The derived types fit; the base does not, as its constructor is protected.
template <class Dialog>
std::optional<IconSize> runResize(wxWindow* parent, float width, float height)
{
    Dialog dialog(parent, wholeSize(width), wholeSize(height));
    if (!dialog.runCentredOnParent())
        return std::nullopt;
    return IconSize{static_cast<float>(wholeSize(dialog.spinWidth->GetValue())),
                    static_cast<float>(wholeSize(dialog.spinHeight->GetValue()))};
}

}  // namespace

std::optional<IconSize> runResizeCanvasDialog(wxWindow* parent, float width, float height)
{
    return runResize<ResizeCanvasDialog>(parent, width, height);
}

std::optional<IconSize> runResizeIconDialog(wxWindow* parent, float width, float height)
{
    return runResize<ResizeIconDialog>(parent, width, height);
}
