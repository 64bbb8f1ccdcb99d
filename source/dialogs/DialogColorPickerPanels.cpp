/*
 * Draws the colour picker's panels and turns mouse input on them into changes of colour. A press
 * or drag on the square or the strip goes through dragTo, which maps the position to numbers,
 * keeps them in the panel, asks for a repaint and notifies the parent. The gradients are kept as
 * bitmaps that outlive the panels, so a repaint usually draws just the marker anew. The preview
 * stores no colours and reads both from its dialog at paint time.
 */
#include "DialogColorPickerPanels.h"

#include "ColorPickerConversions.h"
#include "ColorPickerPanelMaps.h"
#include "DialogColorPicker.h"
#include "DialogsPanelNotify.h"
#include "UtilsInterface.h"

#include <wx/dcbuffer.h>

#include <cstring>

namespace {

// The pictures of the square and the strip, shared by every picker of the run: reopening the
// picker at the same size and hue draws the last picture again.
struct SquareCache {
    int hue = -1;
    wxSize size{0, 0};
    wxBitmap bitmap;
};

struct StripCache {
    wxSize size{0, 0};
    wxBitmap bitmap;
};

SquareCache& squareCache()
{
    static SquareCache cache;
    return cache;
}

StripCache& stripCache()
{
    static StripCache cache;
    return cache;
}

// Expects three bytes a pixel, row by row, exactly as many as the image holds, since the copy
// takes its length from the vector. An empty vector gives an invalid bitmap, which the paint
// handlers skip.
wxBitmap bitmapOf(const std::vector<uint8_t>& pixels, const wxSize& size)
{
    if (pixels.empty())
        return wxBitmap();
    wxImage image(size.x, size.y, false);
    std::memcpy(image.GetData(), pixels.data(), pixels.size());
    return wxBitmap(image);
}

wxBitmap stripPicture(const wxSize& size)
{
    if (size.x < 1 || size.y < 1)
        return wxBitmap();
    std::vector<uint8_t> pixels(size_t(size.x) * size_t(size.y) * 3);
    for (int y = 0; y < size.y; ++y) {
        const detail::RGB colour = detail::HSVtoRGB({detail::hueBarRowHue(y, size.y), 100, 100});
        for (int x = 0; x < size.x; ++x) {
            // In a strip 25 wide, row 2, column 3 starts at byte (2 * 25 + 3) * 3 = 159.
            uint8_t* p = &pixels[(size_t(y) * size_t(size.x) + size_t(x)) * 3];
            p[0] = uint8_t(colour.red);
            p[1] = uint8_t(colour.green);
            p[2] = uint8_t(colour.blue);
        }
    }
    return bitmapOf(pixels, size);
}

}  // namespace

PickerDragPanel::PickerDragPanel(wxWindow* parent, const wxSize& size)
{
    // wxWidgets wants this style set before the window is created, hence the two-step creation
    // here and in PreviewPanel.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_SIMPLE | wxCLIP_CHILDREN);
    Bind(wxEVT_LEFT_DOWN, &PickerDragPanel::OnMouseDown, this);
    Bind(wxEVT_LEFT_UP, &PickerDragPanel::OnMouseUp, this);
    Bind(wxEVT_MOTION, &PickerDragPanel::OnMouseMove, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &PickerDragPanel::OnCaptureLost, this);
}

void PickerDragPanel::OnMouseDown(wxMouseEvent& event)
{
    dragTo(event.GetPosition());
    if (!HasCapture())
        CaptureMouse();
    m_dragging = true;
}

// Positions beyond the panel are held at its edges by the maps.
void PickerDragPanel::OnMouseMove(wxMouseEvent& event)
{
    if (m_dragging)
        dragTo(event.GetPosition());
}

void PickerDragPanel::OnMouseUp(wxMouseEvent&)
{
    // A release whose press began elsewhere is ignored.
    if (!m_dragging)
        return;
    m_dragging = false;
    if (HasCapture())
        ReleaseMouse();
}

// The capture is already gone here, so it is not released again; wxWidgets requires a window that
// captures the mouse to handle this event.
void PickerDragPanel::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_dragging = false;
}

