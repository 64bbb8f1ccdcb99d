#pragma once
// The drawn parts of the gradient editor: the stop bar, on which the user adds, drags,
// recolours and removes the stops of the gradient being edited, and the swatch of one recently
// used gradient. The bar edits the dialog's gradient in place; what a press or a drag does is
// decided by the window-free stop-bar functions.
#include "GradientData.h"
#include "GradientStopBar.h"

#include <wx/panel.h>

class GradientStopBarPanel : public wxPanel {
public:
    // `gradient` is the dialog's; it must outlive the bar.
    GradientStopBarPanel(wxWindow* parent, GradientData* gradient);

    const StopDrag& drag() const { return m_drag; }
    // Draws the whole bar into `dc` at the bar's client size: the strip, its outline and the
    // stop circles on the bar's background. The bar repaints this way on every drag motion.
    void paint(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    StopBarSize barSize() const;
    void endDrag();

    GradientData* m_gradient;
    StopDrag m_drag;
};

// A recently used gradient, drawn as its preview bitmap; a click reports a button event with
// the swatch's id to the parent.
class GradientSwatch : public wxPanel {
public:
    GradientSwatch(wxWindow* parent, wxWindowID id, const GradientData& gradient);

private:
    void OnPaint(wxPaintEvent& event);
    void OnClick(wxMouseEvent& event);

    GradientData m_gradient;
};
