/*
 * Paints an elliptical face and, in toggle mode, flips a state from the button's own click event.
 */
#include "QbControlsCircleButton.h"

#include "InterfaceColors.h"

#include <wx/dc.h>
#include <wx/graphics.h>

#include <memory>

qbCircleButton::qbCircleButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                               const wxValidator& validator, const wxString& name)
    : qbPaintedButton(parent, id, wxString(), pos, size, style, validator, name)
{
    m_colours.background = gAppBackgroundColor;
    Bind(wxEVT_BUTTON, &qbCircleButton::OnClick, this);
}

void qbCircleButton::OnClick(wxCommandEvent& event)
{
    if (m_toggle) {
        m_state = !m_state;
        // Written before the event goes on, so handlers that run after this one see the new state.
        // wxWidgets calls the latest binding first, so a handler bound later to this button still
        // sees the old one.
        if (m_mirror)
            *m_mirror = m_state;
    }
    event.Skip();
}

void qbCircleButton::paintFace(wxDC& dc)
{
    dc.SetBackground(wxBrush(m_colours.background));
    dc.Clear();
    const wxSize size = GetClientSize();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(wxBrush(IsHeld() ? m_colours.captured : m_colours.face));
    // A true circle needs a client area 4 pixels wider than high, such as 48 by 44.
    gc->DrawEllipse(8, 4, size.x - 8, size.y - 4);
}
