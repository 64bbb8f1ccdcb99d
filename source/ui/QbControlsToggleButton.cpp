/*
 * Flips on the press, not on the release: OnLeftDown changes the state and its mirror, redraws and
 * only then sends the event, so a handler already finds the new state in both. Release and leaving
 * end the pressed mark alone. One draw method serves the paint event and the immediate repaint.
 */
#include "QbControlsToggleButton.h"

#include "InterfaceColors.h"
#include "QbControlsFonts.h"
#include "UtilsInterface.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

qbToggleButton::qbToggleButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                               const wxSize& size)
    : m_label(label), m_position(pos), m_size(size)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, wxDefaultPosition, wxDefaultSize, 0, "panel");
    SetMinSize(size);
    SetBackgroundColour(gAppBackgroundColor);
    Bind(wxEVT_LEFT_DOWN, &qbToggleButton::OnLeftDown, this);
    // A quick second press comes as a double click and has to flip the state too, so that two fast
    // clicks end where they began.
    Bind(wxEVT_LEFT_DCLICK, &qbToggleButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &qbToggleButton::OnLeftUp, this);
    Bind(wxEVT_LEAVE_WINDOW, &qbToggleButton::OnLeave, this);
    Bind(wxEVT_PAINT, &qbToggleButton::OnPaint, this);
    // The button is all of its own input: these would otherwise reach the toolkit's defaults.
    const auto consume = [](wxEvent&) {};
    Bind(wxEVT_MOTION, consume);
    Bind(wxEVT_RIGHT_DOWN, consume);
    Bind(wxEVT_MOUSEWHEEL, consume);
    Bind(wxEVT_KEY_DOWN, consume);
    Bind(wxEVT_KEY_UP, consume);
}

void qbToggleButton::SetState(bool state)
{
    m_state = state;
    if (m_mirror)
        *m_mirror = state;
    Refresh();
}

void qbToggleButton::OnLeftDown(wxMouseEvent&)
{
    m_state = !m_state;
    if (m_mirror)
        *m_mirror = m_state;
    m_pressed = true;
    // Drawn directly instead of through Refresh, so the picture does not wait for a handler that
    // takes long.
    repaintNow();
    wxCommandEvent pressed(wxEVT_BUTTON, GetId());
    pressed.SetEventObject(this);
    HandleWindowEvent(pressed);
}

void qbToggleButton::OnLeftUp(wxMouseEvent&)
{
    m_pressed = false;
    repaintNow();
}

void qbToggleButton::OnLeave(wxMouseEvent&)
{
    if (!m_pressed)
        return;
    // The mouse is not captured, so a release outside would go unnoticed; leaving has to end the
    // press.
    m_pressed = false;
    repaintNow();
}

void qbToggleButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    draw(dc);
}

void qbToggleButton::repaintNow()
{
    wxClientDC dc(this);
    draw(dc);
}

// The state pictures have no drawing of their own, so the label alone shows; it sits at the
// left, centred on the height, one pixel above the middle.
void qbToggleButton::draw(wxDC& dc)
{
    const wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.DrawRectangle(0, 0, size.x, size.y);
    dc.SetTextForeground(gAppTextColor);
    dc.SetFont(QbLabelFont(GetQbToggleButtonFont(), this));
    if (m_label.empty())
        return;
    const wxSize text = dc.GetTextExtent(m_label);
    // The rectangle is as wide as the text, so centring acts on the height alone: text 10 high in
    // a height of 30, moved up by 1, starts at 9.
    dc.DrawLabel(m_label, wxRect(0, -ScreenScale(1), text.x, size.y), wxALIGN_CENTER);
}
