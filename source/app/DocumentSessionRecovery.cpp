// The session's recovery file: written on the timer while the document has unsaved
// changes and removed when it has none, after every Open and at a normal end; a file a crashed
// run left behind is offered at the start and, when the user wants it, opened and given back
// under the document's old path or a fresh name.
#include "DocumentSession.h"

#include "EditorHost.h"
#include "Globals.h"
#include "MainCommandIds.h"
#include "QbMessageBox.h"
#include "RecentFiles.h"
#include "SvgDocument.h"
#include "UserFolders.h"
#include "UtilsFiles.h"
#include "UtilsProcess.h"
#include "UtilsSvgFiles.h"

#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/utils.h>

void DocumentSession::setUpAutoSave()
{
    const long pid = long(wxGetProcessId());
    const wxString data = qbUserDataFolder() + "/";
    // A run killed while writing its recovery file leaves the write's temporary, which
    // nothing else would ever remove.
    removeAbandonedRecoveryTemporaries(data, IsProcessRunning);
    // Looked for before this run writes anything: a file under this run's own id is then one
    // a crashed run with the same id left, and this run's file takes another name.
    m_orphanBackupFile = findOrphanRecoveryFile(data, pid, IsProcessRunning);
    m_autoSaveFile = RecoveryFile(data, pid);
    m_autoSaveCadence.setClock(steadyClockMs);
}

void DocumentSession::autoSaveTick()
{
    if (m_autoSaveCadence.due(gAutoSaveIntervalSec))
        autoSaveNow();
}

void DocumentSession::autoSaveNow()
{
    const qbSvgDocument* document = m_host.getDocument();
    if (document == nullptr)
        return;
    const Result<> followed = m_autoSaveFile.follow(*document);
    if (!followed) {
        // Said once, not at every interval; the next interval tries again.
        if (!m_autoSaveFailureShown)
            m_host.showInfoMessage(wxString::Format(_("Autosave failed: %s"), followed.reason()));
        m_autoSaveFailureShown = true;
        return;
    }
    m_autoSaveFailureShown = false;
    if (m_orphanAwaitsOwnCopy && m_autoSaveFile.written()) {
        wxRemoveFile(m_orphanBackupFile);
        m_orphanBackupFile.clear();
        m_orphanAwaitsOwnCopy = false;
    }
}

bool DocumentSession::isOrphanBackup(const wxString& path) const
{
    return isSameExistingFile(path, m_orphanBackupFile);
}

void DocumentSession::offerRecovery()
{
    if (m_orphanBackupFile.empty())
        return;
    const int answer = qbMessageBox(recoveryOfferMessage(gsFullAppName), kQuestionStyle, kRecoveryOfferCaption,
                                    kRecoveryOfferCaption, nullptr);
    if (answer == wxYES) {
        m_launchFile = m_orphanBackupFile;
        m_fileToOpenNext = m_orphanBackupFile;
        m_window.GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, kCmdOpen));
        return;
    }
    wxRemoveFile(m_orphanBackupFile);
    m_orphanBackupFile.clear();
    // The start the window would have made without the left-behind file.
    queueStartupAction();
}

void DocumentSession::completeRecovery()
{
    qbSvgDocument* document = m_host.getDocument();
    if (document == nullptr || !document->isLoaded())
        return;
    // A file left by an older run may name its original by a path relative to that run's folder.
    const wxString header = absoluteFilePath(decodeRecoveryHeader(ReadSvgFirstComment(m_orphanBackupFile)), wxGetCwd());
    const RecoveredIdentity identity = recoveredIdentity(header, QbFileExists, m_newNameIndex);
    document->setFileIdentity(identity.path, identity.name);
    document->addChanges(1);
    m_host.UpdateTitle();
    // The left-behind file goes only once this run's own copy stands; until then a crash
    // loses nothing.
    m_orphanAwaitsOwnCopy = true;
    autoSaveNow();
}
