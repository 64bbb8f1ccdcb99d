#include "ControlBarPane.h"

#include "ControlBar.h"

#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include <algorithm>
#include <vector>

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

void keepControlBarPaneWidth(wxAuiManager& manager, ControlBar& bar)
{
    wxAuiPaneInfo& pane = manager.GetPane(&bar);
    if (pane.IsOk() && bar.GetClientSize().x > 0)
        pane.best_size.x = bar.GetClientSize().x;
}

void dockViewToolsInStatusBar(wxStatusBar& statusBar, ControlBar& bar)
{
    bar.moveViewToolsTo(&statusBar);
    wxWindow* readOut = bar.mousePositionCtrl();
    wxWindow* tools = bar.viewToolBar();
    const int first = statusBar.GetFieldsCount();
    std::vector<int> widths;
    for (int field = 0; field < first; ++field)
        widths.push_back(statusBar.GetStatusWidth(field));
    widths.resize(size_t(first) + 2, 0);
    statusBar.SetFieldsCount(first + 2, widths.data());
    statusBar.SetMinHeight(std::max(readOut->GetMinSize().y, tools->GetBestSize().y) + 2);
    // Each window in its field, centred on the field's height; a field as wide as its window
    // (the read-out's width follows the open icon).
    const auto place = [&statusBar, readOut, tools, first] {
        if (statusBar.GetFieldsCount() != first + 2)
            return;
        const wxSize sizes[] = {readOut->GetMinSize(), tools->GetBestSize()};
        std::vector<int> now;
        for (int field = 0; field < first + 2; ++field)
            now.push_back(statusBar.GetStatusWidth(field));
        if (now[size_t(first)] != sizes[0].x + 8 || now[size_t(first) + 1] != sizes[1].x + 8) {
            now[size_t(first)] = sizes[0].x + 8;
            now[size_t(first) + 1] = sizes[1].x + 8;
            statusBar.SetStatusWidths(first + 2, now.data());
        }
        wxWindow* windows[] = {readOut, tools};
        for (int i = 0; i < 2; ++i) {
            wxRect field;
            if (!statusBar.GetFieldRect(first + i, field))
                continue;
            windows[i]->SetSize(field.x + 4, field.y + (field.height - sizes[i].y) / 2, sizes[i].x, sizes[i].y);
        }
    };
    // After the status bar's own handling of the size, which lays its fields out.
    statusBar.Bind(wxEVT_SIZE, [&statusBar, place](wxSizeEvent& event) {
        event.Skip();
        statusBar.CallAfter(place);
    });
    place();
}
