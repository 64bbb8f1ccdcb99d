#pragma once
// The four small panels of the colour picker: the saturation-value square, the hue strip, the
// two-part preview and the swatch of one recent colour. The square and the strip report
// presses and drags as slider events, the swatch a release as a button event, each handled at
// once by the parent; the preview asks its dialog to revert on a release in its lower half.
#include <wx/panel.h>

class ColorPickerDialog;

class SatValBox : public wxPanel {
public:
    explicit SatValBox(wxWindow* parent);

    int hue = 214;
    int saturation = 65;
    int value = 86;
    bool IsDragging() const { return m_dragging; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void OnMouseUp(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void UpdateFromScreenPos(const wxPoint& position);

    bool m_dragging = false;
};

class HueBar : public wxPanel {
public:
    explicit HueBar(wxWindow* parent);

    int hue = 214;
    bool IsDragging() const { return m_dragging; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void OnMouseUp(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void UpdateFromScreenY(int y);

    bool m_dragging = false;
};

// The chosen colour above, the initial colour below (left unpainted for none).
class PreviewPanel : public wxPanel {
public:
    PreviewPanel(ColorPickerDialog* owner, wxWindow* parent, const wxSize& size);

private:
    void OnPaint(wxPaintEvent& event);
    void OnClick(wxMouseEvent& event);

    ColorPickerDialog* m_owner;
};

class ColourSwatch : public wxPanel {
public:
    ColourSwatch(wxWindow* parent, wxWindowID id, const wxColour& colour);

private:
    void OnClick(wxMouseEvent& event);
};
