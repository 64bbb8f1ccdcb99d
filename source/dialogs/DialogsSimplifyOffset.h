#pragma once
// The Simplify Path dialog (a threshold) and the Offset Path dialog (a distance in px), with
// the runners that Path > Simplify Path and Path > Offset Path call.
#include "Dialogs.h"
#include "DialogsRemembered.h"

#include <optional>

class SimplifyPathDialog : public ParameterDialog {
public:
    explicit SimplifyPathDialog(wxWindow* parent);

    wxSpinCtrlDouble* spinThreshold = nullptr;
};

class OffsetPathDialog : public ParameterDialog {
public:
    explicit OffsetPathDialog(wxWindow* parent);

    wxSpinCtrlDouble* spinOffset = nullptr;
};

// Open no dialog unless the selection holds a path and no group (canAskPathNumber). Otherwise
// show the dialog over `parent` preset with the remembered value; after OK the value is
// remembered and returned in single precision, as the commands take it; nothing after Cancel,
// Escape or the close box. A pen path being drawn is the caller's to end before.
std::optional<float> runSimplifyPathDialog(wxWindow* parent, SimplifyRemembered& remembered);
std::optional<float> runOffsetPathDialog(wxWindow* parent, OffsetRemembered& remembered);
