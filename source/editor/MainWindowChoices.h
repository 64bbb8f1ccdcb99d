#pragma once
// What the main window decides without looking at itself: the one action it starts with, its
// title, and the question it asks before a modified document is discarded.
#include "MainCommandIds.h"

#include <wx/defs.h>
#include <wx/string.h>

#include <optional>

// The one start-up action: a left-behind recovery file first (kCmdRestoreAutosave, which
// offers it), then the launch file (kCmdOpen, without a file dialog), then a new document of
// the default size asking nothing (kCmdNew) when the options ask for one at start-up; nothing
// otherwise (the canvas shows its welcome screen and a later New asks for the document's
// parameters).
std::optional<MainCommandId> startupCommandOf(bool hasOrphanBackup, bool hasLaunchFile, bool newDocumentAtStartup);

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
