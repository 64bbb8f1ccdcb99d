#pragma once
// The main window's open document as a file: New, Open, Save, Save As, Close, the question
// before unsaved changes are lost, the recent-file list with the Ctrl+R pop-up, File > Place
// Files and files dropped on the canvas, the two commands that start another instance of the
// program, the start-up action, and the recovery file (written on the timer, offered after a
// crash, restored by an Open). The File menu's commands are bound to it.
#include "AutoSaveChoices.h"
#include "MainWindowChoices.h"
#include "RecoveryFile.h"
#include "SvgFileChooser.h"

#include <wx/filehistory.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ActionHandlers;
class ControlBar;
class EditorHost;
class ElementListPanel;
class SvgCanvas;
class SanitizedSvg;
class UndoManager;
class wxFrame;

class DocumentSession {
public:
    // `window`: the main window, which the session's boxes and pop-ups stand over and its
    // queued commands go to; `host` answers for the window's workspace and `history` is its
    // undo history. `launchFile`: the file the program was started with (absolute), or empty.
    DocumentSession(wxFrame& window, EditorHost& host, UndoManager& history, const wxString& launchFile);
    // This run's recovery file goes with the window: the work ended normally.
    ~DocumentSession();
    DocumentSession(const DocumentSession&) = delete;
    DocumentSession& operator=(const DocumentSession&) = delete;

    // ---- Construction steps of the window ----
    // The workspace's parts, once they stand: the File commands reach them from then on.
    void attachWorkspace(SvgCanvas& canvas, ElementListPanel& list, ControlBar& styleBar);
    // The recent-file list in the File menu's sub-menu, read from the configuration.
    void setUpRecentFiles();
    // This run's recovery file, and the one a crashed run left behind (offered first).
    void setUpAutoSave();
    // The start-up action: the recovery offer, the launch file, a new document or nothing.
    void queueStartupAction();

    // ---- The File commands ----
    // Binds the File menu's commands, View > New Window and the recovery offer to the
    // functions below.
    void bind(ActionHandlers& handlers);
    // New: the document's parameters are asked for, except for the new document of the start-up.
    void newDocument();
    // Open: the start-up's or the recovery's file when one is waiting, else one the user picks.
    void open();
    void save();
    void saveAs();
    void closeDocument();
    void openInNewWindow();
    void newWindow();
    // File > Open Recent Files, the item with this command id.
    void openRecent(int id);
    // The Ctrl+R pop-up of the recent files, centred on the canvas.
    void showRecentFiles();
    void placeFiles();
    // The question whether to restore the file a crashed run left behind.
    void offerRecovery();

    // Loads the file into the workspace: sanitised, asked about when it is larger than an icon
    // should be, then shown with the history cleared. False (the user having been told why)
    // when it was declined or could not be opened.
    bool openFile(const wxString& path);
    // Whether the open document may be discarded: true without unsaved changes, after No, or
    // after it was saved; false after Cancel, a cancelled save dialog or a failed save. The
    // question says whether the document alone closes or the program quits.
    bool askToSave(DocumentEnd end);
    // The files dropped on the canvas: with no document the first is opened, otherwise every
    // one that passes the import door is inserted, one step each.
    void openOrInsertDroppedFiles(const std::vector<wxString>& paths);

    // The window closes: the recent-file list goes into the configuration.
    void saveRecentFiles();
    // From the window's timer: the recovery file follows the document when the interval is up.
    void autoSaveTick();

private:
    SvgCanvas& canvas() const;
    // Whether the canvas holds a document.
    bool isDocumentOpen() const;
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
    // Opens `path` in place of the current document, which is not discarded first: a declined
    // large icon keeps it; any other failure leaves the workspace empty.
    bool openReplacingDocument(const wxString& path);
    // The file's content (as the import door gave it) as one new group of the open document
    // named after the file, one undo step.
    void insertSvgFile(const wxString& path, const SanitizedSvg& svg);
    bool isOrphanBackup(const wxString& path) const;
    // The end of an Open that restored the left-behind file: the document takes back its old
    // path or a fresh name, with unsaved changes.
    void completeRecovery();
    // After the document was discarded: the history, the selection, the element list and the
    // canvas start empty, and the title, the style bar and the status bar follow.
    void emptyWorkspace();
    // Empties the selection and the element list, which hold handles into a tree that is
    // about to go or has gone; done before anything modal can repaint them.
    void forgetDocumentHandles();

    wxFrame& m_window;
    EditorHost& m_host;
    UndoManager& m_history;
    // The workspace's parts (child windows of m_window), from attachWorkspace on.
    SvgCanvas* m_canvas = nullptr;
    ElementListPanel* m_list = nullptr;
    ControlBar* m_styleBar = nullptr;
    // The file named on the command line, or empty; accepting the recovery offer replaces it.
    wxString m_launchFile;
    // When not empty, Open takes it instead of asking for a file, and empties it.
    wxString m_fileToOpenNext;
    // Whether New asks for the document's parameters first (false only for the new document
    // of the start-up).
    bool m_askNewParameters = false;
    // The number in the name of the next new document ("Icon 1", "Icon 2" ...).
    int m_newNameIndex = 1;
    // The program New Window and Open in a New Window start; empty means this program itself.
    wxString m_newInstanceProgram;
    std::unique_ptr<wxFileHistory> m_fileHistory;
    // Sees every path that reaches the recent-file list (tests watch it).
    std::function<void(const wxString&)> m_recentFileWitness;
    RecoveryFile m_autoSaveFile;
    // The file a crashed run left, being offered or restored; empty when there is none.
    wxString m_orphanBackupFile;
    AutoSaveCadence m_autoSaveCadence;
    // A restored file stays until this run has written its own copy of the work.
    bool m_orphanAwaitsOwnCopy = false;
    // A failing autosave is told once, until a write succeeds again.
    bool m_autoSaveFailureShown = false;

    friend struct MainWindowProbe;
};
