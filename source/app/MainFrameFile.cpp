// The main window's File commands and View > New Window, each handed to the document session,
// and closing the window: the question before unsaved changes are lost, the web requests
// ended, a running update check waited for, the recent files kept.
#include "MainFrame.h"

#include "HttpFetch.h"

void MainFrame::OnNew(wxCommandEvent&)
{
    m_session.newDocument();
}

void MainFrame::OnOpen(wxCommandEvent&)
{
    m_session.open();
}

void MainFrame::OnClose(wxCloseEvent& event)
{
    // Exit closes by force, which cannot be vetoed: the window stays because the event is not
    // passed on to the toolkit, which would destroy it.
    if (!m_session.askToSave(DocumentEnd::quitting)) {
        if (event.CanVeto())
            event.Veto();
        return;
    }
    // A web request waiting inside a handler ends at once when the window goes.
    setApplicationClosing(true);
    if (m_updateChecker.deferClose())
        return;
    m_session.saveRecentFiles();
    event.Skip();
}

void MainFrame::OnSave(wxCommandEvent&)
{
    m_session.save();
}

void MainFrame::OnSaveAs(wxCommandEvent&)
{
    m_session.saveAs();
}

void MainFrame::OnFileClose(wxCommandEvent&)
{
    m_session.closeDocument();
}

void MainFrame::OnExit(wxCommandEvent&)
{
    Close(true);
}

void MainFrame::OnOpenNewWindow(wxCommandEvent&)
{
    m_session.openInNewWindow();
}

void MainFrame::OnViewNewWindow(wxCommandEvent&)
{
    m_session.newWindow();
}

void MainFrame::OnMRUFile(wxCommandEvent& event)
{
    m_session.openRecent(event.GetId());
}

void MainFrame::OnFileShowRecents(wxCommandEvent&)
{
    m_session.showRecentFiles();
}

void MainFrame::OnFilePlace(wxCommandEvent&)
{
    m_session.placeFiles();
}

void MainFrame::OnRestoreAutosave(wxCommandEvent&)
{
    m_session.offerRecovery();
}
