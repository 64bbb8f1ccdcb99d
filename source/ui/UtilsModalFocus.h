#pragma once
// Hands the keyboard back to the window a modal dialog or message box was opened over, once
// it closes. A desktop's window manager does that itself; without one (or with one that
// leaves it to the program) the keyboard stays with the desktop's root window, and a key
// pressed right after OK (Ctrl+S after Scale) reaches no window until the user clicks one.
// Registered once for the whole program.
#include <wx/modalhook.h>

class ModalFocusReturn : public wxModalDialogHook {
public:
    ModalFocusReturn() { Register(); }
    ~ModalFocusReturn() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;
};
