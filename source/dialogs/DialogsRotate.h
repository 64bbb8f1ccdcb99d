#pragma once
// The Rotate dialog (an angle in degrees) and the runner Element > Rotate calls.
#include "Dialogs.h"
#include "DialogsRemembered.h"

#include <optional>

class RotateDialog : public ParameterDialog {
public:
    explicit RotateDialog(wxWindow* parent);

    wxSpinCtrlDouble* spinAngle = nullptr;
};

// Shows the dialog over `parent` preset with the remembered angle. After OK the angle is
// remembered and the rotate command's angle returned (the sign reversed; see
// rotateCommandAngle); nothing after Cancel, Escape or the close box.
std::optional<double> runRotateDialog(wxWindow* parent, RotateRemembered& remembered);
