/*
 * Offers two exclusive radio buttons and maps them to a mode number, 0 or 1. The runner sets the
 * remembered mode before showing the dialog and overwrites it only after OK.
 */
#include "DialogsReflect.h"

#include "UtilsInterface.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>

ReflectDialog::ReflectDialog(wxWindow* parent) : ParameterDialog(parent, wxTRANSLATE("Reflect Elements"))
{
    topSizer()->AddSpacer(10);
    auto addChoice = [this](const wxString& label, long style) {
        auto* line = new wxBoxSizer(wxHORIZONTAL);
        line->AddSpacer(20);
        // wxTRANSLATE only marks a string for the catalogue, so the label is looked up here.
        auto* button =
            new wxRadioButton(this, wxID_ANY, wxGetTranslation(label), wxDefaultPosition, wxDefaultSize, style);
        line->Add(button, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 150);
        topSizer()->Add(line, 0, wxEXPAND | wxALL, 5);
        return button;
    };
    // wxRB_GROUP starts the group and the next button, made without it, joins; this one must
    // therefore be created first.
    radioHorizontal = addChoice(wxTRANSLATE("Reflect Horizontally"), wxRB_GROUP);
    radioVertical = addChoice(wxTRANSLATE("Reflect Vertically"), 0);
    topSizer()->AddSpacer(ScreenScale(10));
    addButtonRow();
    finishLayout();
}

void ReflectDialog::SetReflectionMode(int mode)
{
    // Any other number leaves the selection as it is.
    if (mode == 0)
        radioHorizontal->SetValue(true);
    else if (mode == 1)
        radioVertical->SetValue(true);
}

int ReflectDialog::GetReflectionMode() const
{
    return radioHorizontal->GetValue() ? 0 : 1;
}

std::optional<int> runReflectDialog(wxWindow* parent, ReflectRemembered& remembered)
{
    ReflectDialog dialog(parent);
    dialog.SetReflectionMode(remembered.reflectMode);
    if (!dialog.runCentredOnParent())
        return std::nullopt;
    remembered.reflectMode = dialog.GetReflectionMode();
    return remembered.reflectMode;
}
