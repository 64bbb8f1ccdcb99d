// The main window's document file commands: New (with its dialog, except at start-up), Open
// (the launch file, or one the user picks), Save, Save As, Close, Exit, the question before
// unsaved changes are lost, closing the window, and the two commands that start another
// instance of the program.
#include "MainFrame.h"

#include "ControlBar.h"
#include "DocumentOpening.h"
#include "DialogsNewDocument.h"
#include "DialogsRemembered.h"
#include "DocumentSaving.h"
#include "ElementListPanel.h"
#include "Globals.h"
#include "MainWindowChoices.h"
#include "QbMessageBox.h"
#include "RecentFiles.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgCanvasMapping.h"
#include "SvgDocument.h"
#include "SvgFileChooser.h"
#include "SvgSanitizer.h"
#include "UtilsSettings.h"
#include "WebRequestGlobals.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <vector>

wxString gsNewInstanceProgram;

void MainFrame::OnNew(wxCommandEvent&)
{
    // The name's number is used up even when the dialog is cancelled.
    NewIconChoice choice = proposeNewIcon(gNewIconRemembered, newNameIndex);
    // Only the new document of the start-up asks nothing.
    if (bAskNewParameters) {
        const std::optional<NewIconChoice> chosen =
            runNewDocumentDialog(m_svgCanvas, choice, gNewIconRemembered, [this] { return AskToSave(); });
        if (!chosen)
            return;
        choice = *chosen;
    }
    bAskNewParameters = true;
    m_undoManager.clear();
    forgetDocumentHandles();
    qbSvgDocument& document = m_svgCanvas->document();
    if (!document.New(choice.name, choice.width, choice.height)) {
        emptyWorkspace();
        qbMessageBox(_("Failed to create a new document."), wxOK | wxICON_ERROR, wxEmptyString);
        return;
    }
    document.setChangeCounter(0);
    m_svgCanvas->clearSelection();
    m_elementListPanel->UpdateElements(*document.getLunaDocument());
    UpdateTitle();
    m_svgCanvas->setMargin(loadedDocumentMargin(float(choice.width)));
    m_svgCanvas->updateVirtualSize();
    canvasFitAndCentre();
    updateStatusBar();
    m_controlBar->UpdateControls();
    updateSvgCodeInDialog();
}

void MainFrame::OnOpen(wxCommandEvent&)
{
    wxString path;
    if (!gFilenameToLoadAuto.empty()) {
        path = gFilenameToLoadAuto;
        gFilenameToLoadAuto.clear();
        gLastOpenDir = wxPathOnly(path);
    } else {
        const std::optional<SvgFileChoice> choice = chooseFileToOpen();
        if (!choice)
            return;
        path = choice->path;
    }
    // The recovery file's folder is no place to keep for the file dialogs.
    const bool recovering = isOrphanBackup(path);
    if (!recovering)
        saveFolderLocations();
    if (!AskToSave())
        return;
    if (m_svgCanvas->isDocumentLoaded()) {
        forgetDocumentHandles();
        m_svgCanvas->document().unLoad();
        m_svgCanvas->Refresh();
    }
    if (!DoFileOpen(path)) {
        emptyWorkspace();
        return;
    }
    bAskNewParameters = true;
    autoSaveNow();
    if (recovering)
        completeRecovery();
}

