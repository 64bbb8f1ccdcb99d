// The main window's menu bar, its accelerator table and the one dispatcher every command id
// is bound to: it runs the handler of the id's row of the action table (MainActions.h) only
// while the row's rule holds, whether the command comes from a menu, the tool bar, a key, a
// context menu or the workspace. The items come from MainMenuTable.
#include "MainFrame.h"

#include "Globals.h"
#include "MainActions.h"
#include "MainMenuTable.h"
#include "MenuShortcuts.h"
#include "ToolKind.h"

#include <wx/menu.h>

namespace {

void appendRows(wxMenu& menu, const std::vector<MenuRow>& rows, size_t& next)
{
    while (next < rows.size()) {
        const MenuRow& row = rows[next++];
        switch (row.kind) {
        case MenuRow::Kind::normal: menu.Append(row.id, row.label, row.help, wxITEM_NORMAL); break;
        case MenuRow::Kind::check: menu.Append(row.id, row.label, row.help, wxITEM_CHECK); break;
        case MenuRow::Kind::separator: menu.AppendSeparator(); break;
        case MenuRow::Kind::subMenuStart: {
            auto* subMenu = new wxMenu;
            appendRows(*subMenu, rows, next);
            menu.AppendSubMenu(subMenu, row.label);
            break;
        }
        case MenuRow::Kind::subMenuEnd: return;
        }
    }
}

}  // namespace

void MainFrame::MakeMenuBar()
{
    bindActions();
    auto* bar = new wxMenuBar;
    for (const MenuDescription& description : mainMenuBarRows(gsFullAppName)) {
        auto* menu = new wxMenu;
        size_t next = 0;
        appendRows(*menu, description.rows, next);
        bar->Append(menu, description.title);
    }
    SetMenuBar(bar);
    m_session.setUpRecentFiles();
    collectMenuShortcuts(acceleratorEntriesOf(mainAcceleratorRows()));
}

void MainFrame::collectMenuShortcuts(const std::vector<wxAcceleratorEntry>& accelerators)
{
    if (!accelerators.empty())
        SetAcceleratorTable(wxAcceleratorTable(int(accelerators.size()), accelerators.data()));
    useMenuShortcuts(*GetMenuBar(), accelerators);
}

void MainFrame::bindActions()
{
    for (const Action& action : mainActions()) {
        Bind(wxEVT_MENU, &MainFrame::OnAction, this, action.id);
        Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateCommandUI, this, action.id);
    }
    Bind(wxEVT_MENU, &MainFrame::OnMRUFile, this, kCmdRecentFileFirst, kCmdRecentFileLast);
}

void MainFrame::OnAction(wxCommandEvent& event)
{
    const Action* action = findAction(event.GetId());
    // Keys, posted commands and the accelerator table arrive without the menu's check. The
    // event is taken either way, so that a key in both the accelerator table and a menu label
    // is not handed on to the menu as well and the command runs once.
    if (action == nullptr || !ruleHolds(action->enabled, commandState(action->id)).value_or(true))
        return;
    runAction(*action, event);
}

void MainFrame::runAction(const Action& action, wxCommandEvent& event)
{
    using H = ActionHandler;
    switch (action.handler) {
    case H::newDocument: OnNew(event); return;
    case H::open: OnOpen(event); return;
    case H::openNewWindow: OnOpenNewWindow(event); return;
    case H::showRecents: OnFileShowRecents(event); return;
    case H::save: OnSave(event); return;
    case H::saveAs: OnSaveAs(event); return;
    case H::close: OnFileClose(event); return;
    case H::placeFiles: OnFilePlace(event); return;
    case H::exportMinified: OnExportMinified(event); return;
    case H::exportXaml: OnExportXaml(event); return;
    case H::exportBitmap: OnExportBitmap(event); return;
    case H::exportMultipleBitmaps: OnExportMultipleBitmaps(event); return;
    case H::restoreAutosave: OnRestoreAutosave(event); return;
    case H::exit: OnExit(event); return;
    case H::undo: OnUndo(event); return;
    case H::redo: OnRedo(event); return;
    case H::cut: OnEditCut(event); return;
    case H::copy: OnEditCopy(event); return;
    case H::copyMinified: OnEditCopyMinified(event); return;
    case H::paste: OnEditPaste(event); return;
    case H::duplicate: OnEditDuplicate(event); return;
    case H::clear: OnEditDelete(event); return;
    case H::selectAll: OnEditSelectAll(event); return;
    case H::rename: OnEditRename(event); return;
    case H::preferences: OnEditPreferences(event); return;
    case H::resizeIcon: OnIconResize(event); return;
    case H::resizeCanvas: OnIconResizeCanvas(event); return;
    case H::brightnessContrast: OnIconColorsBrightnessContrast(event); return;
    case H::hueSaturation: OnIconColorsHueSaturation(event); return;
    case H::levels: OnIconColorsLevels(event); return;
    case H::desaturate: OnIconDesaturateColors(event); return;
    case H::invert: OnIconInvertColors(event); return;
    case H::makeHot: OnIconMakeHot(event); return;
    case H::makeDisabled: OnIconMakeDisabled(event); return;
    case H::makeDark: OnIconMakeDark(event); return;
    case H::addBadgeOverlay: OnIconAddBadgeOverlay(event); return;
    case H::badgeOverlayCutout: OnIconBadgeOverlayCutout(event); return;
    case H::badgeOverlayShadow: OnIconBadgeOverlayShadow(event); return;
    case H::findIcons: OnIconFindSvgIcons(event); return;
    case H::buyIcons: OnIconBuyIcons(event); return;
    case H::elementMove: OnElementMove(event); return;
    case H::elementScale: OnElementScale(event); return;
    case H::elementRotate: OnElementRotate(event); return;
    case H::elementReflect: OnElementReflect(event); return;
    case H::elementMatrix: OnElementMatrix(event); return;
    case H::center: centerSelection(action.parameter != 0); return;
    case H::arrange: arrangeSelection(action.parameter); return;
    case H::group: OnElementGroup(event); return;
    case H::ungroup: OnElementUngroup(event); return;
    case H::pathCommand: OnPathCommand(event); return;
    case H::chooseTool: chooseTool(ToolKind(action.parameter)); return;
    case H::zoom: stepZoom(action.parameter); return;
    case H::centerCanvas: OnToolCenterCanvas(event); return;
    case H::newWindow: OnViewNewWindow(event); return;
    case H::sourceCode: OnViewSvgCode(event); return;
    case H::grid: OnViewGrid(event); return;
    case H::snapToGrid: OnViewSnapGrid(event); return;
    case H::restoreUi: OnViewRestoreUI(event); return;
    case H::help: OnHelp(event); return;
    case H::whatsNew: OnWhatsNew(event); return;
    case H::suggestFeature: OnSuggestFeature(event); return;
    case H::checkForUpdates: OnCheckForUpdates(event); return;
    case H::updateNow: OnUpdateNow(event); return;
    case H::newVersionAvailable: OnNewVersionAvailable(event); return;
    case H::about: OnAbout(event); return;
    case H::preliminaryTasks: OnDoPreliminaryTasks(event); return;
    }
}
