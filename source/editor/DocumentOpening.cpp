#include "DocumentOpening.h"

#include "EditorHost.h"
#include "Selection.h"
#include "SvgDocument.h"
#include "UndoManager.h"

OpenOutcome openSvgText(const SanitizeResult& clean, const wxString& path, UndoManager& history,
                        const std::function<bool(wxSize)>& confirmLargeSize)
{
    OpenOutcome outcome;
    const wxSize size = clean.size();
    if (confirmLargeSize && clean.ok() && (size.x > kLargeIconSize || size.y > kLargeIconSize) &&
        !confirmLargeSize(size)) {
        outcome.result = OpenOutcome::Result::declined;
        return outcome;
    }
    outcome.reason = clean.reason();
    EditorHost* host = getEditorHost();
    history.clear();
    // The selection and the list's rows hold handles into the tree that loading replaces: the
    // rows go before it does, or a paint of the list in between reads freed elements.
    clearSelectedElements();
    if (host)
        host->listClearElements();
    if (!host || !host->canvasLoadSvg(clean.svg(), path)) {
        if (host)
            host->canvasClearSelection();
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