bool MainFrame::DoFileOpen(const wxString& givenPath)
{
    // The document, its recovery file and the recent list all hold the one absolute spelling.
    const wxString path = absoluteFilePath(givenPath, wxGetCwd());
    const auto confirmLargeSize = [this](wxSize) {
        if (gFileDimensionsMessageNotAgain)
            return true;
        const int answer = qbAskQuestion(
            _("The Trellisform editor was optimized for icons with smaller dimensions.\nDo you still want to open it?"),
            kQuestionStyle | qbMB_DONT_SHOW_AGAIN, _("Opening a Large SVG Image"), wxEmptyString, m_svgCanvas,
            &gFileDimensionsMessageNotAgain);
        return answer == wxYES;
    };
    // Only the left-behind recovery file being restored is read as the program wrote it; any
    // other file, whatever its name or folder, passes the sanitiser. It never joins the list.
    const bool recovering = isOrphanBackup(path);
    const OpenOutcome outcome = openSvgText(recovering ? LoadRecoveryFileSVG(path) : LoadAndSanitizeSVG(path), path,
                                            m_undoManager, confirmLargeSize);
    if (outcome.opened() && !recovering)
        rememberRecentFile(path);
    if (outcome.result != OpenOutcome::Result::rejected)
        return outcome.opened();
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

bool MainFrame::AskToSave(DocumentEnd end)
{
    qbSvgDocument* document = getDocument();
    if (document == nullptr || !document->isLoaded() || !document->isModified())
        return true;
    const int answer = qbAskQuestion(unsavedChangesQuestion(document->getFileName(), end), kQuestionStyle | wxCANCEL,
                                     _("Unsaved Changes"), _("Unsaved Changes"), this);
    if (answer == wxCANCEL)
        return false;
    if (answer != wxYES)
        return true;
    bool cancelled = false;
    const bool saved = saveDocument(*document, [this, &cancelled](const wxString& name) {
        const wxString path = chooseSvgSavePath(m_svgCanvas, name);
        cancelled = path.empty();
        return path;
    });
    if (saved)
        return true;
    if (!cancelled)
        qbMessageBox(_("Save operation failed. Operation canceled."), wxOK | wxICON_ERROR, wxEmptyString);
    return false;
}

void MainFrame::OnClose(wxCloseEvent& event)
{
    // Exit closes by force, which cannot be vetoed: the window stays because the event is not
    // passed on to the toolkit, which would destroy it.
    if (!AskToSave(DocumentEnd::quitting)) {
        if (event.CanVeto())
            event.Veto();
        return;
    }
    // A web request waiting inside a handler ends at once when the window goes.
    gbApplicationClosing = true;
    if (deferCloseDuringUpdateCheck())
        return;
    saveRecentFiles();
    event.Skip();
}

void MainFrame::OnSave(wxCommandEvent&)
{
    qbSvgDocument* document = getDocument();
    if (document == nullptr || !document->isLoaded() || !document->isModified())
        return;
    if (saveDocument(*document, [this](const wxString& name) { return chooseSvgSavePath(m_svgCanvas, name); }))
        documentSaved();
}

void MainFrame::OnSaveAs(wxCommandEvent&)
{
    qbSvgDocument* document = getDocument();
    if (document == nullptr || !document->isLoaded())
        return;
    const std::optional<SvgFileChoice> choice =
        chooseSvgFile(m_svgCanvas, _("Save SVG file As..."), gLastSaveAsDir, document->getFileName(), SvgFileUse::save);
    if (!choice)
        return;
    gLastSaveAsDir = choice->folder;
    saveFolderLocations();
    // A failed write was reported by the document, which kept its path and its changes.
    if (document->SaveAs(choice->path))
        documentSaved();
}

void MainFrame::documentSaved()
{
    rememberRecentFile(getDocument()->getFilePath());
    UpdateTitle();
    showInfoMessage(_("Save Successful"));
}

void MainFrame::OnFileClose(wxCommandEvent&)
{
    qbSvgDocument* document = getDocument();
    if (document == nullptr || !document->isLoaded() || !AskToSave())
        return;
    forgetDocumentHandles();
    document->unLoad();
    emptyWorkspace();
}

void MainFrame::OnExit(wxCommandEvent&)
{
    Close(true);
}

void MainFrame::OnOpenNewWindow(wxCommandEvent&)
{
    const std::optional<SvgFileChoice> choice = chooseFileToOpen();
    if (!choice)
        return;
    saveFolderLocations();
    startNewInstance(choice->path);
}

void MainFrame::OnViewNewWindow(wxCommandEvent&)
{
    startNewInstance(wxEmptyString);
}

std::optional<SvgFileChoice> MainFrame::chooseFileToOpen()
{
    std::optional<SvgFileChoice> choice =
        chooseSvgFile(m_svgCanvas, _("Open SVG file"), gLastOpenDir, wxEmptyString, SvgFileUse::open);
    if (choice)
        gLastOpenDir = choice->folder;
    return choice;
}

void MainFrame::startNewInstance(const wxString& file)
{
    const wxString program =
        gsNewInstanceProgram.empty() ? wxStandardPaths::Get().GetExecutablePath() : gsNewInstanceProgram;
    // Each word goes to the new process as it is: no shell splits a name at its blanks or quotes.
    std::vector<wxString> words = {program};
    if (!file.empty())
        words.push_back(file);
    std::vector<const wchar_t*> arguments;
    for (const wxString& word : words)
        arguments.push_back(word.wc_str());
    arguments.push_back(nullptr);
    if (wxExecute(arguments.data(), wxEXEC_ASYNC) == 0)
        wxLogError("Failed to launch new instance: %s", program);
}

void MainFrame::forgetDocumentHandles()
{
    clearSelectedElements();
    m_elementListPanel->ClearElements();
}

void MainFrame::emptyWorkspace()
{
    m_undoManager.clear();
    forgetDocumentHandles();
    m_svgCanvas->Freeze();
    m_svgCanvas->clearSelection();
    m_svgCanvas->updateVirtualSize();
    m_svgCanvas->Refresh();
    m_svgCanvas->Thaw();
    m_controlBar->UpdateControls();
    updateSvgCodeInDialog();
    UpdateTitle();
    updateStatusBar();
}
