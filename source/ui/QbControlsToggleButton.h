#pragma once
// A labelled on-off button of the interface theme: each press flips its state, which an
// outside flag can mirror, and sends a button event at once. It paints its label in the
// theme's text colour on the theme's background.
#include <wx/window.h>

// The qb prefix is the vendor's (Quorbel's) mark on the program's own controls.
class qbToggleButton : public wxWindow {
public:
    // The window takes the default place and size; `size` becomes its minimum size, so a
    // sizer gives it room.
    qbToggleButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize);

    bool GetState() const { return m_state; }
    // Sets the state without an event; the mirror follows.
    void SetState(bool state);
    // A flag that receives the state at every change (null: none). It must outlive the button
    // or be taken away first.
    void SetStateMirror(bool* mirror) { m_mirror = mirror; }
    // The left button went down on it and has been neither released nor moved out.
    bool IsPressed() const { return m_pressed; }
    wxString GetLabel() const override { return m_label; }

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void draw(wxDC& dc);
    void repaintNow();

    bool m_pressed = false;
    wxString m_label;
    wxPoint m_position;
    wxSize m_size;
    bool m_state = false;
    bool* m_mirror = nullptr;
};
