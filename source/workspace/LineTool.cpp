/*
 * Draws a line in one drag: the press fixes the start, each motion moves the end and refreshes the
 * rubber band, and the release adds the element. The dragged flag ties these together, as OnDraw
 * shows nothing and OnMouseUp adds nothing until it is set.
 */
#include "LineTool.h"

#include "ElementAttributes.h"
#include "ShapeToolGeometry.h"
#include "ShapeToolSupport.h"
#include "SvgCanvasCursorMessage.h"

#include <wx/event.h>
#include <wx/graphics.h>

void LineTool::OnMouseDown(wxMouseEvent& event)
{
    pressed = true;
    startPoint = currentPoint = beginShapeDrag(context, event);
}

void LineTool::OnMouseMove(wxMouseEvent& event)
{
    showDrawingCursor(context);
    // A drag that began before this tool was chosen (a shortcut key mid-gesture) has no start.
    if (!pressed || !event.Dragging() || !event.LeftIsDown())
        return;
    // Snapped first and constrained after, so that with Shift the angle has the last word over the
    // snapping.
    currentPoint = constrainLineEnd(startPoint, snappedEventPoint(context, event), event.ShiftDown());
    const floatBox spanned = normalizedBox(startPoint, currentPoint);
    context.showLiveBox(spanned);
    context.setCursorMessage(wxString::FromUTF8(boxSizeText(spanned)), currentPoint);
    // Once set, it stays set for the gesture, even when the pointer returns to the start.
    if (!dragged && (currentPoint.x != startPoint.x || currentPoint.y != startPoint.y))
        dragged = true;
    if (dragged)
        context.repaint();
}

void LineTool::OnMouseUp(wxMouseEvent& event)
{
    pressed = false;
    if (!dragged) {
        endShapeDragWithoutShape();
        return;
    }
    dragged = false;
    // The line ends where the button went up, not at the last motion.
    currentPoint = constrainLineEnd(startPoint, snappedEventPoint(context, event), event.ShiftDown());
    ElementAttributes snapshot;
    snapshot.x1 = startPoint.x;
    snapshot.y1 = startPoint.y;
    snapshot.x2 = currentPoint.x;
    snapshot.y2 = currentPoint.y;
    snapshot.getGlobalStyleAttributes();
    // Cleared after the global style is read in, which could otherwise bring a fill along.
    snapshot.fill.clear();
    addDrawnShape(context, wxlunasvg::ElementID::Line, snapshot);
}

void LineTool::OnDraw(wxGraphicsContext* gc)
{
    if (!dragged)
        return;
    useRubberBandPen(gc);
    const double zoom = context.zoom();
    // At zoom 2 a start x of 10 is drawn at 20.
    gc->StrokeLine(startPoint.x * zoom, startPoint.y * zoom, currentPoint.x * zoom, currentPoint.y * zoom);
}
