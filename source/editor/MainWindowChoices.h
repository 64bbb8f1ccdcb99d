#pragma once
// What the main window decides without looking at itself: the one action it starts with, its
// title, and the question it asks before a modified document is discarded.
#include <wx/string.h>

#include <optional>

// The menu commands the main window can start with (command ids of the main window).
enum class StartupCommand : int {
    recoverWork = 6022,  // offer the recovery file another run left behind
    newDocument = 6010,  // a new document of the default size, asking nothing
    open = 6011,         // the file named on the command line, without a file dialog
};

// The one start-up action: a left-behind recovery file first, then the launch file, then a
// new document when the options ask for one at start-up; nothing otherwise (the canvas shows
// its welcome screen and a later New asks for the document's parameters).
std::optional<StartupCommand> startupCommandOf(bool hasOrphanBackup, bool hasLaunchFile, bool newDocumentAtStartup);

// The window title: the full application name, " - " and the document's file name (the name
// alone when the document has none), with "*" right after it while there are unsaved changes.
wxString documentWindowTitle(const wxString& fullAppName, const wxString& fileName, bool modified);

// The question before unsaved changes are lost, naming the document when it has a name.
wxString unsavedChangesQuestion(const wxString& fileName);
