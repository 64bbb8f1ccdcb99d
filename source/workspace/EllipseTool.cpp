/*
 * Turns a dragged box into an ellipse's centre and radii, and draws that ellipse during the drag.
 */
#include "EllipseTool.h"

#include "ElementAttributes.h"

#include <wx/graphics.h>

void EllipseTool::writeGeometry(const floatBox& drawn, ElementAttributes& snapshot) const
{
    const float width = drawn.x2 - drawn.x1;
    const float height = drawn.y2 - drawn.y1;
    // A box from x1 10 to x2 30 gives cx 20 and rx 10.
    snapshot.cx = drawn.x1 + 0.5f * width;
    snapshot.cy = drawn.y1 + 0.5f * height;
    snapshot.rx = 0.5f * width;
    snapshot.ry = 0.5f * height;
}

void EllipseTool::drawRubberBand(wxGraphicsContext* gc, double x, double y, double width, double height) const
{
    gc->DrawEllipse(x, y, width, height);
}
