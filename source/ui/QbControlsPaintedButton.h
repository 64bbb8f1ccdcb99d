#pragma once
// The base of the program's own push buttons. The toolkit's native buttons on this platform
// neither let a program paint them nor take sizes below their theme's padding, so these are
// plain controls that paint themselves and behave as buttons: the left button held down
// captures the mouse, and releasing it over the button sends the usual button event, first
// to the button's own handlers and then up to its parent.
#include <wx/colour.h>
#include <wx/control.h>

// The qb prefix is the vendor's (Quorbel's) mark on the program's own controls.
class qbPaintedButton : public wxControl {
public:
    qbPaintedButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                    long style, const wxValidator& validator, const wxString& name);

    // Whether the button is held down (it has the mouse captured).
    bool IsHeld() const { return HasCapture(); }

protected:
    // Paints the face; called with a buffered device context of the whole client area.
    virtual void paintFace(wxDC& dc) = 0;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void sendClick();
};

// The face of the round and the rounded button: the interface blue, darker while held, on the
// theme's background colour as it was when the button was made.
struct qbButtonColours {
    wxColour face{75, 127, 219};
    wxColour captured{66, 115, 186};
    wxColour background;
};
