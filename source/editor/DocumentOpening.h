#pragma once
// Opening SVG text as the editor's document: the one sequence the main window runs for a file
// (and the workspace tests for a fixture). The door's answer for the text (the sanitiser's, or
// the recovery file's) goes to the canvas, and the history, the selection and the element list
// start afresh.
#include "SvgSanitizerDoor.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>

class UndoManager;

struct OpenOutcome {
    enum class Result {
        opened,
        declined,  // the user did not want a large icon; nothing was changed
        rejected,  // the text was refused or could not be loaded; no document is open
    };
    Result result = Result::rejected;
    // Why a rejected text was refused, in words fit for the user (empty when the sanitiser
    // accepted it and the document could still not be loaded).
    wxString reason;

    bool opened() const { return result == Result::opened; }
};

// Icons wider or taller than this (units) are opened only when the user agrees.
constexpr int kLargeIconSize = 512;

// Opens the door's answer `clean` (for the file at `path`, or with an empty path) through the
// editor host:
// 1. when the icon is wider or taller than kLargeIconSize and `confirmLargeSize` is given, it
//    is asked with the size, and anything but true ends here with nothing changed (declined);
// 2. the history is cleared and the canvas loads the clean text (EditorHost::canvasLoadSvg);
//    a refused text leaves no document open (rejected, with the door's reason);
// 3. the selection is emptied, the document centred, the element list rebuilt, and the
//    title, the status bar and the source-code window refreshed.
OpenOutcome openSvgText(const SanitizeResult& clean, const wxString& path, UndoManager& history,
                        const std::function<bool(wxSize)>& confirmLargeSize = {});
