/*
 * Turns a press, drag and release into one box shape. The press stores the snapped start, each
 * move recomputes the box from it, and the release has the subclass write that box as attributes
 * for the new shape. The `dragged` flag decides whether a band is drawn and whether the release
 * adds a shape.
 */
#include "BoxShapeTool.h"

#include "ElementAttributes.h"
#include "ShapeToolGeometry.h"
#include "ShapeToolSupport.h"
#include "SvgCanvasCursorMessage.h"

#include <wx/event.h>
#include <wx/graphics.h>
#include <wx/intl.h>

void BoxShapeTool::OnMouseDown(wxMouseEvent& event)
{
    pressed = true;
    startPoint = currentPoint = beginShapeDrag(context, event);
}

void BoxShapeTool::OnMouseMove(wxMouseEvent& event)
{
    showDrawingCursor(context);
    // A drag that began before this tool was chosen (a shortcut key mid-gesture) has no start.
    if (!pressed || !event.Dragging() || !event.LeftIsDown())
        return;
    const BoxDrag drag =
        constrainBoxDrag(startPoint, snappedEventPoint(context, event), event.ShiftDown(), event.AltDown());
    currentPoint = drag.current;
    box = drag.box;
    context.showLiveBox(box);
    context.setHelpMessage(
        _("Press SHIFT to lock square aspect ratio - ALT to draw symmetrically, keeping initial center."));
    context.setCursorMessage(wxString::FromUTF8(boxSizeText(box)), drag.messageAt);
    // Stays set once the corner has left the start, so dragging back onto it does not turn the
    // gesture into a click.
    if (!dragged && (currentPoint.x != startPoint.x || currentPoint.y != startPoint.y))
        dragged = true;
    if (dragged)
        context.repaint();
}

void BoxShapeTool::OnMouseUp(wxMouseEvent&)
{
    pressed = false;
    context.setHelpMessage(wxString());
    if (!dragged) {
        endShapeDragWithoutShape();
        return;
    }
    dragged = false;
    ElementAttributes snapshot;
    writeGeometry(box, snapshot);
    snapshot.getGlobalStyleAttributes();
    addDrawnShape(context, elementKind(), snapshot);
}

void BoxShapeTool::OnDraw(wxGraphicsContext* gc)
{
    if (!dragged)
        return;
    useRubberBandPen(gc);
    // The box is unzoomed: at zoom 2, x from 10 to 30 is drawn at 20, 40 wide.
    const double zoom = context.zoom();
    drawRubberBand(gc, box.x1 * zoom, box.y1 * zoom, (box.x2 - box.x1) * zoom, (box.y2 - box.y1) * zoom);
}
