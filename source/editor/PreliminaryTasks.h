#pragma once
// What runs once after start-up, apart from any window: the choice between the What's New
// window and the automatic update check, and the sample-icon packages left in the user data
// folder, unpacked into the icons folder.
#include <wx/string.h>

#include <vector>

// The What's New marker's file name in the user data folder.
extern const char* const kWhatsNewMarkerName;

enum class StartTask {
    none,
    whatsNew,     // an update was just installed: What's New, and no check this time
    updateCheck,  // the automatic check is on and due
};
StartTask startTaskOf(bool whatsNewMarker, bool automaticCheckOn, bool checkDue);

// The folder a package unpacks into, inside the icons folder: "Quorbel " and the package's
// file name without its extension, every "-" a blank ("Sample-Set-One.qbp" gives
// "Quorbel Sample Set One").
wxString samplePackageFolderName(const wxString& packageFileName);

struct SamplePackageFailure {
    wxString package;  // the package's path; it stays for the next start
    wxString reason;
};

// Unpacks every "*.qbp" file of `dataFolder` (files only, hidden ones left alone, in listing
// order) into its folder in `iconsFolder` (both ending in "/"), made with its missing parents
// when needed, and deletes each package that unpacked completely. What failed, in order.
std::vector<SamplePackageFailure> installSamplePackages(const wxString& dataFolder, const wxString& iconsFolder);
