#pragma once
// The rectangle tool (M): a dragged box becomes a rect, or a path when new drawings are
// made as paths.
#include "BoxShapeTool.h"

class RectangleTool : public BoxShapeTool {
public:
    explicit RectangleTool(ToolContext* context) : BoxShapeTool(context) {}

protected:
    wxlunasvg::ElementID elementKind() const override { return wxlunasvg::ElementID::Rect; }
    void writeGeometry(const floatBox& drawn, ElementAttributes& snapshot) const override;
    void drawRubberBand(wxGraphicsContext* gc, double x, double y, double width, double height) const override;
};
