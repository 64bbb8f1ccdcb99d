#include "BoxShapeTool.h"

#include "ElementAttributes.h"
#include "ShapeToolGeometry.h"
#include "ShapeToolSupport.h"
#include "SvgCanvas.h"
#include "SvgCanvasCursorMessage.h"

#include <wx/event.h>
#include <wx/graphics.h>
#include <wx/intl.h>

void BoxShapeTool::OnMouseDown(wxMouseEvent& event)
{
    pressed = true;
    startPoint = currentPoint = beginShapeDrag(*canvas, event);
}

void BoxShapeTool::OnMouseMove(wxMouseEvent& event)
{
    showDrawingCursor(*canvas);
    // A drag that began before this tool was chosen (a shortcut key mid-gesture) has no start.
    if (!pressed || !event.Dragging() || !event.LeftIsDown())
        return;
    const BoxDrag drag =
        constrainBoxDrag(startPoint, snappedEventPoint(*canvas, event), event.ShiftDown(), event.AltDown());
    currentPoint = drag.current;
    box = drag.box;
    showLiveBox(*canvas, box);
    canvas->setHelpMessage(
        _("Press SHIFT to lock square aspect ratio - ALT to draw symmetrically, keeping initial center."));
    canvas->setCursorMessage(wxString::FromUTF8(boxSizeText(box)), drag.messageAt);
    if (!dragged && (currentPoint.x != startPoint.x || currentPoint.y != startPoint.y))
        dragged = true;
    if (dragged)
        canvas->Refresh();
}

void BoxShapeTool::OnMouseUp(wxMouseEvent&)
{
    pressed = false;
    canvas->setHelpMessage(wxString());
    if (!dragged)
        return;
    dragged = false;
    ElementAttributes snapshot;
    writeGeometry(box, snapshot);
    snapshot.getGlobalStyleAttributes();
    addDrawnShape(*canvas, elementKind(), snapshot);
}

void BoxShapeTool::OnDraw(wxGraphicsContext* gc)
{
    if (!dragged)
        return;
    useRubberBandPen(gc);
    const double zoom = canvas->m_zoom;
    drawRubberBand(gc, box.x1 * zoom, box.y1 * zoom, (box.x2 - box.x1) * zoom, (box.y2 - box.y1) * zoom);
}
