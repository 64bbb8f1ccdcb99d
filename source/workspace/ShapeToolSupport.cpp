#include "ShapeToolSupport.h"

#include "CommandsAddElement.h"
#include "ControlBar.h"
#include "EditorHost.h"
#include "Globals.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "UndoManager.h"

#include <wx/cursor.h>
#include <wx/graphics.h>
#include <wx/pen.h>
#include <wx/brush.h>

#include <memory>

floatPoint snappedEventPoint(const SvgCanvas& canvas, const wxMouseEvent& event)
{
    return SnapTo(canvas.deviceToDocumentLogicalPosition(event.GetPosition()));
}

floatPoint beginShapeDrag(SvgCanvas& canvas, const wxMouseEvent& event)
{
    const floatPoint start = snappedEventPoint(canvas, event);
    showLiveBox(canvas, floatBox{start.x, start.y, start.x, start.y});
    if (ControlBar* bar = canvas.controlBar())
        bar->UpdateControls();
    return start;
}

void showLiveBox(const SvgCanvas& canvas, const floatBox& box)
{
    if (ControlBar* bar = canvas.controlBar())
        bar->LiveUpdatePosAndSizeControls(box);
}

void showDrawingCursor(SvgCanvas& canvas)
{
    canvas.setToolCursor(*wxCROSS_CURSOR, "cross");
}

void useRubberBandPen(wxGraphicsContext* gc)
{
    gc->SetPen(wxPen(gDrawingHelperSelectColor, 1, wxPENSTYLE_SOLID));
    gc->SetBrush(*wxTRANSPARENT_BRUSH);
}

void addDrawnShape(SvgCanvas& canvas, wxlunasvg::ElementID kind, const ElementAttributes& snapshot)
{
    const wxlunasvg::Element reference = hasSelectedElements() ? getSelectedElements()->front() : wxlunasvg::Element();
    if (UndoManager* history = canvas.undoManager())
        history->executeCommand(
            std::make_unique<AddElementCommand>(kind, snapshot, canvas.m_document->getLunaDocument(), reference));
    canvas.clearCursorMessage();
    canvas.Refresh();
    if (EditorHost* host = getEditorHost())
        host->updateStatusBar();
}
