/*
 * Carries a placed selection through the editor host in one direction: the ordinals pick rows in
 * the element list, and the canvas selection is then set after those rows.
 */
#include "CommandsPlacedRefresh.h"

#include "CommandSupport.h"
#include "EditorHost.h"
#include "Selection.h"

void refreshAfterPlacing(const std::vector<uint32_t>& ordinals, PlacedSelection selection)
{
    EditorHost* host = getEditorHost();
    if (!host)
        return;
    refreshDocumentElements();
    host->canvasClearSelection();
    if (!ordinals.empty()) {
        host->listDeselectCurrent();
        if (selection == PlacedSelection::FirstOnly)
            host->listSelectFromOrdinal(ordinals.front());
        else
            host->listSelectFromOrdinals(ordinals);
        host->listUpdateGlobalSelections();
        host->canvasSetSelectedElements();
        // Descendants are added to the selected elements, so the selection has to stand first.
        if (selection == PlacedSelection::AllWithDescendants)
            addChildrenToSelectedElements();
    }
    host->canvasRepaint();
    host->updateSelectedElementsInfo();
    host->updateStatusBar();
}
