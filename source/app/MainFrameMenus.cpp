// The main window's menu bar, its accelerator table and the one dispatcher every command id
// is bound to: it runs the handler of the id's row of the action table (MainActions.h) only
// while the row's rule holds, whether the command comes from a menu, the tool bar, a key, a
// context menu or the workspace. The items come from MainMenuTable.
#include "MainFrame.h"

#include "BadgeCommands.h"
#include "EditCommands.h"
#include "ElementCommands.h"
#include "IconCommands.h"
#include "PathCommands.h"
#include "Globals.h"
#include "MainActions.h"
#include "MainMenuTable.h"
#include "MenuShortcuts.h"
#include "ToolKind.h"
#include "UtilsKeyState.h"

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
    case H::undo: m_edit->undo(event); return;
    case H::redo: m_edit->redo(event); return;
    case H::cut: m_edit->cut(event); return;
    case H::copy: m_edit->copy(event); return;
    case H::copyMinified: m_edit->copyMinified(event); return;
    case H::paste: m_edit->paste(event); return;
    case H::duplicate: m_edit->duplicate(); return;
    case H::clear: m_edit->clear(event); return;
    case H::selectAll: m_edit->selectAll(event); return;
    case H::rename: m_edit->rename(); return;
    case H::preferences: OnEditPreferences(event); return;
    case H::resizeIcon: m_icon->resizeIcon(); return;
    case H::resizeCanvas: m_icon->resizeCanvas(); return;
    case H::brightnessContrast: m_icon->brightnessContrast(); return;
    case H::hueSaturation: m_icon->hueSaturation(); return;
    case H::levels: m_icon->levels(); return;
    case H::desaturate: m_icon->desaturate(); return;
    case H::invert: m_icon->invert(); return;
    case H::makeHot: m_icon->makeHot(); return;
    case H::makeDisabled: m_icon->makeDisabled(); return;
    case H::makeDark: m_icon->makeDark(); return;
    case H::addBadgeOverlay: m_badge->addBadgeOverlay(); return;
    case H::badgeOverlayCutout: m_badge->cutout(); return;
    case H::badgeOverlayShadow: m_badge->shadow(); return;
    case H::findIcons: OnIconFindSvgIcons(event); return;
    case H::buyIcons: OnIconBuyIcons(event); return;
    case H::elementMove: m_elements->move(); return;
    case H::elementScale: m_elements->scale(); return;
    case H::elementRotate: m_elements->rotate(); return;
    case H::elementReflect: m_elements->reflect(); return;
    case H::elementMatrix: m_elements->matrix(); return;
    case H::center: m_elements->center(action.parameter != 0); return;
    case H::arrange: m_elements->arrange(action.parameter); return;
    case H::group: m_elements->group(); return;
    case H::ungroup: m_elements->ungroup(); return;
    // Ctrl held, or held with the key whose accelerator runs the command.
    case H::pathCommand: m_path->run(event.GetId(), IsCtrlDown() || (m_keyModifiers & wxMOD_CONTROL) != 0); return;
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
