// The document commands of the session: New (with its dialog, except at start-up), Open (the
// launch file, or one the user picks), Save, Save As, Close, the question before unsaved
// changes are lost, the start-up action, and the two commands that start another instance of
// the program.
#include "DocumentSession.h"

#include "ActionHandlers.h"

#include "ControlBar.h"
#include "DialogsNewDocument.h"
#include "DialogsRemembered.h"
#include "DocumentOpening.h"
#include "DocumentSaving.h"
#include "EditorHost.h"
#include "ElementListPanel.h"
#include "Globals.h"
#include "MainCommandIds.h"
#include "NewWindowPlacement.h"
#include "QbMessageBox.h"
#include "RecentFiles.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgCanvasMapping.h"
#include "SvgDocument.h"
#include "SvgSanitizer.h"
#include "UndoManager.h"
#include "UtilsSettings.h"
#include "UtilsWorkArea.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

// The window, host and history are held by reference and must outlive the session. The workspace's
// parts come later through attachWorkspace, so the File commands must not run between the two.
DocumentSession::DocumentSession(wxFrame& window, EditorHost& host, UndoManager& history, const wxString& launchFile)
    : m_window(window), m_host(host), m_history(history), m_launchFile(launchFile)
{}

DocumentSession::~DocumentSession()
{
    m_autoSaveFile.remove();
}

void DocumentSession::attachWorkspace(SvgCanvas& canvas, ElementListPanel& list, ControlBar& styleBar)
{
    m_canvas = &canvas;
    m_list = &list;
    m_styleBar = &styleBar;
}

SvgCanvas& DocumentSession::canvas() const
{
    // No null check here: callers must come after attachWorkspace, or test the pointer themselves
    // as isDocumentOpen and showRecentFiles do.
    return *m_canvas;
}

bool DocumentSession::isDocumentOpen() const
{
    return m_canvas != nullptr && m_canvas->isDocumentLoaded();
}

void DocumentSession::queueStartupAction()
{
    const std::optional<MainCommandId> command =
        startupCommandOf(!m_orphanBackupFile.empty(), !m_launchFile.empty(), gNewDocumentAtStartup);
    // An empty optional also differs from kCmdNew, so a start with no action leaves the flag true
    // and the user's first New asks. Only a queued start-up New turns it off.
    m_askNewParameters = command != kCmdNew;
    if (!command)
        return;
    if (*command == kCmdOpen)
        m_fileToOpenNext = m_launchFile;
    // Queued, not called, so the command runs from the event loop after the current code has
    // returned, through the handlers set in bind. QueueEvent takes ownership of the event.
    m_window.GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, int(*command)));
}

void DocumentSession::newDocument()
{
    // The name's number is used up even when the dialog is cancelled.
    NewIconChoice choice = proposeNewIcon(gNewIconRemembered, m_newNameIndex);
    // Only the new document of the start-up asks nothing.
    if (m_askNewParameters) {
        // A start-up New skips this block, and with it askToSave. Otherwise the dialog receives
        // askToSave as a callback, and an empty result leaves the current document, history and
        // selection as they were.
        const std::optional<NewIconChoice> chosen = runNewDocumentDialog(
            &canvas(), choice, gNewIconRemembered, [this] { return askToSave(DocumentEnd::closing); });
        if (!chosen)
            return;
        choice = *chosen;
    }
    // Set before the document is made, so that even when the start-up's New fails, the next one
    // asks.
    m_askNewParameters = true;
    // Undo steps and element handles refer to the tree that New is about to replace, so both are
    // dropped before it.
    m_history.clear();
    forgetDocumentHandles();
    qbSvgDocument& document = canvas().document();
    if (!document.New(choice.name, choice.width, choice.height)) {
        emptyWorkspace();
        qbMessageBox(_("Failed to create a new document."), wxOK | wxICON_ERROR, _("New Document"));
        return;
    }
    // Starts the document without unsaved changes, so askToSave lets it go without a question
    // until something is edited.
    document.setChangeCounter(0);
    canvas().clearSelection();
    m_list->UpdateElements(*document.getLunaDocument());
    m_host.UpdateTitle();
    canvas().setMargin(loadedDocumentMargin(float(choice.width)));
    canvas().updateVirtualSize();
    m_host.canvasFitAndCentre();
    m_host.updateStatusBar();
    m_styleBar->UpdateControls();
    m_host.updateSvgCodeInDialog();
}