SatValBox::SatValBox(wxWindow* parent) : PickerDragPanel(parent, wxSize(ScreenScale(285), ScreenScale(285)))
{
    Bind(wxEVT_PAINT, &SatValBox::OnPaint, this);
}

// Both numbers are stored before the parent is told, so its handler can already read them from the
// panel. A slider event carries one int, hence the packing.
void SatValBox::UpdateFromScreenPos(const wxPoint& position)
{
    const wxSize size = GetClientSize();
    const detail::SatVal at = detail::satValAt(position.x, position.y, size.x, size.y);
    saturation = at.saturation;
    value = at.value;
    Refresh();
    notifyParent(this, wxEVT_SLIDER, detail::packSatVal(saturation, value));
}

void SatValBox::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    SquareCache& cache = squareCache();
    // Dragging in the square leaves the hue alone, so the picture is rebuilt just for a new hue or
    // size, or when there is no valid bitmap yet.
    if (cache.hue != hue || cache.size != size || !cache.bitmap.IsOk()) {
        cache.bitmap = bitmapOf(detail::satValPicture(hue, size.x, size.y), size);
        cache.hue = hue;
        cache.size = size;
    }
    if (cache.bitmap.IsOk())
        dc.DrawBitmap(cache.bitmap, 0, 0, false);
    // A ring, black outside and white inside, so that it shows on every colour.
    const detail::PixelPos marker = detail::satValMarker(saturation, value, size.x, size.y);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    // For a marker at (100, 100) the black circle starts at 95 and the white one at 96, both
    // around the same centre.
    dc.DrawEllipse(marker.x - 5, marker.y - 5, 10, 10);
    dc.SetPen(*wxWHITE_PEN);
    dc.DrawEllipse(marker.x - 4, marker.y - 4, 8, 8);
}

HueBar::HueBar(wxWindow* parent) : PickerDragPanel(parent, wxSize(ScreenScale(25), ScreenScale(285)))
{
    Bind(wxEVT_PAINT, &HueBar::OnPaint, this);
}

void HueBar::UpdateFromScreenY(int y)
{
    hue = detail::hueAt(y, GetClientSize().y);
    Refresh();
    notifyParent(this, wxEVT_SLIDER, hue);
}

void HueBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    StripCache& cache = stripCache();
    if (cache.size != size || !cache.bitmap.IsOk()) {
        cache.bitmap = stripPicture(size);
        cache.size = size;
    }
    if (cache.bitmap.IsOk())
        dc.DrawBitmap(cache.bitmap, 0, 0, false);
    const int row = detail::hueMarkerRow(hue, size.y);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawLine(0, row, size.x, row);
}

PreviewPanel::PreviewPanel(ColorPickerDialog* owner, wxWindow* parent, const wxSize& size) : m_owner(owner)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_SIMPLE);
    Bind(wxEVT_PAINT, &PreviewPanel::OnPaint, this);
    Bind(wxEVT_LEFT_UP, &PreviewPanel::OnClick, this);
}

void PreviewPanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const wxSize size = GetClientSize();
    // An odd height gives the spare row to the lower half: 51 rows split into 25 and 26. OnClick
    // divides the panel the same way, so keep the two in step.
    const int half = size.y / 2;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_owner->GetCurrentColour()));
    dc.DrawRectangle(0, 0, size.x, half);
    if (m_owner->IsInitialColourShown()) {
        dc.SetBrush(wxBrush(m_owner->GetInitialColour()));
        dc.DrawRectangle(0, half, size.x, size.y - half);
    }
}

void PreviewPanel::OnClick(wxMouseEvent& event)
{
    if (event.GetPosition().y >= GetClientSize().y / 2)
        m_owner->RevertToInitial();
}

ColourSwatch::ColourSwatch(wxWindow* parent, wxWindowID id, const wxColour& colour)
    : wxPanel(parent, id, wxDefaultPosition, wxSize(ScreenScale(24), ScreenScale(24)), wxBORDER_SIMPLE)
{
    SetBackgroundColour(colour);
    Bind(wxEVT_LEFT_UP, &ColourSwatch::OnClick, this);
}

void ColourSwatch::OnClick(wxMouseEvent&)
{
    notifyParent(this, wxEVT_BUTTON, 0);
}
