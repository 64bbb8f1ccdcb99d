#pragma once
// A modal window that shows a log text for reading and copying.
#include <wx/string.h>

class wxWindow;

// The title of the window, for finding it among the open windows.
extern const char* const kLogWindowTitle;

// Shows `text` read-only in a modal window titled "Application Logs" with one OK button and
// returns when the user closes it.
void ShowLogs(const wxString& text, wxWindow* parent);
