/*
 * Enlarges labels and fields to the larger of a given size and the control's natural size.
 */
#include "DialogsFieldSizes.h"

#include "UtilsInterface.h"

#include <wx/stattext.h>

#include <algorithm>

void keepWholeLabelText(wxStaticText* label)
{
    const wxSize given = label->GetSize();
    const wxSize best = label->GetBestSize();
    const wxSize size(std::max(given.x, best.x), std::max(given.y, best.y));
    // The minimum size holds when a sizer lays the label out; SetSize applies it immediately.
    label->SetMinSize(size);
    label->SetSize(size);
}

void sizeDialogField(wxWindow* field, int width)
{
    const wxSize native = field->GetBestSize();
    const wxSize size(std::max(ScreenScale(width), native.x), std::max(ScreenScale(cpValue(22, 24, 22)), native.y));
    field->SetMinSize(size);
    field->SetSize(size);
}
