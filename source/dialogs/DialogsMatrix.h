#pragma once
// The Matrix dialog (the six coefficients of an affine matrix, laid out as its two rows
// "A C E" and "B D F") and the runner Element > Matrix calls.
#include "Dialogs.h"
#include "DialogsRemembered.h"

#include <optional>

class MatrixDialog : public ParameterDialog {
public:
    explicit MatrixDialog(wxWindow* parent);

    wxSpinCtrlDouble* spinA = nullptr;
    wxSpinCtrlDouble* spinB = nullptr;
    wxSpinCtrlDouble* spinC = nullptr;
    wxSpinCtrlDouble* spinD = nullptr;
    wxSpinCtrlDouble* spinE = nullptr;
    wxSpinCtrlDouble* spinF = nullptr;
};

// Shows the dialog over `parent` with the remembered coefficients. After OK they are
// remembered in single precision and returned as the command takes them; nothing after
// Cancel, Escape or the close box.
std::optional<qbMatrix> runMatrixDialog(wxWindow* parent, MatrixRemembered& remembered);
