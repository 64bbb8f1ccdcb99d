#pragma once
// The rectangle and ellipse tools: a drag draws a box (Shift square, Alt about the press as
// centre) shown as a rubber band, with its size beside the pointer and in the style bar; the
// release adds the shape as one undo step. A click without movement adds nothing.
#include "Tool.h"
#include "Utils.h"

#include "svgelement.h"

class ElementAttributes;

class BoxShapeTool : public Tool {
public:
    void OnMouseDown(wxMouseEvent& event) override;
    void OnMouseMove(wxMouseEvent& event) override;
    void OnMouseUp(wxMouseEvent& event) override;
    void OnDraw(wxGraphicsContext* gc) override;
    void OnKeyDown(wxKeyEvent*) override {}

protected:
    explicit BoxShapeTool(ToolContext* context) : Tool(context) {}

    virtual wxlunasvg::ElementID elementKind() const = 0;
    // The shape's geometry attributes for the drawn box.
    virtual void writeGeometry(const floatBox& drawn, ElementAttributes& snapshot) const = 0;
    // The rubber band in the box given in canvas pixels.
    virtual void drawRubberBand(wxGraphicsContext* gc, double x, double y, double width, double height) const = 0;

private:
    bool pressed = false;     // a press on the canvas began the gesture
    bool dragged = false;     // the corner has left the start point
    floatPoint startPoint;    // snapped press position
    floatPoint currentPoint;  // the constrained corner
    floatBox box;             // the drawn box, normalised
};
