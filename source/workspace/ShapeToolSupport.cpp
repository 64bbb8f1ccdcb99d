/*
 * Carries a drawing drag from its snapped press to one recorded AddElementCommand. Nothing is kept
 * here between calls: the caller holds the start point that beginShapeDrag returns and comes back
 * with a finished snapshot. The document, the history and the canvas are reached through the
 * ToolContext, and a missing editor host is tolerated.
 */
#include "ShapeToolSupport.h"

#include "CommandsAddElement.h"
#include "EditorHost.h"
#include "Globals.h"
#include "Selection.h"
#include "SvgDocument.h"
#include "ToolContext.h"
#include "UndoManager.h"

#include <wx/cursor.h>
#include <wx/event.h>
#include <wx/graphics.h>
#include <wx/pen.h>
#include <wx/brush.h>

#include <memory>

floatPoint snappedEventPoint(const ToolContext& context, const wxMouseEvent& event)
{
    return SnapTo(context.deviceToDocumentLogicalPosition(event.GetPosition()));
}

floatPoint beginShapeDrag(ToolContext& context, const wxMouseEvent& event)
{
    const floatPoint start = snappedEventPoint(context, event);
    context.showLiveBox(floatBox{start.x, start.y, start.x, start.y});
    context.updateStyleBar();
    return start;
}

void endShapeDragWithoutShape()
{
    if (EditorHost* host = getEditorHost())
        host->updateSelectedElementsInfo();
}

void showDrawingCursor(ToolContext& context)
{
    context.setToolCursor(*wxCROSS_CURSOR, "cross");
}

void useRubberBandPen(wxGraphicsContext* gc)
{
    gc->SetPen(wxPen(gDrawingHelperSelectColor, 1, wxPENSTYLE_SOLID));
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
}

void addDrawnShape(ToolContext& context, wxlunasvg::ElementID kind, const ElementAttributes& snapshot)
{
    wxlunasvg::Document* tree = context.document().getLunaDocument();
    // Without a tree no step is recorded, and the message, repaint and status bar updates are
    // skipped too.
    if (!tree)
        return;
    // An empty selection has no front(), so a default Element is passed instead.
    const wxlunasvg::Element reference = hasSelectedElements() ? getSelectedElements()->front() : wxlunasvg::Element();
    context.history().executeCommand(std::make_unique<AddElementCommand>(*tree, kind, snapshot, reference));
    context.clearCursorMessage();
    context.repaint();
    if (EditorHost* host = getEditorHost())
        host->updateStatusBar();
}
