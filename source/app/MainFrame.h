#pragma once
// The one main window: the docked workspace (the style bar above, the tool bar at the left,
// the canvas in the middle, the element list "Layers" at the right) with the status bar, the
// undo history, the 100 ms timer and the start-up action. As the editor host it is the
// workspace's host (WorkspaceHost, which answers for the canvas, the list and the style bar)
// and adds what only the window has: the title, the status bar and the message boxes.
// Registered as the editor host for its whole life.
#include "AutoSaveChoices.h"
#include "BadgeOverlayPlan.h"
#include "CommandEnabling.h"
#include "DialogsRemembered.h"
#include "MainWindowChoices.h"
#include "RecoveryFile.h"
#include "SvgFileChooser.h"
#include "UndoManager.h"
#include "WorkspaceHost.h"

#include <wx/accel.h>
#include <wx/aui/aui.h>
#include <wx/filehistory.h>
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

// The docking manager; a subclass of the toolkit's with nothing of its own ("My" marks a thin
// subclass of a toolkit class).
class wxMyAuiManager : public wxAuiManager {
public:
    using wxAuiManager::wxAuiManager;
};

// The status bar: three fields painted in the interface's text colour.
class MyStatusBar : public wxStatusBar {
public:
    MyStatusBar(wxWindow* parent, wxWindowID id);

private:
    void OnPaint(wxPaintEvent& event);
};

// The menu command that runs the tasks after start-up (queued once by the start-up).
constexpr int kPreliminaryTasksCommand = 6092;
constexpr int kNewCommand = 6010;
constexpr int kOpenCommand = 6011;
// The main window's timer.
constexpr int kMainTimerId = 10;

class MainFrame : public wxFrame, public WorkspaceHost {
public:
    // Builds the whole window (hidden; the start-up shows it) and queues the start-up action.
    explicit MainFrame(const wxString& title);
    ~MainFrame() override;

    // Key presses reaching the window go to the canvas or the element list, whichever was
    // last clicked or focused; everything else takes the frame's usual way.
    bool ProcessEvent(wxEvent& event) override;

    // ---- Documents ----
    // Loads the file into the workspace: sanitised, asked about when it is larger than an icon
    // should be, then shown with the history cleared. False (the user having been told why)
    // when it was declined or could not be opened.
    bool DoFileOpen(const wxString& path);
    // Whether the open document may be discarded: true without unsaved changes, after No, or
    // after it was saved; false after Cancel, a cancelled save dialog or a failed save. The
    // question says whether the document alone closes or the program quits.
    bool AskToSave(DocumentEnd end = DocumentEnd::closing);
    // The files dropped on the canvas (MainFrameRecentFiles.cpp): with no document the first is
    // opened, otherwise every one that passes the import door is inserted, one step each.
    void openOrInsertDroppedFiles(const std::vector<wxString>& paths);
    // The recent-file list, most recent first (empty before the menu bar exists).
    std::vector<wxString> recentFiles() const;

    // ---- The workspace, for the application layer ----
    SvgCanvas* getSvgCanvas() const { return m_svgCanvas; }
    ControlBar* getControlBar() const { return m_controlBar; }
    ElementListPanel* getElementListPanel() const { return m_elementListPanel; }
    wxAuiToolBar* getToolBar() const { return m_toolBar; }
    wxMyAuiManager& auiManager() { return m_auiManager; }
    UndoManager& undoManager() { return m_undoManager; }
    // Whether the layout saved at the last exit was applied at this start.
    bool savedLayoutApplied() const { return m_savedLayoutApplied; }

    // ---- The recovery file (MainFrameAutoSave.cpp) ----
    // This run's recovery file, and the one a crashed run left that is being offered or
    // restored (empty when there is none).
    const wxString& autoSaveFilePath() const { return m_autoSaveFile.path(); }
    const wxString& orphanBackupFile() const { return m_orphanBackupFile; }
    // The clock the autosave interval is measured on; the interval starts again.
    void setAutoSaveClock(SteadyClockMs clock) { m_autoSaveCadence.setClock(std::move(clock)); }
    // Sees every path that reaches the recent-file list (tests watch it).
    static std::function<void(const wxString&)> recentFileWitness;

    // ---- EditorHost: what only this window answers (the rest is WorkspaceHost's) ----
    // The document layer's warnings and errors, in a message box over this window.
    void showMessage(const wxString& message, const wxString& caption, long style) override;
    void UpdateTitle() override;
    void updateStatusBar() override;

