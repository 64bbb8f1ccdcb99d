// What runs once after start-up, once the start-up action has put a document in place: the
// sample-icon packages are unpacked, then either the What's New window (an update was just
// installed) or the automatic update check (on, and a day or more since the last one).
#include "MainFrame.h"

#include "Globals.h"
#include "PreliminaryTasks.h"
#include "QbMessageBox.h"
#include "UserFolders.h"
#include "UtilsFiles.h"
#include "UtilsSettings.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/utils.h>

void MainFrame::OnDoPreliminaryTasks()
{
    InstallSampleIcons();
    const wxString marker = qbUserDataFolder() + "/" + kWhatsNewMarkerName;
    const bool markerFound = QbFileExists(marker);
    // A build without an update server never checks on its own.
    switch (startTaskOf(markerFound, m_updateChecker.checksAutomatically(), LastUpdateCheckMoreThan24h())) {
    case StartTask::whatsNew:
        // A marker that cannot be deleted still counts: the window shows again next time.
        wxRemoveFile(marker);
        m_updateChecker.queueWhatsNewAfterUpdate();
        break;
    case StartTask::updateCheck: m_updateChecker.queueAutomaticCheck(); break;
    case StartTask::none: break;
    }
}

void MainFrame::InstallSampleIcons()
{
    std::vector<SamplePackageFailure> failures;
    {
        wxBusyCursor busy;
        failures = installSamplePackages(qbUserDataFolder() + "/", qbIconsFolder());
    }
    if (failures.empty())
        return;
    // The packages stay where they are and are tried again at the next start.
    wxString message = _("Some sample icons could not be installed:");
    for (const SamplePackageFailure& failure : failures)
        message += "\n\n" + failure.package + "\n" + failure.reason;
    qbMessageBox(message, wxOK | wxICON_WARNING, _("Sample Icons"));
}
