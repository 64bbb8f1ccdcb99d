#pragma once
// The ellipse tool (L): the ellipse inscribed in a dragged box becomes an ellipse element, or
// a path when new drawings are made as paths.
#include "BoxShapeTool.h"

class EllipseTool : public BoxShapeTool {
public:
    explicit EllipseTool(ToolContext* context) : BoxShapeTool(context) {}

protected:
    wxlunasvg::ElementID elementKind() const override { return wxlunasvg::ElementID::Ellipse; }
    void writeGeometry(const floatBox& drawn, ElementAttributes& snapshot) const override;
    void drawRubberBand(wxGraphicsContext* gc, double x, double y, double width, double height) const override;
};
