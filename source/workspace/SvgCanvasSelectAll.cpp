// Edit > Select All on the canvas: the selection is made in the element list, whose rows are
// the program's selection.
#include "SvgCanvas.h"

#include "EditorHost.h"
#include "ElementListRows.h"
#include "Selection.h"

void SvgCanvas::SelectAll()
{
    clearSelectedElements();
    EditorHost* host = getEditorHost();
    wxlunasvg::Document* document = m_document->getLunaDocument();
    if (host && document) {
        // Every row but the first, the root, which cannot be moved, styled or deleted.
        const std::vector<ElementListRow> rows = buildElementListRows(*document);
        std::vector<uint32_t> ordinals;
        for (std::size_t i = 1; i < rows.size(); ++i)
            ordinals.push_back(rows[i].element.getOrdinal());
        host->listDeselectCurrent();
        host->listSelectFromOrdinals(ordinals);
        host->listUpdateGlobalSelections();
        host->updateSelectedElementsInfo();
    }
    Refresh();
}
