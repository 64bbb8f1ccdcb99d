/*
 * Rebuilds the element lists, drops the old selection on canvas and list, and only then selects by
 * ordinal, because the selection has to be made on the new rows.
 */
#include "CommandsSelectRefresh.h"

#include "CommandSupport.h"
#include "EditorHost.h"

void refreshAndSelectOrdinals(const std::vector<uint32_t>& ordinals)
{
    EditorHost* host = getEditorHost();
    if (!host)
        return;
    refreshDocumentElements();
    host->canvasClearSelection();
    host->listDeselectCurrent();
    host->listSelectFromOrdinals(ordinals);
    host->listUpdateGlobalSelections();
    host->listRefresh();
    host->canvasSetSelectedElements();
    host->canvasRepaint();
    host->updateStatusBar();
}
