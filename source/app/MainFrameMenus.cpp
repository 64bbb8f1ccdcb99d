// The main window's menu bar, its accelerator table and the one dispatcher every command id
// is bound to: it runs the handler the groups bound to the id only while the rule of the id's
// row of the action table (MainActions.h) holds, whether the command comes from a menu, the
// tool bar, a key, a context menu or the workspace; and the one update-UI handler that enables
// and checks every item by its row's rules. The items come from MainMenuTable.
#include "MainFrame.h"

#include "BadgeCommands.h"
#include "EditCommands.h"
#include "ElementCommands.h"
#include "ExportCommands.h"
#include "HelpCommands.h"
#include "IconCommands.h"
#include "PathCommands.h"
#include "ViewCommands.h"
#include "Globals.h"
#include "MainActions.h"
#include "MainMenuTable.h"
#include "MenuShortcuts.h"
#include "SvgCanvas.h"
#include "SvgDocument.h"
#include "UtilsClipboard.h"

#include <wx/menu.h>

namespace {

void appendRows(wxMenu& menu, const std::vector<MenuRow>& rows, size_t& next)
{
    while (next < rows.size()) {
        const MenuRow& row = rows[next++];
        switch (row.kind) {
        case MenuRow::Kind::normal: menu.Append(row.id, row.label, wxString(), wxITEM_NORMAL); break;
        case MenuRow::Kind::check: menu.Append(row.id, row.label, wxString(), wxITEM_CHECK); break;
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

    m_session.bind(m_handlers);
    m_edit->bind(m_handlers);
    m_elements->bind(m_handlers);
    m_icon->bind(m_handlers);
    m_badge->bind(m_handlers);
    m_path->bind(m_handlers);
    m_view->bind(m_handlers);
    m_export->bind(m_handlers);
    m_help->bind(m_handlers);
    m_handlers.on(kCmdExit, [this] { Close(true); });
    m_handlers.on(kCmdPreferences, [this] { OnEditPreferences(); });
    m_handlers.on(kCmdPreliminaryTasks, [this] { OnDoPreliminaryTasks(); });
}

void MainFrame::OnAction(wxCommandEvent& event)
{
    const Action* action = findAction(event.GetId());
    // Keys, posted commands and the accelerator table arrive without the menu's check. The
    // event is taken either way, so that a key in both the accelerator table and a menu label
    // is not handed on to the menu as well and the command runs once.
    if (action == nullptr || !ruleHolds(action->enabled, commandState(action->id)).value_or(true))
        return;
    if (const ActionHandlers::Handler* handler = m_handlers.find(action->id))
        (*handler)(*action, event);
}

CommandState MainFrame::commandState(int id)
{
    CommandState state;
    state.document = m_svgCanvas != nullptr && m_svgCanvas->isDocumentLoaded();
    state.modified = state.document && m_svgCanvas->document().isModified();
    state.selection = m_selectionFacts.facts(m_undoManager.generation());
    // Asking the clipboard means asking the desktop; only Paste needs the answer.
    state.clipboardText = id == kCmdPaste && hasClipboardText();
    state.canUndo = m_undoManager.canUndo();
    state.canRedo = m_undoManager.canRedo();
    state.gridShown = m_svgCanvas != nullptr && m_svgCanvas->showGrid();
    state.snapOn = m_svgCanvas != nullptr && m_svgCanvas->snapToGrid();
    state.sourceCodeShown = isSourceCodeWindowOpen();
    return state;
}

void MainFrame::OnUpdateCommandUI(wxUpdateUIEvent& event)
{
    const CommandState state = commandState(event.GetId());
    if (const std::optional<bool> enabled = commandEnabled(event.GetId(), state))
        event.Enable(*enabled);
    if (const std::optional<bool> checked = commandChecked(event.GetId(), state))
        event.Check(*checked);
}
