#pragma once
// The one main window: the docked workspace (the style bar above, the tool bar at the left,
// the canvas in the middle, the element list "Layers" at the right) with the status bar, the
// undo history, the 100 ms timer and the start-up action. As the editor host it is the
// workspace's host (WorkspaceHost, which answers for the canvas, the list and the style bar)
// and adds what only the window has: the title, the status bar and the message boxes.
// Registered as the editor host for its whole life. The document as a file (New, Open, Save,
// recent files, drops, recovery) is its DocumentSession's; the update check is its
// UpdateChecker's.
#include "CommandEnabling.h"
#include "DocumentSession.h"
#include "MainActions.h"
#include "MainWindowChoices.h"
#include "ToolKind.h"
#include "UndoManager.h"
#include "UpdateChecker.h"
#include "WorkspaceHost.h"

#include <wx/accel.h>
#include <wx/aui/aui.h>
#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/timer.h>

#include <memory>
#include <functional>
#include <vector>

class BadgeCommands;
class ControlBar;
class EditCommands;
class ElementCommands;
class IconCommands;
class PathCommands;
class ElementListPanel;
class SvgCanvas;
class qbSvgDocument;
class wxAcceleratorEntry;
class wxAuiToolBar;

// The status bar: three fields painted in the interface's text colour.
class MyStatusBar : public wxStatusBar {
public:
    MyStatusBar(wxWindow* parent, wxWindowID id);

private:
    void OnPaint(wxPaintEvent& event);
};

// The main window's timer.
constexpr int kMainTimerId = 10;

class MainFrame : public wxFrame, public WorkspaceHost {
public:
    // Builds the whole window (hidden; the start-up shows it) and queues the start-up action;
    // `launchFile` is the file the program was started with (absolute), or empty.
    explicit MainFrame(const wxString& title, const wxString& launchFile = wxString());
    ~MainFrame() override;

    // Key presses reaching the window go to the canvas or the element list, whichever was
    // last clicked or focused; everything else takes the frame's usual way.
    bool ProcessEvent(wxEvent& event) override;

    // ---- EditorHost: what only this window answers (the rest is WorkspaceHost's) ----
    // The document layer's warnings and errors, in a message box over this window.
    void showMessage(const wxString& message, const wxString& caption, long style) override;
    void UpdateTitle() override;
    void updateStatusBar() override;

private:
    // Construction steps.
    void restoreGeometry();
    void setUpFolders();
    void setUpFonts();
    void setInterfaceColors(int mode);
    void MakeMenuBar();
    void MakeToolBar();
    void addPanes();
    void restoreLayout();

    // Every command id of the action table to the dispatcher and the update-UI handler.
    void bindActions();
    // The one dispatcher: runs the handler of the id's row while its rule holds.
    void OnAction(wxCommandEvent& event);
    void runAction(const Action& action, wxCommandEvent& event);
    // The menu bar and the accelerator table, as isMenuShortcut answers them.
    void collectMenuShortcuts(const std::vector<wxAcceleratorEntry>& accelerators);

    // Handlers.
    void OnNew(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // The other File commands and View > New Window (MainFrameFile.cpp), each handed to the
    // document session.
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnFileClose(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnOpenNewWindow(wxCommandEvent& event);
    void OnViewNewWindow(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnCharHook(wxKeyEvent& event);
    // The tool, zoom and view commands (MainFrameCommands.cpp) and the one update-UI handler
    // of every command.
    void chooseTool(ToolKind kind);
    // Zooms in (positive) or out by `by` steps.
    void stepZoom(int by);
    void OnToolCenterCanvas(wxCommandEvent& event);
    void OnViewGrid(wxCommandEvent& event);
    void OnViewSnapGrid(wxCommandEvent& event);
    void OnViewRestoreUI(wxCommandEvent& event);
    // The exports (MainFrameExportCommands.cpp).
    void OnExportBitmap(wxCommandEvent& event);
    void OnExportMinified(wxCommandEvent& event);
    void OnExportXaml(wxCommandEvent& event);
    void OnExportMultipleBitmaps(wxCommandEvent& event);
    // Opens or closes the source-code window (F3).
    void OnViewSvgCode(wxCommandEvent& event);
    void OnEditPreferences(wxCommandEvent& event);
    void OnUpdateCommandUI(wxUpdateUIEvent& event);
    void pressToolButton(int id);
    // What the update-UI rules read, for the command `id`.
    CommandState commandState(int id);
    void OnElementSelected(wxCommandEvent& event);
    // The Help menu, the Icon menu's web links and the update check (MainFrameHelp.cpp).
    void OnCheckForUpdates(wxCommandEvent& event);
    void OnUpdateNow(wxCommandEvent& event);
    void OnNewVersionAvailable(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnWhatsNew(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnSuggestFeature(wxCommandEvent& event);
    void OnIconFindSvgIcons(wxCommandEvent& event);
    void OnIconBuyIcons(wxCommandEvent& event);
    // The tasks after start-up (MainFramePreliminaryTasks.cpp).
    void OnDoPreliminaryTasks(wxCommandEvent& event);
    void InstallSampleIcons();

    // The recent-file list, the Ctrl+R pop-up, File > Place Files and the recovery offer.
    void OnMRUFile(wxCommandEvent& event);
    void OnFileShowRecents(wxCommandEvent& event);
    void OnFilePlace(wxCommandEvent& event);
    void OnRestoreAutosave(wxCommandEvent& event);

    wxAuiManager m_auiManager;
    wxAuiToolBar* m_toolBar = nullptr;               // child window
    ControlBar* m_controlBar = nullptr;              // child window
    SvgCanvas* m_svgCanvas = nullptr;                // child window
    ElementListPanel* m_elementListPanel = nullptr;  // child window
    UndoManager m_undoManager;
    wxTimer* m_timer = nullptr;  // owned
    bool m_inTimer = false;
    bool m_savedLayoutApplied = false;
    bool m_screenPpiChanged = false;  // the screen's pixels per inch differ from the last run's
    SelectionFactsCache m_selectionFacts;
    int m_keyModifiers = 0;  // of the key being handled (OnCharHook)
    DocumentSession m_session;
    UpdateChecker m_updateChecker{*this, m_session};
    // The handlers of the Edit, Element, Icon and Path menus, made once the workspace stands.
    std::unique_ptr<EditCommands> m_edit;
    std::unique_ptr<ElementCommands> m_elements;
    std::unique_ptr<IconCommands> m_icon;
    std::unique_ptr<BadgeCommands> m_badge;
    std::unique_ptr<PathCommands> m_path;

    // The tests' one way inside.
    friend struct MainWindowProbe;
};
