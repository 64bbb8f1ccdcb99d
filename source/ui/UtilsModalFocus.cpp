#include "UtilsModalFocus.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

int ModalFocusReturn::Enter(wxDialog*)
{
    return wxID_NONE;
}

void ModalFocusReturn::Exit(wxDialog* dialog)
{
    wxWindow* parent = dialog->GetParent() != nullptr ? wxGetTopLevelParent(dialog->GetParent()) : nullptr;
    if (parent == nullptr && wxTheApp != nullptr)
        parent = wxTheApp->GetTopWindow();
    if (parent == nullptr || parent == dialog || parent->IsBeingDeleted() || !parent->IsShown())
        return;
    // The window asks the display for the keyboard as it is brought to the front.
    parent->Raise();
}
