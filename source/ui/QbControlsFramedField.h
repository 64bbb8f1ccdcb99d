#pragma once
// The base of the number field and the drop-down list: an inner toolkit control laid out
// inside a thin frame the control paints itself, in the theme's field colours. A click on the
// frame and the focus given to the control go on to the inner control.
#include <wx/colour.h>
#include <wx/control.h>

// The qb prefix is the vendor's (Quorbel's) mark on the program's own controls.
class qbFramedField : public wxControl {
public:
    // Background and border colours follow the interface appearance at construction; the
    // border colour of the light theme is given, the dark one is (140, 140, 140).
    qbFramedField(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, const wxString& name,
                  const wxColour& lightBorder, int cornerRadius);

    void SetCustomBackgroundColour(const wxColour& colour);
    // A width below 0 counts as 0.
    void SetCustomBorder(const wxColour& colour, int width);
    wxColour GetCustomBackgroundColour() const { return m_background; }
    wxColour GetCustomBorderColour() const { return m_border; }
    int GetCustomBorderWidth() const { return m_borderWidth; }

protected:
    // Puts `inner` in the frame: a 1-pixel gap above and below, the border width all round.
    // With `painted`, the inner control takes the field's background and the theme's text
    // colour, now and whenever the background changes.
    void placeInner(wxWindow* inner, bool painted);
    // The inner control has the focus: nothing more to do when the control gains it.
    virtual void focusInner() = 0;
    // Called after every layout of the inner control, to place what sits over it.
    virtual void arrangeOverInner() {}
    wxWindow* inner() const { return m_inner; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void relayout();

    void paintInner();

    wxWindow* m_inner = nullptr;
    bool m_innerPainted = false;
    wxColour m_background;
    wxColour m_border;
    int m_borderWidth = 1;
    int m_cornerRadius;
};