    // What the last badge overlay cutout or shadow kept track of (MainFrameBadge.cpp).
    const BadgeOverlayRun& lastBadgeRun() const { return m_lastBadgeRun; }

    // While one lives, the messages the document layer hands this window (showMessage) are
    // held instead of shown, so that a chain of commands can stop at the first step that
    // reported; when it goes, the first message it held is shown, once (to an enclosing
    // capture, when there is one).
    class MessageCapture {
    public:
        explicit MessageCapture(MainFrame& frame);
        ~MessageCapture();
        MessageCapture(const MessageCapture&) = delete;
        MessageCapture& operator=(const MessageCapture&) = delete;

        bool reported() const { return !m_held.empty(); }
        void hold(const wxString& message, const wxString& caption, long style);

    private:
        struct Held {
            wxString message;
            wxString caption;
            long style;
        };
        MainFrame& m_frame;
        MessageCapture* m_outer;
        std::vector<Held> m_held;
    };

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
    void queueStartupAction();

    // The menu bar and the accelerator table, as isMenuShortcut answers them.
    void collectMenuShortcuts(const std::vector<wxAcceleratorEntry>& accelerators);

    // Handlers.
    void OnNew(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // The other File commands and View > New Window (MainFrameFile.cpp).
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnFileClose(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnOpenNewWindow(wxCommandEvent& event);
    void OnViewNewWindow(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnCharHook(wxKeyEvent& event);
    // The tool, zoom and view commands (MainFrameCommands.cpp) and the one update-UI handler
    // of every command; the menus and the tool bar send their ids through the static table.
    void OnToolChoose(wxCommandEvent& event);
    void OnToolZoomIn(wxCommandEvent& event);
    void OnToolZoomOut(wxCommandEvent& event);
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
    bool isDocumentOpen() const;
    // The Element menu (MainFrameElement.cpp) and the Icon menu's size and colour commands
    // (MainFrameIcon.cpp). Each tests its item's rule again: keys and posted commands reach it
    // without the menu's check.
    void OnElementMove(wxCommandEvent& event);
    void OnElementScale(wxCommandEvent& event);
    void OnElementRotate(wxCommandEvent& event);
    void OnElementReflect(wxCommandEvent& event);
    void OnElementMatrix(wxCommandEvent& event);
    void OnElementCenterHorizontally(wxCommandEvent& event);
    void OnElementCenterVertically(wxCommandEvent& event);
    void OnElementBringToTop(wxCommandEvent& event);
    void OnElementBringUp(wxCommandEvent& event);
    void OnElementSendDown(wxCommandEvent& event);
    void OnElementSendToBottom(wxCommandEvent& event);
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
    // Whether the command's item is enabled now (items without a rule are).
    bool isCommandEnabled(int id);
    // Centres the selection along one axis of the icon: one step when it moves.
    void centerSelection(bool horizontally);
    // Moves the selection in the stacking order (ArrangeCommand's modes 1 to 4).
    void arrangeSelection(int id, int mode);
    // Recolours the whole icon: one step.
    void colorizeIcon(int id, int mode, double first, double second);
    // Asks for a colour adjustment's two numbers (the runner starts from `remembered`), then
    // recolours the icon with them.
    void colorizeAfterDialog(int id, std::optional<ColorAdjustArguments> (*run)(wxWindow*, ColorAdjustRemembered&),
                             ColorAdjustRemembered& remembered);
    // After a transformation of the selection: the style bar and, where the boxes changed, the
    // rows follow.
    void afterSelectionTransformed(bool rebuildRows);
    // The selection's SVG text onto the clipboard; with `cut` the elements then go, one step.
    void copySelectionToClipboard(bool minified, bool cut);
    // After an undo or redo: layout, canvas, status bar and element list from the document.
    void showDocumentAfterHistoryStep();
    void OnUpdateCommandUI(wxUpdateUIEvent& event);
    void OnCommandWithoutHandler(wxCommandEvent& event);
    void stepZoom(int by);
    void pressToolButton(int id);
    // What the update-UI rules read, for the command `id`.
    CommandState commandState(int id);
    void OnElementSelected(wxCommandEvent& event);
    void OnStyleBarChange(wxCommandEvent& event);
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
    // From the timer: the download page the user agreed to, once the save question is past.
    void postWaitingUpdatePage();
    // A close that goes ahead while the update check waits: the window hides, and goes only
    // once the check's handler has returned. True when the close was deferred so.
    bool deferCloseDuringUpdateCheck();
    // The tasks after start-up (MainFramePreliminaryTasks.cpp).
    void OnDoPreliminaryTasks(wxCommandEvent& event);
    void InstallSampleIcons();

    // The file dialog of Open and Open in a New Window; the folder chosen becomes the open folder.
    std::optional<SvgFileChoice> chooseFileToOpen();
    // After a successful save: the title loses its "*" and the canvas confirms.
    void documentSaved();
    // Another instance of the program, with `file` as its launch file (none when empty).
    void startNewInstance(const wxString& file);
    // Where the recent-file list and the autosave join the file commands: a path opened or
    // saved, a path that could not be opened, and a document just opened.
    void rememberRecentFile(const wxString& path);
    void forgetRecentFile(const wxString& path);
    void autoSaveNow();
    // The recent-file list, the Ctrl+R pop-up and File > Place Files (MainFrameRecentFiles.cpp).
    void setUpRecentFiles();
    void saveRecentFiles();
    void OnMRUFile(wxCommandEvent& event);
    void OnFileShowRecents(wxCommandEvent& event);
    void OnFilePlace(wxCommandEvent& event);
    // Opens `path` in place of the current document, which is not discarded first: a declined
    // large icon keeps it; any other failure leaves the workspace empty.
    bool openReplacingDocument(const wxString& path);
    // The file's content (as the import door gave it) as one new group of the open document
    // named after the file, one undo step.
    void insertSvgFile(const wxString& path, const SanitizedSvg& svg);
    // The autosave: this run's file, the left-behind one, the timer's step, the offer at
    // start and the end of an Open that restores (MainFrameAutoSave.cpp).
    void setUpAutoSave();
    void autoSaveTick();
    void OnRestoreAutosave(wxCommandEvent& event);
    bool isOrphanBackup(const wxString& path) const;
    void completeRecovery();

    // After the document was discarded: the history, the selection, the element list and the
    // canvas start empty, and the title, the style bar and the status bar follow.
    void emptyWorkspace();
    // Empties the selection and the element list, which hold handles into a tree that is
    // about to go or has gone; done before anything modal can repaint them.
    void forgetDocumentHandles();

    wxMyAuiManager m_auiManager;
    wxAuiToolBar* m_toolBar = nullptr;               // child window
    ControlBar* m_controlBar = nullptr;              // child window
    SvgCanvas* m_svgCanvas = nullptr;                // child window
    ElementListPanel* m_elementListPanel = nullptr;  // child window
    UndoManager m_undoManager;
    wxTimer* m_timer = nullptr;  // owned
    bool m_inTimer = false;
    bool m_updateCheckRunning = false;
    bool m_closeAfterUpdateCheck = false;
    bool m_savedLayoutApplied = false;
    SelectionFactsCache m_selectionFacts;
    std::unique_ptr<wxFileHistory> m_fileHistory;
    MessageCapture* m_messageCapture = nullptr;  // the innermost live capture
    int m_keyModifiers = 0;                      // of the key being handled (OnCharHook)
    BadgeOverlayRun m_lastBadgeRun;
    RecoveryFile m_autoSaveFile;
    wxString m_orphanBackupFile;
    AutoSaveCadence m_autoSaveCadence;
    // A restored file stays until this run has written its own copy of the work.
    bool m_orphanAwaitsOwnCopy = false;
    // A failing autosave is told once, until a write succeeds again.
    bool m_autoSaveFailureShown = false;

    wxDECLARE_EVENT_TABLE();
};

// The one main window; set by its constructor and never cleared.
extern MainFrame* mainFrame;

// The file named on the command line, or empty.
extern wxString gsFileToOpenAtLaunch;
// When not empty, Open takes it instead of asking for a file, and empties it.
extern wxString gFilenameToLoadAuto;
// Whether New asks for the document's parameters first (false only for the new document of
// the start-up).
extern bool bAskNewParameters;
// The program New Window and Open in a New Window start; empty means this program itself.
extern wxString gsNewInstanceProgram;
// The number in the name of the next new document ("Icon 1", "Icon 2" ...).
extern int newNameIndex;

// The screen's pixels per inch, read by the main window; whether they differ from the last run.
extern int gScreenPPI;
extern bool gScreenPPIChanged;
// The per-user folders the main window sets up, each ending in "/": the icons folder in the
// user's documents, and the user data folders.
extern wxString gsDocumentDir;
extern wxString gsAppDataDir;
extern wxString gsAppRoamingDataDir;
