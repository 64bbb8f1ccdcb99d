#pragma once
// A flat progress bar that fills from the left in one of three colours according to how far
// it has come: the fill colour, the warn colour from 70 % on, the err colour when full. It
// paints all of its area itself: no border, no text.
#include <wx/colour.h>
#include <wx/panel.h>

// The qb prefix is the vendor's (Quorbel's) mark on the program's own controls.
class qbProgressBar : public wxPanel {
public:
    // A range of 0 or less becomes 1; the value starts at 0.
    qbProgressBar(wxWindow* parent, wxWindowID id, int range, const wxColour& backColour, const wxColour& fillColour,
                  const wxColour& warnColour, const wxColour& errColour, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    // A range of 0 or less becomes 1. The value is kept as it is, so it may exceed the new
    // range: the bar is then drawn full in the err colour.
    void SetRange(int range);
    // Held between 0 and the current range.
    void SetValue(int value);
    void SetBackColour(const wxColour& colour);
    void SetFillColour(const wxColour& colour);
    void SetWarnColour(const wxColour& colour);
    void SetErrColour(const wxColour& colour);

    int GetRange() const { return m_range; }
    int GetValue() const { return m_value; }
    wxColour GetBackColour() const { return m_backColour; }
    wxColour GetFillColour() const { return m_fillColour; }
    wxColour GetWarnColour() const { return m_warnColour; }
    wxColour GetErrColour() const { return m_errColour; }

private:
    void OnPaint(wxPaintEvent& event);
    void setColour(wxColour& stored, const wxColour& colour);

    int m_range = 1;
    int m_value = 0;
    wxColour m_backColour;
    wxColour m_fillColour;
    wxColour m_warnColour;
    wxColour m_errColour;
};
