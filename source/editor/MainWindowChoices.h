#pragma once
// What the main window decides without looking at itself: the one action it starts with, its
// title, and the question it asks before a modified document is discarded.
#include <wx/defs.h>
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

// The one look of the window's questions (open a large image, recover left-behind work, save
// unsaved changes): the question icon with Yes and No; Cancel is added where the user may also
// step back.
constexpr int kQuestionStyle = wxYES_NO | wxICON_QUESTION;

// What is about to happen to a document with unsaved changes: the document alone closes
// (Close, or New and Open replacing it) or the program quits with it.
enum class DocumentEnd {
    closing,
    quitting
};

// The question before unsaved changes are lost, naming the document when it has a name and
// saying whether the document closes or the program quits.
wxString unsavedChangesQuestion(const wxString& fileName, DocumentEnd end);
