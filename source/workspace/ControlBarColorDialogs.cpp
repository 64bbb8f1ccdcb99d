#include "ControlBarColorDialogs.h"

#include "DialogColorPicker.h"
#include "DialogsHtmlColor.h"
#include "GradientData.h"

#include <wx/textctrl.h>

namespace {

// Until the gradient editor is part of the program, "Set Gradient..." changes nothing.
bool noGradientEditor(GradientData&, const wxString&, wxWindow*)
{
    return false;
}

bool enterHtmlColorInDialog(wxString& text, const wxString& title, wxWindow* parent)
{
    HtmlColorDialog dialog(parent, title, text);
    dialog.Centre(wxBOTH);
    if(dialog.ShowModal() != wxID_OK)
        return false;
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
    dialogs.editGradient = noGradientEditor;
    dialogs.enterHtmlColor = enterHtmlColorInDialog;
    return dialogs;
}
