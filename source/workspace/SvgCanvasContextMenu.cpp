// The right button on the canvas: the element under the pointer becomes the selection (one of
// several selected keeps them all) and its menu opens; anywhere over the selection the menu
// opens for it as it is; a click beside every outline and outside the selection opens nothing
// and leaves the selection alone.
#include "SvgCanvas.h"

#include "EditorHost.h"
#include "ElementPick.h"
#include "Selection.h"
#include "WorkspaceMenus.h"

namespace {

// Pixels around an outline within which the right button still lands on it.
constexpr float kPickTolerancePixels = 8;

}  // namespace

void SvgCanvas::OnMouseDownRight(wxMouseEvent& event)
{
    if (!isDocumentLoaded())
        return;
    const floatPoint point = deviceToDocumentLogicalPosition(event.GetPosition());
    m_contextMenuPoint = point;
    if (m_document->getElements().empty())
        return;
    // Hidden elements count: the menu acts on what the element list shows, seen or not.
    const wxlunasvg::Element hit =
        pickTopmostElement(m_document->getElements(), point, kPickTolerancePixels / m_zoom, PickHidden::include);
    EditorHost* host = getEditorHost();
    if (!hit.isNull() && !isInSelectedElements(hit)) {
        clearSelectedElements();
        if (host) {
            host->listDeselectCurrent();
            host->listSelectFromOrdinal(hit.getOrdinal());
            host->updateSelectedElementsInfo();
        }
        Refresh();
    }
    if (host)
        host->setKeyTarget(EditorHost::KeyTarget::canvas);
    event.Skip();
    // Inside the selection, over a fill or a gap between its elements, the menu acts on the
    // selection as it is.
    if (hit.isNull() &&
        !(hasSelectedElements() && isOverSelection(getSelectedBoundingBox(), point, kPickTolerancePixels / m_zoom)))
        return;
    std::unique_ptr<wxMenu> menu = makeCanvasElementMenu();
    if (m_presentContextMenu)
        m_presentContextMenu(*menu, event.GetPosition());
    else
        PopupMenu(menu.get(), event.GetPosition());
}
