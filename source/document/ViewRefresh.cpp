/*
 * Carries out a described change as an ordered series of calls on the registered editor host. The
 * free functions look the host up and do nothing without one; EditorHost::refresh holds the order
 * itself. Canvas changes and names-only changes leave early, while every other change brings the
 * lists up to date before touching the selection, because ordinals are selected through the list.
 */
#include "ViewRefresh.h"

#include "EditorHost.h"
#include "Selection.h"
#include "SvgDocument.h"

namespace {

// No host, no document and a document that is not loaded all give null, so callers have one
// pointer to test.
qbSvgDocument* loadedDocumentOf(EditorHost* host)
{
    qbSvgDocument* document = host ? host->getDocument() : nullptr;
    return document && document->isLoaded() ? document : nullptr;
}

void rebuildLists(EditorHost& host, qbSvgDocument* document)
{
    if (!document)
        return;
    document->updateElements();
    host.listUpdateElements(*document->getLunaDocument());
}

}  // namespace

qbSvgDocument* getShownDocument()
{
    return loadedDocumentOf(getEditorHost());
}

void refreshDocumentElements()
{
    if (EditorHost* host = getEditorHost())
        rebuildLists(*host, loadedDocumentOf(host));
}

void refreshViews(const ViewRefresh& refresh)
{
    if (EditorHost* host = getEditorHost())
        host->refresh(refresh);
}

void EditorHost::refresh(const ViewRefresh& what)
{
    qbSvgDocument* document = loadedDocumentOf(this);
    if (document)
        document->updateLayout();

    // Canvas outranks every other flag: canvas | style also ends here, with neither lists nor
    // selection refreshed.
    if (has(what.changed, Change::canvas)) {
        canvasFitAndCentre();
        canvasRepaint();
        updateStatusBar();
        return;
    }
    // An exact comparison, unlike the other tests: names | style does not stop here but goes
    // through the full refresh below.
    if (what.changed == Change::names) {
        listRefresh();
        return;
    }

    // Colours combined with another flag still takes this branch, so the document's own lists are
    // not rebuilt then.
    if (has(what.changed, Change::colours)) {
        if (document)
            listUpdateElements(*document->getLunaDocument());
    } else {
        rebuildLists(*this, document);
    }

    switch (what.select) {
    case SelectAfter::kept:
        canvasRepaint();
        if (has(what.changed, Change::geometry))
            listUpdateGlobalSelections();
        break;
    case SelectAfter::exactly:
        // The old selection goes from both canvas and list first, so none of it survives beside
        // the new rows.
        canvasClearSelection();
        listDeselectCurrent();
        listSelectFromOrdinals(what.ordinals);
        listUpdateGlobalSelections();
        listRefresh();
        canvasSetSelectedElements();
        canvasRepaint();
        break;
    case SelectAfter::firstPlaced:
    case SelectAfter::placedWithContents:
        canvasClearSelection();
        if (!what.ordinals.empty()) {
            listDeselectCurrent();
            if (what.select == SelectAfter::firstPlaced)
                listSelectFromOrdinal(what.ordinals.front());
            else
                listSelectFromOrdinals(what.ordinals);
            listUpdateGlobalSelections();
            canvasSetSelectedElements();
            // The contents come last, since they are added to the elements just selected from the
            // ordinals.
            if (what.select == SelectAfter::placedWithContents)
                addChildrenToSelectedElements();
        }
        canvasRepaint();
        break;
    case SelectAfter::added:
        canvasRepaint();
        if (has(what.changed, Change::structure))
            listDeselectCurrent();
        listSelectFromOrdinals(what.ordinals);
        listUpdateGlobalSelections();
        break;
    }

    // Placed after the switch so that the style bar reads the new selection, not the previous one.
    if (has(what.changed, Change::selection))
        updateSelectedElementsInfo();
    updateStatusBar();
}
