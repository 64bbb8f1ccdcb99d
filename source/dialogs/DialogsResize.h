#pragma once
// The Resize Canvas and Resize Icon dialogs (a new width and height for the open icon) and the
// runners their Icon menu handlers call. The two are built alike; only their titles and what
// their callers do with the size differ.
#include "Dialogs.h"
#include "DialogsRemembered.h"

#include <optional>

class ResizeDialog : public ParameterDialog {
public:
    wxSpinCtrlDouble* spinWidth = nullptr;
    wxSpinCtrlDouble* spinHeight = nullptr;
    wxCheckBox* checkKeepAspectRatio = nullptr;

protected:
    ResizeDialog(wxWindow* parent, const wxString& title, int width, int height);
};

class ResizeCanvasDialog : public ResizeDialog {
public:
    ResizeCanvasDialog(wxWindow* parent, int width, int height);
};

class ResizeIconDialog : public ResizeDialog {
public:
    ResizeIconDialog(wxWindow* parent, int width, int height);
};

// Show the dialog over `parent` with the document's size (as the document reports it; see
// sizeFieldFor) and "Keep Aspect Ratio" ticked. After OK: the size for the command, in whole
// units; nothing after Cancel, Escape or the close box. Nothing is remembered.
std::optional<IconSize> runResizeCanvasDialog(wxWindow* parent, float width, float height);
std::optional<IconSize> runResizeIconDialog(wxWindow* parent, float width, float height);
