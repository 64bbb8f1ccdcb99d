#include "DocumentOpening.h"

#include "EditorHost.h"
#include "Selection.h"
#include "SvgDocument.h"
#include "SvgSanitizer.h"
#include "UndoManager.h"

OpenOutcome openSvgText(const wxString& svgText, const wxString& path, UndoManager& history,
                        const std::function<bool(wxSize)>& confirmLargeSize)
{
    OpenOutcome outcome;
    wxSize size(0, 0);
    const wxString clean = SanitizeSVGData(svgText, size, outcome.reason);
    if (confirmLargeSize && (size.x > kLargeIconSize || size.y > kLargeIconSize) && !confirmLargeSize(size)) {
        outcome.result = OpenOutcome::Result::declined;
        outcome.reason.clear();
        return outcome;
    }
    EditorHost* host = getEditorHost();
    history.clear();
    // The selection holds handles into the tree that loading replaces.
    clearSelectedElements();
    if (!host || !host->canvasLoadSvg(clean, path)) {
        if (host) {
            host->listClearElements();
            host->canvasClearSelection();
        }
        return outcome;
    }
    outcome.result = OpenOutcome::Result::opened;
    outcome.reason.clear();
    host->canvasClearSelection();
    host->canvasCentre();
    if (qbSvgDocument* document = host->getDocument(); document && document->getLunaDocument())
        host->listUpdateElements(*document->getLunaDocument());
    host->UpdateTitle();
    host->updateStatusBar();
    host->updateSvgCodeInDialog();
    return outcome;
}
