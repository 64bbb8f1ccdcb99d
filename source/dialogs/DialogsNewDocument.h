#pragma once
// The New Icon dialog (name and size of a new icon) and the runner File > New calls.
#include "Dialogs.h"
#include "DialogsRemembered.h"

#include <functional>
#include <optional>

class wxTextCtrl;

class NewDocumentDialog : public ParameterDialog {
public:
    NewDocumentDialog(wxWindow* parent, wxString name, int width, int height);

    wxTextCtrl* textName = nullptr;
    wxSpinCtrlDouble* spinWidth = nullptr;
    wxSpinCtrlDouble* spinHeight = nullptr;
    wxCheckBox* checkSetAsDefault = nullptr;
    wxCheckBox* checkKeepAspectRatio = nullptr;
};

// Shows the dialog over `parent` with `proposal` (see proposeNewIcon). After OK, `mayGoOn`
// (when given) is asked whether to go on, as the question about unsaved changes does; only
// then is the size remembered (and made the default with "Set As Default") and the icon
// returned: its name as typed (it may be empty) and its size in whole units. Nothing after
// Cancel, Escape, the close box or a "no" from `mayGoOn`.
std::optional<NewIconChoice> runNewDocumentDialog(wxWindow* parent, const NewIconChoice& proposal,
                                                  NewIconRemembered& remembered,
                                                  const std::function<bool()>& mayGoOn = {});
