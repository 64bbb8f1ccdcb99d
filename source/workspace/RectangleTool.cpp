/*
 * Turns the box of a drag into a rect's position and size and draws the outline shown while
 * dragging.
 */
#include "RectangleTool.h"

#include "ElementAttributes.h"

#include <wx/graphics.h>

void RectangleTool::writeGeometry(const floatBox& drawn, ElementAttributes& snapshot) const
{
    snapshot.x = drawn.x1;
    snapshot.y = drawn.y1;
    // From x 10 to 30 gives width 20.
    snapshot.width = drawn.x2 - drawn.x1;
    snapshot.height = drawn.y2 - drawn.y1;
}

void RectangleTool::drawRubberBand(wxGraphicsContext* gc, double x, double y, double width, double height) const
{
    gc->DrawRectangle(x, y, width, height);
}
