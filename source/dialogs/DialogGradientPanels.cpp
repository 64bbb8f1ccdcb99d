#include "DialogGradientPanels.h"

#include "DialogColorPicker.h"
#include "DialogsPanelNotify.h"
#include "GradientPreviewBitmap.h"
#include "UtilsInterface.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>

#include <memory>

namespace {

wxColour barBackground()
{
    return isUIDarkMode() ? wxColour(40, 40, 40) : wxColour(248, 248, 248);
}

}  // namespace

GradientStopBarPanel::GradientStopBarPanel(wxWindow* parent, GradientData* gradient) : m_gradient(gradient)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxSize(ScreenScale(350), ScreenScale(52)),
           wxBORDER_NONE | wxTAB_TRAVERSAL);
    Bind(wxEVT_PAINT, &GradientStopBarPanel::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &GradientStopBarPanel::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &GradientStopBarPanel::OnLeftDClick, this);
    Bind(wxEVT_MOTION, &GradientStopBarPanel::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &GradientStopBarPanel::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &GradientStopBarPanel::OnCaptureLost, this);
}

StopBarSize GradientStopBarPanel::barSize() const
{
    const wxSize size = GetClientSize();
    return {size.x, size.y};
}

void GradientStopBarPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    paint(dc);
}

// The strip's brush spans the strip itself, from the centre of a stop at 0 to the centre of a
// stop at 1, so that the colour under each stop's circle is that stop's colour; beyond the
// ends it keeps the end colours, as the document's gradient does.
void GradientStopBarPanel::paint(wxDC& dc)
{
    const wxSize size = GetClientSize();
    const int w = size.x, h = size.y;
    const bool dark = isUIDarkMode();
    dc.SetBackground(wxBrush(barBackground()));
    dc.Clear();
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    // The coordinates below place every line themselves (see the outlines).
    gc->DisableOffset();
    const BarBox strip = stopStripBox({w, h});
    gc->SetPen(*wxTRANSPARENT_PEN);
    gc->SetBrush(gc->CreateLinearGradientBrush(stopCentreX(0.0, w), h / 2, stopCentreX(1.0, w), h / 2,
                                               previewGradientStops(*m_gradient)));
    gc->DrawRectangle(strip.x, strip.y, strip.width, strip.height);

    // Outlines are drawn half a pixel inside their boxes, so that each falls on whole pixels
    // within the box rather than straddling its edge.
    gc->SetPen(wxPen(dark ? wxColour(160, 160, 160) : wxColour(80, 80, 80), 1));
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
    gc->DrawRectangle(strip.x + 0.5, strip.y + 0.5, strip.width - 1, strip.height - 1);

    // Each stop is a small pin under the strip, pointing up at its place and filled with its
    // own colour, so that the stops can be told apart and picked out at a glance.
    gc->SetPen(wxPen(dark ? wxColour(210, 210, 210) : wxColour(60, 60, 60), 1));
    for (size_t i = 0; i < m_gradient->stops.size(); ++i) {
        if (isStopHidden(m_drag, i))
            continue;
        const GradientStop& stop = m_gradient->stops[i];
        const BarBox box = stopMarkerBox(stop.offset, {w, h});
        const double left = box.x + 0.5, right = box.x + box.width - 0.5;
        const double top = box.y + 0.5, bottom = box.y + box.height - 0.5;
        const double shoulder = top + box.width / 2.0;
        wxGraphicsPath pin = gc->CreatePath();
        pin.MoveToPoint(box.x + box.width / 2.0, top);
        pin.AddLineToPoint(right, shoulder);
        pin.AddLineToPoint(right, bottom);
        pin.AddLineToPoint(left, bottom);
        pin.AddLineToPoint(left, shoulder);
        pin.CloseSubpath();
        gc->SetBrush(wxBrush(wxColour(stop.color.Red(), stop.color.Green(), stop.color.Blue())));
        gc->DrawPath(pin);
    }
}

void GradientStopBarPanel::OnLeftDown(wxMouseEvent& event)
{
    const int x = event.GetPosition().x;
    m_drag = pressStop(*m_gradient, x, GetClientSize().x);
    if (m_drag.dragging) {
        if (!HasCapture())
            CaptureMouse();
        Refresh();
        return;
    }
    // An invalid colour opens the picker on black.
    wxColour colour;
    if (!colorPickerDialog(colour, _("Add Stop Color"), this))
        return;
    // The new stop is the drag target until the next release or press, without the capture:
    // the button that added it was released in the picker.
    m_drag.index = addStopAt(*m_gradient, x, GetClientSize().x, colour);
    m_drag.dragging = true;
    m_drag.removing = false;
    Refresh();
}

void GradientStopBarPanel::OnLeftDClick(wxMouseEvent& event)
{
    const std::optional<size_t> hit = hitStop(*m_gradient, event.GetPosition().x, GetClientSize().x);
    if (!hit)
        return;
    // The press before the double click started a drag with the mouse captured; the picker
    // needs the mouse.
    endDrag();
    wxColour colour = m_gradient->stops[*hit].color;
    if (!colorPickerDialog(colour, _("Modify Stop Color"), this))
        return;
    if (*hit < m_gradient->stops.size())
        m_gradient->stops[*hit].color = colour;
    Refresh();
}

void GradientStopBarPanel::OnMotion(wxMouseEvent& event)
{
    if (!m_drag.dragging || !event.LeftIsDown())
        return;
    const wxPoint at = event.GetPosition();
    dragStopTo(*m_gradient, m_drag, at.x, at.y, barSize());
    Refresh();
}

void GradientStopBarPanel::OnLeftUp(wxMouseEvent&)
{
    releaseStop(*m_gradient, m_drag);
    if (HasCapture())
        ReleaseMouse();
    Refresh();
}

// The capture taken away (by another window or the system) ends the drag where it is: a stop
// hidden in the removal zone comes back rather than being removed by a release that the bar
// will never see.
void GradientStopBarPanel::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    abandonDrag(m_drag);
    Refresh();
}

void GradientStopBarPanel::endDrag()
{
    abandonDrag(m_drag);
    if (HasCapture())
        ReleaseMouse();
    Refresh();
}

GradientSwatch::GradientSwatch(wxWindow* parent, wxWindowID id, const GradientData& gradient) : m_gradient(gradient)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, wxDefaultPosition, wxSize(ScreenScale(33), ScreenScale(33)), wxBORDER_SIMPLE);
    Bind(wxEVT_PAINT, &GradientSwatch::OnPaint, this);
    Bind(wxEVT_LEFT_UP, &GradientSwatch::OnClick, this);
}

void GradientSwatch::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    const wxBitmap picture = m_gradient.MakePreviewBitmap(size.x, size.y);
    if (picture.IsOk())
        dc.DrawBitmap(picture, 0, 0, false);
}

void GradientSwatch::OnClick(wxMouseEvent&)
{
    notifyParent(this, wxEVT_BUTTON, 0);
}
