#pragma once
// The four small panels of the colour picker: the saturation-value square, the hue strip, the
// two-part preview and the swatch of one recent colour. The square and the strip report
// presses and drags as slider events, the swatch a release as a button event, each handled at
// once by the parent; the preview asks its dialog to revert on a release in its lower half.
#include <wx/panel.h>

class ColorPickerDialog;

// A panel that follows the pointer while the left button is held: the press and every motion
// until the release go to dragTo, with the mouse captured; a capture taken away ends the drag
// without a further change.
class PickerDragPanel : public wxPanel {
public:
    bool IsDragging() const { return m_dragging; }

protected:
    PickerDragPanel(wxWindow* parent, const wxSize& size);
    virtual void dragTo(const wxPoint& position) = 0;

private:
    void OnMouseDown(wxMouseEvent& event);
    void OnMouseUp(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    bool m_dragging = false;
};

class SatValBox : public PickerDragPanel {
public:
    explicit SatValBox(wxWindow* parent);

    int hue = 214;
    int saturation = 65;
    int value = 86;

protected:
    void dragTo(const wxPoint& position) override { UpdateFromScreenPos(position); }

private:
    void OnPaint(wxPaintEvent& event);
    void UpdateFromScreenPos(const wxPoint& position);
};

class HueBar : public PickerDragPanel {
public:
    explicit HueBar(wxWindow* parent);

    int hue = 214;

protected:
    void dragTo(const wxPoint& position) override { UpdateFromScreenY(position.y); }

private:
    void OnPaint(wxPaintEvent& event);
    void UpdateFromScreenY(int y);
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
