// The main window's menu bar, its accelerator table and the static table that sends every
// command id to its handler. The items come from MainMenuTable; a command whose handler is
// not built yet ends in OnCommandWithoutHandler, so its item does nothing.
#include "MainFrame.h"

#include "Globals.h"
#include "MainCommandIds.h"
#include "MainMenuTable.h"
#include "MenuShortcuts.h"

#include <wx/menu.h>

// clang-format off
wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_MENU_RANGE(kCmdToolSelect, kCmdToolLine, MainFrame::OnToolChoose)
    EVT_MENU(kCmdZoomIn, MainFrame::OnToolZoomIn)
    EVT_MENU(kCmdZoomOut, MainFrame::OnToolZoomOut)
    EVT_MENU(kCmdCenterCanvas, MainFrame::OnToolCenterCanvas)
    EVT_MENU(kCmdGrid, MainFrame::OnViewGrid)
    EVT_MENU(kCmdSnapGrid, MainFrame::OnViewSnapGrid)
    EVT_MENU(kCmdRestoreUI, MainFrame::OnViewRestoreUI)
    EVT_MENU(kCmdExportMinified, MainFrame::OnExportMinified)
    EVT_MENU(kCmdExportXaml, MainFrame::OnExportXaml)
    EVT_MENU(kCmdExportBitmap, MainFrame::OnExportBitmap)
    EVT_MENU(kCmdExportMultipleBitmaps, MainFrame::OnExportMultipleBitmaps)
    EVT_MENU(kCmdSave, MainFrame::OnSave)
    EVT_MENU(kCmdSaveAs, MainFrame::OnSaveAs)
    EVT_MENU(kCmdClose, MainFrame::OnFileClose)
    EVT_MENU(kCmdExit, MainFrame::OnExit)
    EVT_MENU(kCmdOpenNewWindow, MainFrame::OnOpenNewWindow)
    EVT_MENU(kCmdNewWindow, MainFrame::OnViewNewWindow)
    EVT_MENU(kCmdSourceCode, MainFrame::OnViewSvgCode)
    EVT_MENU(kCmdUndo, MainFrame::OnUndo)
    EVT_MENU(kCmdRedo, MainFrame::OnRedo)
    EVT_MENU(kCmdCut, MainFrame::OnEditCut)
    EVT_MENU(kCmdCopy, MainFrame::OnEditCopy)
    EVT_MENU(kCmdCopyMinified, MainFrame::OnEditCopyMinified)
    EVT_MENU(kCmdPaste, MainFrame::OnEditPaste)
    EVT_MENU(kCmdDuplicate, MainFrame::OnEditDuplicate)
    EVT_MENU(kCmdClear, MainFrame::OnEditDelete)
    EVT_MENU(kCmdSelectAll, MainFrame::OnEditSelectAll)
    EVT_MENU(kCmdRename, MainFrame::OnEditRename)
    EVT_MENU(kCmdElementMove, MainFrame::OnElementMove)
    EVT_MENU(kCmdElementScale, MainFrame::OnElementScale)
    EVT_MENU(kCmdElementRotate, MainFrame::OnElementRotate)
    EVT_MENU(kCmdElementReflect, MainFrame::OnElementReflect)
    EVT_MENU(kCmdElementMatrix, MainFrame::OnElementMatrix)
    EVT_MENU(kCmdCenterHorizontally, MainFrame::OnElementCenterHorizontally)
    EVT_MENU(kCmdCenterVertically, MainFrame::OnElementCenterVertically)
    EVT_MENU(kCmdBringToTop, MainFrame::OnElementBringToTop)
    EVT_MENU(kCmdBringUp, MainFrame::OnElementBringUp)
    EVT_MENU(kCmdSendDown, MainFrame::OnElementSendDown)
    EVT_MENU(kCmdSendToBottom, MainFrame::OnElementSendToBottom)
    EVT_MENU(kCmdGroup, MainFrame::OnElementGroup)
    EVT_MENU(kCmdUngroup, MainFrame::OnElementUngroup)
    EVT_MENU(kCmdResizeIcon, MainFrame::OnIconResize)
    EVT_MENU(kCmdResizeCanvas, MainFrame::OnIconResizeCanvas)
    EVT_MENU(kCmdBrightnessContrast, MainFrame::OnIconColorsBrightnessContrast)
    EVT_MENU(kCmdHueSaturation, MainFrame::OnIconColorsHueSaturation)
    EVT_MENU(kCmdLevels, MainFrame::OnIconColorsLevels)
    EVT_MENU(kCmdDesaturate, MainFrame::OnIconDesaturateColors)
    EVT_MENU(kCmdInvert, MainFrame::OnIconInvertColors)
    EVT_MENU(kCmdMakeHot, MainFrame::OnIconMakeHot)
    EVT_MENU(kCmdMakeDisabled, MainFrame::OnIconMakeDisabled)
    EVT_MENU(kCmdMakeDark, MainFrame::OnIconMakeDark)
    EVT_MENU(kCmdAddBadgeOverlay, MainFrame::OnIconAddBadgeOverlay)
    EVT_MENU(kCmdBadgeOverlayCutout, MainFrame::OnIconBadgeOverlayCutout)
    EVT_MENU(kCmdBadgeOverlayShadow, MainFrame::OnIconBadgeOverlayShadow)
    EVT_MENU(kCmdCheckForUpdates, MainFrame::OnCheckForUpdates)
    EVT_MENU(kCmdUpdateNow, MainFrame::OnUpdateNow)
    EVT_MENU(kCmdNewVersionAvailable, MainFrame::OnNewVersionAvailable)
    EVT_MENU(kCmdAbout, MainFrame::OnAbout)
    EVT_MENU(kCmdWhatsNew, MainFrame::OnWhatsNew)
    EVT_MENU(kCmdHelp, MainFrame::OnHelp)
    EVT_MENU(kCmdSuggestFeature, MainFrame::OnSuggestFeature)
    EVT_MENU(kCmdFindIcons, MainFrame::OnIconFindSvgIcons)
    EVT_MENU(kCmdBuyIcons, MainFrame::OnIconBuyIcons)
    EVT_MENU(kCmdPreliminaryTasks, MainFrame::OnDoPreliminaryTasks)
    EVT_MENU_RANGE(kCmdRecentFileFirst, kCmdRecentFileLast, MainFrame::OnMRUFile)
    EVT_MENU(kCmdShowRecents, MainFrame::OnFileShowRecents)
    EVT_MENU(kCmdPlaceFiles, MainFrame::OnFilePlace)
    EVT_MENU(kCmdRestoreAutosave, MainFrame::OnRestoreAutosave)
    EVT_MENU_RANGE(kCmdConvertToPath, kCmdExclusion, MainFrame::OnPathCommand)
    EVT_MENU(kCmdPreferences, MainFrame::OnEditPreferences)
    EVT_UPDATE_UI_RANGE(kCmdToolSelect, kCmdPreliminaryTasks, MainFrame::OnUpdateCommandUI)
    // Keep this the last entry: the commands without a handler of their own end here.
    EVT_MENU_RANGE(kCmdToolSelect, kCmdPreliminaryTasks, MainFrame::OnCommandWithoutHandler)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{
    void appendRows(wxMenu & menu, const std::vector<MenuRow>& rows, size_t& next)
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

void MainFrame::OnCommandWithoutHandler(wxCommandEvent&)
{
    // Taken, so that a key in both the accelerator table and a menu label is not handed on to
    // the menu as well and the command runs once.
}
