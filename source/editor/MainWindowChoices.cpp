/*
 * Turns plain flags and names into the start-up command, the title and the question text; it keeps
 * no state, so results depend only on the arguments and the current translation.
 */
#include "MainWindowChoices.h"

#include <wx/intl.h>

std::optional<MainCommandId> startupCommandOf(bool hasOrphanBackup, bool hasLaunchFile, bool newDocumentAtStartup)
{
    if (hasOrphanBackup)
        return kCmdRestoreAutosave;
    if (hasLaunchFile)
        return kCmdOpen;
    if (newDocumentAtStartup)
        return kCmdNew;
    return std::nullopt;
}

wxString documentWindowTitle(const wxString& fullAppName, const wxString& fileName, bool modified)
{
    wxString title = fullAppName;
    // "App" with the modified file "a.svg" gives "App - a.svg*"; without a file name it gives
    // "App*".
    if (!fileName.empty())
        title += " - " + fileName;
    if (modified)
        title += "*";
    return title;
}

wxString unsavedChangesQuestion(const wxString& fileName, DocumentEnd end)
{
    if (end == DocumentEnd::quitting) {
        if (fileName.empty())
            return _("The document has unsaved changes.\nDo you want to save before quitting?");
        // The name goes in through %s, so a translation has to keep exactly that one placeholder.
        return wxString::Format(_("The document \"%s\" has unsaved changes.\nDo you want to save before quitting?"),
                                fileName);
    }
    if (fileName.empty())
        return _("The document has unsaved changes.\nDo you want to save before closing it?");
    return wxString::Format(_("The document \"%s\" has unsaved changes.\nDo you want to save before closing it?"),
                            fileName);
}
