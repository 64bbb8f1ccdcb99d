// The main window's document file commands: New at start-up, Open (the launch file, or one
// the user picks), the question before unsaved changes are lost, and closing the window.
#include "MainFrame.h"

#include "ControlBar.h"
#include "DocumentOpening.h"
#include "DocumentSaving.h"
#include "ElementListPanel.h"
#include "Globals.h"
#include "MainWindowChoices.h"
#include "QbMessageBox.h"
#include "Selection.h"
#include "SvgCanvas.h"
#include "SvgCanvasMapping.h"
#include "SvgDocument.h"
#include "SvgSanitizer.h"
#include "UtilsSettings.h"
#include "WebRequestGlobals.h"

#include <wx/filedlg.h>
#include <wx/filename.h>

void MainFrame::OnNew(wxCommandEvent&)
{
    // Only the new document of the start-up asks nothing; the New dialog comes with the File
    // menu.
    if (bAskNewParameters)
        return;
    const int width = gDefaultDocWidth;
    const int height = gDefaultDocHeight;
    const wxString name = wxString::Format("%s %d", _("Icon"), newNameIndex++);
    bAskNewParameters = true;
    m_undoManager.clear();
    forgetDocumentHandles();
    qbSvgDocument& document = m_svgCanvas->document();
    if (!document.New(name, width, height)) {
        emptyWorkspace();
        qbMessageBox(_("Failed to create a new document."), wxOK | wxICON_ERROR, wxEmptyString);
        return;
    }
    document.setChangeCounter(0);
    m_svgCanvas->clearSelection();
    m_elementListPanel->UpdateElements(*document.getLunaDocument());
    UpdateTitle();
    m_svgCanvas->setMargin(loadedDocumentMargin(float(width)));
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
        wxFileDialog dialog(m_svgCanvas, _("Open SVG file"), gLastOpenDir, wxEmptyString, "SVG files (*.svg)|*.svg",
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST);
        if (dialog.ShowModal() != wxID_OK)
            return;
        path = dialog.GetPath();
        gLastOpenDir = dialog.GetDirectory();
    }
    saveFolderLocations();
    if (!AskToSave())
        return;
    if (m_svgCanvas->isDocumentLoaded()) {
        forgetDocumentHandles();
        m_svgCanvas->document().unLoad();
        m_svgCanvas->Refresh();
    }
    if (DoFileOpen(path))
        bAskNewParameters = true;
    else
        emptyWorkspace();
}

bool MainFrame::DoFileOpen(const wxString& path)
{
    const auto confirmLargeSize = [this](wxSize) {
        if (gFileDimensionsMessageNotAgain)
            return true;
        const int answer = qbMessageBox(
            _("The Trellisform editor was optimized for icons with smaller dimensions\nDo you still want to open it?"),
            wxYES_NO | wxICON_WARNING | qbMB_DONT_SHOW_AGAIN, _("Opening a Large SVG Image"), wxEmptyString,
            m_svgCanvas, &gFileDimensionsMessageNotAgain);
        return answer == wxYES;
    };
    const OpenOutcome outcome = openSvgText(LoadAndSanitizeSVG(path), path, m_undoManager, confirmLargeSize);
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
    return false;
}

bool MainFrame::AskToSave()
{
    qbSvgDocument* document = getDocument();
    if (document == nullptr || !document->isLoaded() || !document->isModified())
        return true;
    const int answer = qbMessageBox(unsavedChangesQuestion(document->getFileName()),
                                    wxYES_NO | wxCANCEL | wxICON_WARNING, _("Unsaved Changes"));
    if (answer == wxCANCEL)
        return false;
    if (answer != wxYES)
        return true;
    bool cancelled = false;
    const bool saved = saveDocument(*document, [&cancelled](const wxString& name) {
        const wxString path = chooseSvgSavePath(name);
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
    if (!AskToSave()) {
        if (event.CanVeto())
            event.Veto();
        return;
    }
    // A web request waiting inside a handler ends at once when the window goes.
    gbApplicationClosing = true;
    event.Skip();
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
