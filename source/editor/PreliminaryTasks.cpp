/*
 * Picks the single task that follows start-up and turns sample packages into icon folders.
 * installSamplePackages lists the packages, then takes them one by one through folder creation,
 * unpacking and deletion. A failure is recorded and the loop goes on with the next package.
 */
#include "PreliminaryTasks.h"

#include "UtilsFiles.h"
#include "UtilsPackage.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

const char* const kWhatsNewMarkerName = "whatsnewupdate.html";

StartTask startTaskOf(bool whatsNewMarker, bool automaticCheckOn, bool checkDue)
{
    if (whatsNewMarker)
        return StartTask::whatsNew;
    if (automaticCheckOn && checkDue)
        return StartTask::updateCheck;
    return StartTask::none;
}

wxString samplePackageFolderName(const wxString& packageFileName)
{
    // Only the last extension goes, so "a-b.c.qbp" gives "Quorbel a b.c".
    wxString name = wxFileName(packageFileName).GetName();
    name.Replace("-", " ");
    return "Quorbel " + name;
}

std::vector<SamplePackageFailure> installSamplePackages(const wxString& dataFolder, const wxString& iconsFolder)
{
    std::vector<SamplePackageFailure> failures;
    wxDir folder;
    // A missing or unreadable folder counts as nothing to install, not as a failure.
    if (!wxDirExists(dataFolder) || !folder.Open(dataFolder))
        return failures;
    // The names are gathered before any work, since deleting packages during the enumeration could
    // disturb it.
    std::vector<wxString> names;
    wxString name;
    for (bool more = folder.GetFirst(&name, "*.qbp", wxDIR_FILES); more; more = folder.GetNext(&name))
        names.push_back(name);
    for (const wxString& file : names) {
        const wxString package = dataFolder + file;
        const wxString target = iconsFolder + samplePackageFolderName(file);
        if (!QbEnsureFolderExists(target)) {
            failures.push_back({package, wxString::Format(_("The folder %s could not be made."), target)});
            continue;
        }
        if (!qbUnpack(package, target)) {
            failures.push_back({package, wxString::Format(_("The package could not be unpacked into %s."), target)});
            continue;
        }
        // Deletion comes last, so a package that failed earlier is kept. One that cannot be
        // deleted is reported although its icons are in place.
        if (!wxRemoveFile(package))
            failures.push_back({package, _("The package was unpacked but could not be deleted.")});
    }
    return failures;
}
