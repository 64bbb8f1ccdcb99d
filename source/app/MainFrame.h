#pragma once
// The one main window: the docked workspace (the style bar above, the tool bar at the left,
// the canvas in the middle, the element list "Layers" at the right) with the status bar, the
// undo history, the 100 ms timer and the start-up action. As the editor host it is the
// workspace's host (WorkspaceHost, which answers for the canvas, the list and the style bar)
// and adds what only the window has: the title, the status bar and the message boxes.
// Registered as the editor host for its whole life. The document as a file (New, Open, Save,
// recent files, drops, recovery) is its DocumentSession's; the update check is its
// UpdateChecker's; the commands' handlers live in groups by menu (EditCommands, ViewCommands…),
// each binding its own ids.
#include "ActionHandlers.h"
#include "CommandEnabling.h"
#include "DocumentSession.h"
#include "InterfaceColorMode.h"
#include "MainWindowChoices.h"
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
class ExportCommands;
class HelpCommands;
class IconCommands;
class PathCommands;
class ViewCommands;
class ElementListPanel;
class SvgCanvas;
class qbSvgDocument;
class wxAcceleratorEntry;
class wxAuiToolBar;

// The status bar: three fields painted in the interface's text colour.
class MyStatusBar : public wxStatusBar {
public:
    MyStatusBar(wxWindow* parent, wxWindowID id);

    // What field `field` shows of its text in the field's present width.
    wxString shownText(int field) const;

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
    void setInterfaceColors(InterfaceColorMode mode);
    void MakeMenuBar();
    void MakeToolBar();
    void addPanes();
    void restoreLayout();

    // Every command id of the action table to the dispatcher and the update-UI handler, and
    // every handler group's handlers to their ids.
    void bindActions();
    // The one dispatcher: runs the id's handler while its row's rule holds.
    void OnAction(wxCommandEvent& event);
    // The menu bar and the accelerator table, as isMenuShortcut answers them.
    void collectMenuShortcuts(const std::vector<wxAcceleratorEntry>& accelerators);
    // The one update-UI handler of every command, and what its rules read for the command `id`.
    void OnUpdateCommandUI(wxUpdateUIEvent& event);
    CommandState commandState(int id);

    // What only the window handles: closing it, its timer and keys, the list's selection, the
    // recent-file items, Preferences (the window's look follows the options) and the tasks
    // after start-up (MainFramePreliminaryTasks.cpp).
    void OnClose(wxCloseEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnElementSelected(wxCommandEvent& event);
    void OnMRUFile(wxCommandEvent& event);
    void OnEditPreferences();
    void OnDoPreliminaryTasks();
    void InstallSampleIcons();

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
    // The handlers by menu, made once the workspace stands, and which of them runs each id.
    std::unique_ptr<EditCommands> m_edit;
    std::unique_ptr<ElementCommands> m_elements;
    std::unique_ptr<IconCommands> m_icon;
    std::unique_ptr<BadgeCommands> m_badge;
    std::unique_ptr<PathCommands> m_path;
    std::unique_ptr<ViewCommands> m_view;
    std::unique_ptr<ExportCommands> m_export;
    std::unique_ptr<HelpCommands> m_help;
    ActionHandlers m_handlers;

    // The tests' one way inside.
    friend struct MainWindowProbe;
};
