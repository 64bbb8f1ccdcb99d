#pragma once
// The Move dialog (horizontal and vertical offsets of the selected elements) and the runner
// Element > Move calls.
#include "Dialogs.h"
#include "DialogsRemembered.h"

#include <optional>

class MoveDialog : public ParameterDialog {
public:
    explicit MoveDialog(wxWindow* parent);

    wxSpinCtrlDouble* spinHorizontal = nullptr;
    wxSpinCtrlDouble* spinVertical = nullptr;
};

// Shows the dialog over `parent` at 0 and 0 (every time). After OK: the offsets in single
// precision; nothing after Cancel, Escape or the close box.
std::optional<MoveOffsets> runMoveDialog(wxWindow* parent);
