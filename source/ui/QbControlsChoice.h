#pragma once
// The program's drop-down list: the toolkit's list inside a thin flat frame. Its selection
// events reach the parent with this control as their object and id, never the inner list.
#include "QbControlsFramedField.h"

#include <wx/choice.h>

// An inherited name: the program's own control, not the toolkit's, despite the wx prefix (Qb is
// the vendor's, Quorbel's, mark).
class wxQbChoice : public qbFramedField {
public:
    wxQbChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, int count = 0, const wxString choices[] = nullptr, long style = 0,
               const wxValidator& validator = wxDefaultValidator, const wxString& name = "choice");

    wxChoice* GetChoice() const { return m_choice; }
    int GetSelection() const { return m_choice->GetSelection(); }
    void SetSelection(int index) { m_choice->SetSelection(index); }
    wxString GetStringSelection() const { return m_choice->GetStringSelection(); }
    unsigned GetCount() const { return m_choice->GetCount(); }
    int Append(const wxString& item) { return m_choice->Append(item); }

protected:
    void focusInner() override;

private:
    void OnInnerSelection(wxCommandEvent& event);

    wxChoice* m_choice = nullptr;
};
