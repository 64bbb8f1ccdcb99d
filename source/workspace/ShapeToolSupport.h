#pragma once
// What the rectangle, ellipse and line tools share: the pointer's snapped document point,
// the live box in the style bar, the rubber band's pen, and the one command a finished drag
// hands to the undo manager.
#include "ElementAttributes.h"
#include "Utils.h"

#include "svgelement.h"

class ToolContext;
class wxGraphicsContext;
class wxMouseEvent;

// The document point under the event's pointer, snapped as every tool snaps.
floatPoint snappedEventPoint(const ToolContext& context, const wxMouseEvent& event);

// The press that starts a drawing drag: the snapped point, shown in the style bar as a box of
// no size; returns the point.
floatPoint beginShapeDrag(ToolContext& context, const wxMouseEvent& event);

// A press that ended without a drawn shape (a click, no drag): the style bar shows the
// selection again instead of the press's box of no size.
void endShapeDragWithoutShape();

// The pointer shape of the drawing tools, set on every motion.
void showDrawingCursor(ToolContext& context);

// The rubber band's outline: the colour of drawing previews, one pixel, nothing filled.
void useRubberBandPen(wxGraphicsContext* gc);

// Adds one element of `kind` with the snapshot's geometry and the style of new shapes
// (already in the snapshot) as one undo step, placed relative to the first selected element
// or last in the root; then the cursor message goes, the canvas repaints and the status bar
// follows.
void addDrawnShape(ToolContext& context, wxlunasvg::ElementID kind, const ElementAttributes& snapshot);
