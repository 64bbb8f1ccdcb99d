/*
 * Rebuilds the document's element lists, then the rows from that document, and only then selects
 * by ordinal and passes the selection to the canvas.
 */
#include "CommandsStructureRefresh.h"

#include "CommandSupport.h"
#include "EditorHost.h"
#include "SvgDocument.h"

void refreshAfterStructureChange(const std::vector<uint32_t>& ordinalsToSelect) {
    EditorHost* host = getEditorHost();
    if (!host)
        return;
    // Without a shown document the rebuilding is skipped, yet selection, canvas and status bar are
    // still refreshed.
    if (qbSvgDocument* document = getShownDocument())
        document->updateElements();
    host->canvasClearSelection();
    if (qbSvgDocument* document = getShownDocument())
        host->listUpdateElements(*document->getLunaDocument());
    // The list keeps its selection by row number, and the rows moved.
    host->listDeselectCurrent();
    host->listSelectFromOrdinals(ordinalsToSelect);
    host->listUpdateGlobalSelections();
    host->listRefresh();
    host->canvasSetSelectedElements();
    host->canvasRepaint();
    host->updateStatusBar();
}
