#include "QbControlsChoice.h"

wxQbChoice::wxQbChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int count,
                       const wxString choices[], long style, const wxValidator& validator, const wxString& name)
    : qbFramedField(parent, id, pos, size, name, wxColour(120, 120, 120), 0)
{
    // The validator goes to the inner list, which holds the selection it transfers.
    m_choice = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, choices ? count : 0, choices, style,
                            validator, name);
    m_choice->Bind(wxEVT_CHOICE, &wxQbChoice::OnInnerSelection, this);
    placeInner(m_choice, false);
}

void wxQbChoice::focusInner()
{
    m_choice->SetFocus();
}

// Handled here, not passed on: the parent sees one event, from this control.
void wxQbChoice::OnInnerSelection(wxCommandEvent& event)
{
    wxCommandEvent selected(event);
    selected.SetEventObject(this);
    selected.SetId(GetId());
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->ProcessEvent(selected);
}
