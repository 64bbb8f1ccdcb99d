#pragma once
// How the dialogs' small drawn panels (colour squares, swatches) report to their dialog: as
// the event a control of that kind would send, handled at once by the parent.
#include <wx/event.h>

class wxWindow;

// Sends an event of `type` with the panel's id, the panel as its object and `payload` as its
// integer to the parent's handler, and returns when it was handled. Nothing without a parent.
void notifyParent(wxWindow* panel, wxEventType type, int payload);
