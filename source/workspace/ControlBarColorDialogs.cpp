/*
 * Fills the set with the program's real dialogs, wrapping the colour picker and the HTML dialog to
 * fit the expected signatures and passing the gradient editor straight through.
 */
#include "ControlBarColorDialogs.h"

#include "DialogColorPicker.h"
#include "DialogGradientEditor.h"
#include "DialogsHtmlColor.h"
#include "GradientData.h"

#include <wx/textctrl.h>

namespace {

bool enterHtmlColorInDialog(wxString& text, const wxString& title, wxWindow* parent)
{
    HtmlColorDialog dialog(parent, title, text);
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Copied only after OK, so cancelling leaves the caller's text as it was.
    text = dialog.textField->GetValue();
    return true;
}

}  // namespace

ColorMenuDialogs programColorMenuDialogs()
{
    ColorMenuDialogs dialogs;
    dialogs.chooseColor = [](wxColour& colour, const wxString& title, wxWindow* parent) {
        return colorPickerDialog(colour, title, parent);
    };
    dialogs.editGradient = gradientEditorDialog;
    dialogs.enterHtmlColor = enterHtmlColorInDialog;
    return dialogs;
}
