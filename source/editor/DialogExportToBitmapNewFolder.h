#pragma once
// The folder that "New Folder" of the multiple-bitmap export dialog creates: inside the chosen
// folder, under the first free name of the series NewName, NewName0, NewName1, …
#include "Result.h"

#include <wx/string.h>

#include <functional>

// The path of the new folder inside `parent`, with `stem` as the name (the caller translates
// it) and a counter after it while `exists` says a name is taken. Refused when `parent` is
// empty: tree items that carry no folder path (the sections' root) hold no folders.
Result<wxString> newExportFolderPath(const wxString& parent, const wxString& stem,
                                     const std::function<bool(const wxString&)>& exists);
