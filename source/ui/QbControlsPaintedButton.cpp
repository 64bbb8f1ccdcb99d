/*
 * Makes a push button out of a plain control, with the mouse capture itself as the held state: a
 * press takes it, a release gives it back, and each change asks for a repaint. A release inside
 * the client area and the space bar both end in sendClick.
 */
#include "QbControlsPaintedButton.h"

#include <wx/dcbuffer.h>

qbPaintedButton::qbPaintedButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                 const wxSize& size, long style, const wxValidator& validator, const wxString& name)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style | wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE, validator, name);
    SetLabel(label);
    Bind(wxEVT_PAINT, &qbPaintedButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &qbPaintedButton::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click; unhandled, it would take no
    // capture and its release would send no click.
    Bind(wxEVT_LEFT_DCLICK, &qbPaintedButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &qbPaintedButton::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &qbPaintedButton::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &qbPaintedButton::OnKeyDown, this);
}

void qbPaintedButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    paintFace(dc);
}

void qbPaintedButton::OnLeftDown(wxMouseEvent&)
{
    if (!HasCapture())
        CaptureMouse();
    Refresh();
}

void qbPaintedButton::OnLeftUp(wxMouseEvent& event)
{
    if (!HasCapture())
        return;
    // The capture ends before the click is sent, so a handler that opens a dialog does not run
    // with the mouse held.
    ReleaseMouse();
    Refresh();
    if (GetClientRect().Contains(event.GetPosition()))
        sendClick();
}

void qbPaintedButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    Refresh();
}

// A button with the focus is pressed by the space bar, as the toolkit's buttons are.
void qbPaintedButton::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_SPACE && !event.HasAnyModifiers())
        sendClick();
    else
        event.Skip();
}

void qbPaintedButton::sendClick()
{
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    HandleWindowEvent(click);
}
