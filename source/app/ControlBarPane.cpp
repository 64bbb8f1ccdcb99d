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
    const int height = bar.heightFor(manager.GetManagedWindow()->GetClientSize().x);
    bool changed = pane.min_size.y != height || pane.best_size.y != height;
    pane.MinSize(pane.min_size.x, height).BestSize(bar.fullWidth(), height);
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
