#include "ControlBarPane.h"

#include "ControlBar.h"

#include <wx/aui/framemanager.h>

namespace {

// The manager keeps its docks to itself; a pointer to the member, taken through a class of our
// own, reaches them without a subclass of the manager.
struct DockAccess : wxAuiManager {
    static wxAuiDockInfoArray& docksOf(wxAuiManager& manager) { return manager.*(&DockAccess::m_docks); }
};

}  // namespace

bool fitControlBarPane(wxAuiManager& manager, ControlBar& bar)
{
    wxAuiPaneInfo& pane = manager.GetPane(&bar);
    if (!pane.IsOk() || manager.GetManagedWindow() == nullptr)
        return false;
    // The bar's own width, which the manager gave it (the window's, less any border): the rows
    // it lays out and the height asked for here agree. The stored best width stays within the
    // window, so that the next start finds a layout that fits the screen.
    const int width = bar.GetClientSize().x > 0 ? bar.GetClientSize().x : manager.GetManagedWindow()->GetClientSize().x;
    const int height = bar.heightFor(width);
    bool changed = pane.min_size.y != height || pane.best_size.y != height;
    pane.MinSize(pane.min_size.x, height).BestSize(width, height);
    wxAuiDockInfoArray& docks = DockAccess::docksOf(manager);
    for (size_t i = 0; i < docks.GetCount(); ++i) {
        wxAuiDockInfo& dock = docks.Item(i);
        if (dock.panes.Index(&pane) != wxNOT_FOUND && dock.size != height) {
            dock.size = height;
            changed = true;
        }
    }
    return changed;
}
