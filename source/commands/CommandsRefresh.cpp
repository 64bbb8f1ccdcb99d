/*
 * Gives the commands one shared way to put geometry back from snapshots and to bring the views up
 * to date through the editor host.
 */
#include "CommandsRefresh.h"

#include "CommandSupport.h"
#include "EditorHost.h"

void restoreGeometries(const std::vector<wxlunasvg::Element>& elements, const std::vector<ElementAttributes>& snapshots)
{
    if (elements.size() != snapshots.size())
        return;
    // Element and snapshot are paired by index; a null element is skipped without shifting the
    // others.
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i].element())
            snapshots[i].restoreGeometryToElement(elements[i].element());
}

void refreshAfterGeometryChange(bool styleBar)
{
    EditorHost* host = getEditorHost();
    if (!host)
        return;
    refreshDocumentElements();
    host->canvasRepaint();
    host->listUpdateGlobalSelections();
    if (styleBar)
        host->updateSelectedElementsInfo();
    host->updateStatusBar();
}

void refreshAfterStyleChange()
{
    EditorHost* host = getEditorHost();
    if (!host)
        return;
    refreshDocumentElements();
    host->canvasRepaint();
    host->updateSelectedElementsInfo();
    host->updateStatusBar();
}
