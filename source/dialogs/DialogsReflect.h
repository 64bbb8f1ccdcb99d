#pragma once
// The Reflect dialog (horizontally or vertically) and the runner Element > Reflect calls.
#include "Dialogs.h"
#include "DialogsRemembered.h"

#include <optional>

class wxRadioButton;

class ReflectDialog : public ParameterDialog {
public:
    explicit ReflectDialog(wxWindow* parent);

    // 0 selects "Reflect Horizontally", 1 "Reflect Vertically".
    void SetReflectionMode(int mode);
    // 0 when "Reflect Horizontally" is selected, otherwise 1.
    int GetReflectionMode() const;

    wxRadioButton* radioHorizontal = nullptr;
    wxRadioButton* radioVertical = nullptr;
};

// Shows the dialog over `parent` with the remembered mode. After OK the mode is remembered and
// returned (0 horizontally, 1 vertically); nothing after Cancel, Escape or the close box.
std::optional<int> runReflectDialog(wxWindow* parent, ReflectRemembered& remembered);
