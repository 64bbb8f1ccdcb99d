#pragma once
// The one main window: the docked workspace (the style bar above, the tool bar at the left,
// the canvas in the middle, the element list "Layers" at the right) with the status bar, the
// undo history, the 100 ms timer and the start-up action. As the editor host it is the
// workspace's host (WorkspaceHost, which answers for the canvas, the list and the style bar)
// and adds what only the window has: the title, the status bar and the message boxes.
// Registered as the editor host for its whole life. The document as a file (New, Open, Save,
// recent files, drops, recovery) is its DocumentSession's; the update check is its
// UpdateChecker's.
#include "BadgeOverlayPlan.h"
#include "CommandEnabling.h"
#include "DialogsRemembered.h"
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
#include <optional>
#include <vector>

class ControlBar;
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

    // ---- Documents (the document session's) ----
    // Loads the file into the workspace (DocumentSession::openFile).
    bool DoFileOpen(const wxString& path);
    // Whether the open document may be discarded (DocumentSession::askToSave).
    bool AskToSave(DocumentEnd end = DocumentEnd::closing);
    // Whether the canvas holds a document.
    bool isDocumentOpen() const;

    // ---- The workspace, for the application layer ----
    SvgCanvas* getSvgCanvas() const { return m_svgCanvas; }
    ControlBar* getControlBar() const { return m_controlBar; }
    ElementListPanel* getElementListPanel() const { return m_elementListPanel; }
    wxAuiToolBar* getToolBar() const { return m_toolBar; }
    wxAuiManager& auiManager() { return m_auiManager; }
    UndoManager& undoManager() { return m_undoManager; }
    // Whether the layout saved at the last exit was applied at this start.
    bool savedLayoutApplied() const { return m_savedLayoutApplied; }

    // ---- EditorHost: what only this window answers (the rest is WorkspaceHost's) ----
    // The document layer's warnings and errors, in a message box over this window.
    void showMessage(const wxString& message, const wxString& caption, long style) override;
    void UpdateTitle() override;
    void updateStatusBar() override;

    // What the last badge overlay cutout or shadow kept track of (MainFrameBadge.cpp).
    const BadgeOverlayRun& lastBadgeRun() const { return m_lastBadgeRun; }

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
    // The Edit menu (MainFrameEdit.cpp).
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnEditCut(wxCommandEvent& event);
    void OnEditCopy(wxCommandEvent& event);
    void OnEditCopyMinified(wxCommandEvent& event);
    void OnEditPaste(wxCommandEvent& event);
    void OnEditDuplicate(wxCommandEvent& event);
    void OnEditDelete(wxCommandEvent& event);
    void OnEditSelectAll(wxCommandEvent& event);
    void OnEditRename(wxCommandEvent& event);
    // The Path menu, Convert To Path to Exclusion (MainFramePath.cpp).
    void OnPathCommand(wxCommandEvent& event);
    // A path being drawn with the pen is finished.
    void stopPenDrawing();
    // Whether Ctrl is held, or was held with the key whose accelerator runs the command.
    bool commandKeyDown() const;
    // The Element menu (MainFrameElement.cpp) and the Icon menu's size and colour commands
    // (MainFrameIcon.cpp).
    void OnElementMove(wxCommandEvent& event);
    void OnElementScale(wxCommandEvent& event);
    void OnElementRotate(wxCommandEvent& event);
    void OnElementReflect(wxCommandEvent& event);
    void OnElementMatrix(wxCommandEvent& event);
    void OnElementGroup(wxCommandEvent& event);
    void OnElementUngroup(wxCommandEvent& event);
    void OnIconResize(wxCommandEvent& event);
    void OnIconResizeCanvas(wxCommandEvent& event);
    void OnIconColorsBrightnessContrast(wxCommandEvent& event);
    void OnIconColorsHueSaturation(wxCommandEvent& event);
    void OnIconColorsLevels(wxCommandEvent& event);
    void OnIconDesaturateColors(wxCommandEvent& event);
    void OnIconInvertColors(wxCommandEvent& event);
    void OnIconMakeHot(wxCommandEvent& event);
    void OnIconMakeDisabled(wxCommandEvent& event);
    void OnIconMakeDark(wxCommandEvent& event);
    // The badge overlay commands (MainFrameBadge.cpp).
    void OnIconAddBadgeOverlay(wxCommandEvent& event);
    void OnIconBadgeOverlayCutout(wxCommandEvent& event);
    void OnIconBadgeOverlayShadow(wxCommandEvent& event);
    // The cutout (or the shadow) after its dialog, one step per command of its chain.
    void runBadgeAction(bool cutout);
    // Centres the selection along one axis of the icon: one step when it moves.
    void centerSelection(bool horizontally);
    // Moves the selection in the stacking order (ArrangeCommand's modes 1 to 4).
    void arrangeSelection(int mode);
    // Recolours the whole icon: one step.
    void colorizeIcon(int mode, double first, double second);
    // Asks for a colour adjustment's two numbers (the runner starts from `remembered`), then
    // recolours the icon with them.
    void colorizeAfterDialog(std::optional<ColorAdjustArguments> (*run)(wxWindow*, ColorAdjustRemembered&),
                             ColorAdjustRemembered& remembered);
    // The selection's SVG text onto the clipboard; with `cut` the elements then go, one step.
    void copySelectionToClipboard(bool minified, bool cut);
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
    SelectionFactsCache m_selectionFacts;
    int m_keyModifiers = 0;  // of the key being handled (OnCharHook)
    BadgeOverlayRun m_lastBadgeRun;
    DocumentSession m_session;
    UpdateChecker m_updateChecker{*this};

    // The tests' one way inside.
    friend struct MainWindowProbe;
};

// The screen's pixels per inch, read by the main window; whether they differ from the last run.
extern int gScreenPPI;
extern bool gScreenPPIChanged;
// The per-user folders the main window sets up, each ending in "/": the icons folder in the
// user's documents, and the user data folders.
extern wxString gsDocumentDir;
extern wxString gsAppDataDir;
extern wxString gsAppRoamingDataDir;
