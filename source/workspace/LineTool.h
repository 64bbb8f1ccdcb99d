#pragma once
// The line tool (K): a drag draws a straight line (Shift turns it to a multiple of 45
// degrees) that ends where the button is released, added as one undo step without a fill.
#include "Tool.h"
#include "Utils.h"

class LineTool : public Tool {
public:
    explicit LineTool(ToolContext* context) : Tool(context) {}

    void OnMouseDown(wxMouseEvent& event) override;
    void OnMouseMove(wxMouseEvent& event) override;
    void OnMouseUp(wxMouseEvent& event) override;
    void OnDraw(wxGraphicsContext* gc) override;
    void OnKeyDown(wxKeyEvent*) override {}

private:
    bool pressed = false;     // a press on the canvas began the gesture
    bool dragged = false;     // the end has left the start point
    floatPoint startPoint;    // snapped press position
    floatPoint currentPoint;  // the constrained end
};
