/*
 * The event can live on the stack because ProcessEvent runs the parent's handler before it
 * returns.
 */
#include "DialogsPanelNotify.h"

#include <wx/window.h>

void notifyParent(wxWindow* panel, wxEventType type, int payload)
{
    wxCommandEvent event(type, panel->GetId());
    event.SetEventObject(panel);
    event.SetInt(payload);
    if (wxWindow* parent = panel->GetParent())
        parent->GetEventHandler()->ProcessEvent(event);
}