void DocumentSession::open()
{
    wxString path;
    // The waiting path is good for one Open. It is emptied before any question, so if the user
    // then cancels, the next Open shows the file dialog.
    if (!m_fileToOpenNext.empty()) {
        path = m_fileToOpenNext;
        m_fileToOpenNext.clear();
        gLastOpenDir = wxPathOnly(path);
    } else {
        const std::optional<SvgFileChoice> choice = chooseFileToOpen();
        if (!choice)
            return;
        path = choice->path;
    }
    // The recovery file's folder is no place to keep for the file dialogs.
    const bool recovering = isOrphanBackup(path);
    // Saved before the question about unsaved changes: the folder is kept even if the user cancels
    // there.
    if (!recovering)
        saveFolderLocations();
    if (!askToSave(DocumentEnd::closing))
        return;
    // The old document goes before the new file is read. A large icon declined in openFile
    // therefore ends in an empty workspace here, while openReplacingDocument keeps the old
    // document in that case.
    if (canvas().isDocumentLoaded()) {
        forgetDocumentHandles();
        canvas().document().unLoad();
        canvas().Refresh();
    }
    if (!openFile(path)) {
        emptyWorkspace();
        return;
    }
    m_askNewParameters = true;
    // Brings the recovery file in line with the document just opened. It must come before
    // completeRecovery, which marks the document changed and autosaves again; only that second
    // call may delete the left-behind file, once this run's own copy is written.
    autoSaveNow();
    if (recovering)
        completeRecovery();
}

bool DocumentSession::openFile(const wxString& givenPath)
{
    // The document, its recovery file and the recent list all hold the one absolute spelling.
    const wxString path = absoluteFilePath(givenPath, wxGetCwd());
    // The size is not looked at: openSvgText decides when to ask. Once the user has ticked the
    // box's "don't show again", the answer is yes without a question.
    const auto confirmLargeSize = [this](wxSize) {
        if (gFileDimensionsMessageNotAgain)
            return true;
        const int answer = qbMessageBox(
            _("The Trellisform editor was optimized for icons with smaller dimensions.\nDo you still want to open it?"),
            kQuestionStyle | qbMB_DONT_SHOW_AGAIN, _("Opening a Large SVG Image"), wxEmptyString, &canvas(),
            &gFileDimensionsMessageNotAgain);
        return answer == wxYES;
    };
    // Only the left-behind recovery file being restored is read as the program wrote it; any
    // other file, whatever its name or folder, passes the sanitiser. It never joins the list.
    const bool recovering = isOrphanBackup(path);
    const OpenOutcome outcome = openSvgText(recovering ? LoadRecoveryFileSVG(path) : LoadAndSanitizeSVG(path), path,
                                            m_history, confirmLargeSize);
    if (outcome.opened() && !recovering)
        rememberRecentFile(path);
    // Three ways out: opened gives true, a declined large icon gives false without a message, and
    // only a rejected file goes on to the error box.
    if (outcome.result != OpenOutcome::Result::rejected)
        return outcome.opened();
    // The path is appended after formatting, so a percent sign in a file name, as in "50%d.svg",
    // is not taken for a format code.
    wxString message = wxString::Format(_("%s was unable to open the file for editing.\nThis may be due to a format "
                                          "error or unsupported SVG code.\nWe recommend sending us the file for "
                                          "review:\n"),
                                        gsFullAppName) +
                       path;
    if (!outcome.reason.empty())
        message += "\n\n" + outcome.reason;
    qbMessageBox(message, wxOK | wxICON_ERROR, _("Error Opening File"));
    if (!recovering)
        forgetRecentFile(path);
    return false;
}

bool DocumentSession::askToSave(DocumentEnd end)
{
    qbSvgDocument* document = m_host.getDocument();
    if (document == nullptr || !document->isLoaded() || !document->isModified())
        return true;
    const int answer = qbMessageBox(unsavedChangesQuestion(document->getFileName(), end), kQuestionStyle | wxCANCEL,
                                    _("Unsaved Changes"), _("Unsaved Changes"), &m_window);
    if (answer == wxCANCEL)
        return false;
    // Whatever is neither Cancel nor Yes counts as No. Nothing is discarded here; the caller does
    // that on true.
    if (answer != wxYES)
        return true;
    // saveDocument returns false both for a cancelled file dialog and for a failed write. The
    // callback notes an empty path, so that only a failed write brings up the error box.
    bool cancelled = false;
    const bool saved = saveDocument(*document, [this, &cancelled](const wxString& name) {
        const wxString path = chooseSvgSavePath(&canvas(), name);
        cancelled = path.empty();
        return path;
    });
    if (saved)
        return true;
    if (!cancelled)
        qbMessageBox(_("Save operation failed. Operation canceled."), wxOK | wxICON_ERROR, _("Saving Error"));
    return false;
}

void DocumentSession::save()
{
    qbSvgDocument* document = m_host.getDocument();
    if (document == nullptr || !document->isLoaded() || !document->isModified())
        return;
    if (saveDocument(*document, [this](const wxString& name) { return chooseSvgSavePath(&canvas(), name); }))
        documentSaved();
}

void DocumentSession::saveAs()
{
    qbSvgDocument* document = m_host.getDocument();
    // Unlike save, this does not require unsaved changes: an unmodified document can still be
    // written under another name.
    if (document == nullptr || !document->isLoaded())
        return;
    const std::optional<SvgFileChoice> choice =
        chooseSvgFile(&canvas(), _("Save SVG file As..."), gLastSaveAsDir, document->getFileName(), SvgFileUse::save);
    if (!choice)
        return;
    gLastSaveAsDir = choice->folder;
    saveFolderLocations();
    // A failed write was reported by the document, which kept its path and its changes.
    if (document->SaveAs(choice->path))
        documentSaved();
}

