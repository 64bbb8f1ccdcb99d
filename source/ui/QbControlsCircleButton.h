#pragma once
// A round button in the interface blue. In toggle mode each click flips its state, which an
// outside flag can mirror; the click still reaches every other handler.
#include "QbControlsPaintedButton.h"

// The qb prefix is the vendor's (Quorbel's) mark on the program's own controls.
class qbCircleButton : public qbPaintedButton {
public:
    qbCircleButton(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0,
                   const wxValidator& validator = wxDefaultValidator, const wxString& name = "button");

    void SetToggleMode(bool toggle) { m_toggle = toggle; }
    bool GetToggleMode() const { return m_toggle; }
    bool GetState() const { return m_state; }
    // A flag that receives the state at every flip (null: none); it must outlive the button.
    void SetStateMirror(bool* mirror) { m_mirror = mirror; }

protected:
    // The ellipse inset 8 pixels from the left and 4 from the top.
    void paintFace(wxDC& dc) override;

private:
    void OnClick(wxCommandEvent& event);

    bool m_toggle = false;
    bool m_state = false;
    bool* m_mirror = nullptr;
    qbButtonColours m_colours;
};
