// The Path menu: Convert To Path, Make and Release Compound Path, Outline Stroke, Simplify,
// Offset and the four operations Union, Difference, Intersection and Exclusion. Each runs one
// or more commands, each its own step of the history, as one chain of the history: the window
// is refreshed once, at the end. A chain stops at the first step that failed and takes back
// every step it ran, so that the document and the history are as they were, and the one message
// is shown once, after the refresh. A step that stands with part of its work left out (Offset or
// Simplify keeping some paths as they were) is no failure: it stays, and its notice is that
// message.
#include "PathCommands.h"

#include "ActionHandlers.h"

#include "CommandEnabling.h"
#include "DialogsSimplifyOffset.h"
#include "EditorHost.h"
#include "ElementListPanel.h"
#include "MainCommandIds.h"
#include "PathMenuPlan.h"
#include "PenTool.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "UndoManager.h"
#include "QbMessageBox.h"

#include <wx/msgdlg.h>

void stopPenDrawing(const EditorHost& host, SvgCanvas& canvas)
{
    if (host.currentToolId() != kCmdToolPen)
        return;
    if (auto* pen = dynamic_cast<PenTool*>(canvas.tool()))
        pen->StopDrawing();
}

void PathCommands::run(int id, bool commandKeyDown)
{
    const std::optional<PathMenuPlan> plan =
        planPathCommand(id, m_facts.facts(m_history.generation()), onlySiblingsInSelectedElements(), commandKeyDown);
    if (!plan)
        return;
    if (!plan->refusal.empty()) {
        qbMessageBox(plan->refusal, wxOK | wxICON_WARNING, plan->refusalCaption, wxEmptyString, nullptr, nullptr);
        return;
    }
    if (plan->stopsPen)
        stopPenDrawing(m_host, m_canvas);
    float number = 0.0f;
    if (plan->asksNumber) {
        const std::optional<float> value = plan->steps.front() == PathStep::simplify
                                               ? runSimplifyPathDialog(&m_canvas, gSimplifyRemembered)
                                               : runOffsetPathDialog(&m_canvas, gOffsetRemembered);
        if (!value)
            return;
        number = *value;
    }

    bool failed = false;
    {
        UndoManager::Chain chain(m_history);
        // Each step rebuilds the list; its thumbnails are made once, after the last one.
        ElementListPanel::ThumbnailHold thumbnails(m_list);
        wxlunasvg::Document& document = *m_canvas.document().getLunaDocument();
        for (const PathStep step : plan->steps)
            if (!chain.run(makePathStepCommand(step, document, number)))
                break;
        failed = chain.failed();
    }
    // Queued, so that the tool is made after the batch's refresh, from the paths the selection
    // holds then.
    if (plan->switchesToPathEdition && !failed)
        wxQueueEvent(&m_window, new wxCommandEvent(wxEVT_MENU, kCmdToolSelectDirect));
}

void PathCommands::bind(ActionHandlers& handlers)
{
    handlers.on({kCmdConvertToPath, kCmdMakeCompoundPath, kCmdReleaseCompoundPath, kCmdOutlineStroke, kCmdSimplifyPath,
                 kCmdOffsetPath, kCmdUnion, kCmdDifference, kCmdIntersection, kCmdExclusion},
                [this](const Action& action, wxCommandEvent&) { run(action.id, m_commandKeyHeld()); });
}
