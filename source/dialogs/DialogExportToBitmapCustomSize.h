#pragma once
// The entry of one custom size for the multiple-bitmap export: a message, one whole-number
// field of 8 to 2048 pixels and OK and Cancel. It stands on the parameter-dialog frame, whose
// check of the typed text refuses an emptied field or a number out of range at OK, where a
// spin field left to itself would quietly put in the nearest bound.
#include "Dialogs.h"

class CustomImageSizeDialog : public ParameterDialog {
public:
    // `offered` is the field's first value (held within the bounds by the field).
    CustomImageSizeDialog(wxWindow* parent, int offered);

    wxSpinCtrlDouble* size = nullptr;
};
