/*
 * Collects a name and a size for a new icon. The constructor lays out the name row by hand and
 * leaves the number, tick box and button rows to the base class helpers. The runner fills the
 * dialog from the proposal, and on OK it passes through the optional callback before it reads the
 * fields, updates the remembered values and returns the choice.
 */
#include "DialogsNewDocument.h"

#include "DialogsSizeRows.h"
#include "UtilsInterface.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

NewDocumentDialog::NewDocumentDialog(wxWindow* parent, wxString name, int width, int height)
    : ParameterDialog(parent, wxTRANSLATE("New Icon"))
{
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->AddSpacer(ScreenScale(15));
    const int itemFlags = wxALL | wxALIGN_CENTER_VERTICAL;
    nameRow->Add(makeCaption(wxTRANSLATE("Name:"), 80), 0, itemFlags, ScreenScale(5));
    textName = new wxTextCtrl(this, wxID_ANY, name, wxDefaultPosition, wxDefaultSize, 0);
    sizeField(textName, 200);
    nameRow->Add(textName, 0, itemFlags, ScreenScale(5));
    nameRow->AddSpacer(ScreenScale(40));
    topSizer()->Add(nameRow, 0, wxEXPAND | wxALL, ScreenScale(5));

    spinWidth = addNumberRow(sizeRow(wxTRANSLATE("Width:"), 80, 15, width, wxALL));
    spinHeight = addNumberRow(sizeRow(wxTRANSLATE("Height:"), 80, 15, height, wxALL));

    wxBoxSizer* boxes = addCheckBoxRow();
    checkKeepAspectRatio = addCheckBox(boxes, wxTRANSLATE("&Keep Aspect Ratio"), true);
    boxes->AddSpacer(ScreenScale(10));
    checkSetAsDefault = addCheckBox(boxes, wxTRANSLATE("&Set As Default"), false);
    boxes->AddSpacer(ScreenScale(10));
    addButtonRow();

    // The link takes both fields and the tick box, so all three must have been created by now.
    keepAspect(spinWidth, spinHeight, checkKeepAspectRatio, AspectPairMode::keepRatio);
    // The size, not the name, is what is usually changed.
    finishLayout(spinWidth);
}

std::optional<NewIconChoice> runNewDocumentDialog(wxWindow* parent, const NewIconChoice& proposal,
                                                  NewIconRemembered& remembered, const std::function<bool()>& mayGoOn)
{
    NewDocumentDialog dialog(parent, proposal.name, proposal.width, proposal.height);
    if (!dialog.runCentredOnParent())
        return std::nullopt;
    // An empty function is skipped, since calling one would throw. A refusal returns here, before
    // `remembered` is touched, so it leaves the same state as Cancel.
    if (mayGoOn && !mayGoOn())
        return std::nullopt;
    NewIconChoice choice;
    choice.name = dialog.textName->GetValue();
    choice.width = wholeSize(dialog.spinWidth->GetValue());
    choice.height = wholeSize(dialog.spinHeight->GetValue());
    rememberNewIcon(remembered, choice, dialog.checkSetAsDefault->GetValue());
    return choice;
}
