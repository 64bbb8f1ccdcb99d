// Closing the main window (the question before unsaved changes are lost, the web requests
// ended, a running update check waited for, the recent files kept) and the recent-file items,
// whose ids the document session's list hands out.
#include "MainFrame.h"

#include "HttpFetch.h"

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

void MainFrame::OnMRUFile(wxCommandEvent& event)
{
    m_session.openRecent(event.GetId());
}