void DocumentSession::documentSaved()
{
    // Read after the write, because a successful Save As has by then given the document its new
    // path.
    rememberRecentFile(m_host.getDocument()->getFilePath());
    m_host.UpdateTitle();
    m_host.showInfoMessage(_("Save Successful"));
}

void DocumentSession::closeDocument()
{
    qbSvgDocument* document = m_host.getDocument();
    // The question comes last in the condition, so it is put only when a document is loaded.
    if (document == nullptr || !document->isLoaded() || !askToSave(DocumentEnd::closing))
        return;
    forgetDocumentHandles();
    document->unLoad();
    emptyWorkspace();
}

void DocumentSession::openInNewWindow()
{
    // The current document stays open in this window, so there is no question about unsaved
    // changes.
    const std::optional<SvgFileChoice> choice = chooseFileToOpen();
    if (!choice)
        return;
    saveFolderLocations();
    startNewInstance(choice->path);
}

void DocumentSession::newWindow()
{
    startNewInstance(wxEmptyString);
}

std::optional<SvgFileChoice> DocumentSession::chooseFileToOpen()
{
    std::optional<SvgFileChoice> choice =
        chooseSvgFile(&canvas(), _("Open SVG file"), gLastOpenDir, wxEmptyString, SvgFileUse::open);
    // Changes the folder in memory only; the callers decide when saveFolderLocations writes it. A
    // cancelled dialog leaves it alone.
    if (choice)
        gLastOpenDir = choice->folder;
    return choice;
}

void DocumentSession::startNewInstance(const wxString& file)
{
    const wxString program =
        m_newInstanceProgram.empty() ? wxStandardPaths::Get().GetExecutablePath() : m_newInstanceProgram;
    // Each word goes to the new process as it is: no shell splits a name at its blanks or quotes.
    std::vector<wxString> words = {program};
    if (!file.empty())
        words.push_back(file);
    // These pointers lead into the strings of `words`, so that vector must be complete before the
    // loop and stay alive until wxExecute returns. For "/a/my icon.svg" the array is the program,
    // that path as one word, and the closing null.
    std::vector<const wchar_t*> arguments;
    for (const wxString& word : words)
        arguments.push_back(word.wc_str());
    arguments.push_back(nullptr);
    // The new instance learns where this window is, so that its own opens beside it rather than
    // on it, in the environment: its command line holds the file alone.
    wxExecuteEnv environment;
    // The child gets this map as its environment, so it starts as a copy of our own. The opener
    // variable is erased because this instance may have inherited one from its own opener, which
    // would describe the wrong window if none is set below.
    wxGetEnvMap(&environment.env);
    environment.env.erase(kOpenerWindowVariable);
    if (const auto* window = dynamic_cast<const wxTopLevelWindow*>(wxGetTopLevelParent(&canvas()))) {
        const std::optional<ShownWindow> shown = shownWindowOf(*window);
        const OpenerWindow opener{shown ? shown->framed() : window->GetRect(), shown ? shown->frame.top : 0};
        environment.env[kOpenerWindowVariable] = openerWindowText(opener);
    }
    // Asynchronous, so this window does not wait for the new one; zero means that the process
    // could not be started.
    if (wxExecute(arguments.data(), wxEXEC_ASYNC, nullptr, &environment) == 0)
        wxLogError("Failed to launch new instance: %s", program);
}

void DocumentSession::forgetDocumentHandles()
{
    clearSelectedElements();
    m_list->ClearElements();
}

void DocumentSession::emptyWorkspace()
{
    // Also reached when the handles are already empty, as from closeDocument; clearing them again
    // does no harm. The canvas is frozen while its selection and size change, so that it repaints
    // once, in the final state.
    m_history.clear();
    forgetDocumentHandles();
    canvas().Freeze();
    canvas().clearSelection();
    canvas().updateVirtualSize();
    canvas().Refresh();
    canvas().Thaw();
    m_styleBar->UpdateControls();
    m_host.updateSvgCodeInDialog();
    m_host.UpdateTitle();
    m_host.updateStatusBar();
}

void DocumentSession::bind(ActionHandlers& handlers)
{
    // The handlers capture this session, so they must not be called after it is gone. They must be
    // bound before the event loop delivers the command queued by queueStartupAction.
    handlers.on(kCmdNew, [this] { newDocument(); });
    handlers.on(kCmdOpen, [this] { open(); });
    handlers.on(kCmdOpenNewWindow, [this] { openInNewWindow(); });
    handlers.on(kCmdShowRecents, [this] { showRecentFiles(); });
    handlers.on(kCmdSave, [this] { save(); });
    handlers.on(kCmdSaveAs, [this] { saveAs(); });
    handlers.on(kCmdClose, [this] { closeDocument(); });
    handlers.on(kCmdPlaceFiles, [this] { placeFiles(); });
    handlers.on(kCmdRestoreAutosave, [this] { offerRecovery(); });
    handlers.on(kCmdNewWindow, [this] { newWindow(); });
}
