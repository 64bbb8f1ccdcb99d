#pragma once
// The Scale dialog (width and height in percent, keep the aspect ratio, scale strokes) and the
// runner Element > Scale calls.
#include "Dialogs.h"
#include "DialogsRemembered.h"

#include <optional>

class ScaleDialog : public ParameterDialog {
public:
    explicit ScaleDialog(wxWindow* parent);

    wxSpinCtrlDouble* spinWidth = nullptr;
    wxSpinCtrlDouble* spinHeight = nullptr;
    wxCheckBox* checkKeepAspectRatio = nullptr;
    wxCheckBox* checkScaleStrokes = nullptr;
};

// Shows the dialog over `parent` preset from `remembered`. After OK all four values are
// remembered and the command's arguments for the selection's box `selection` returned (see
// scaleArguments); nothing after Cancel, Escape or the close box.
std::optional<ScaleArguments> runScaleDialog(wxWindow* parent, ScaleRemembered& remembered,
                                             const wxlunasvg::Box& selection);
