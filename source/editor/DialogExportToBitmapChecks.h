#pragma once
// What the multiple-bitmap export dialog checks when the user confirms: the folder typed into
// its field, taken as the absolute folder the files will go to, and the base name, which must
// name files inside that folder and nowhere else.
#include "Result.h"

#include <wx/string.h>

// The folder as an absolute path without trailing white space: "~" alone or before "/" stands
// for `home`, a relative path is taken against `base` (the folder chosen in the tree), and "."
// and ".." steps are resolved. An empty text is refused.
Result<wxString> resolveExportFolder(const wxString& typed, const wxString& base, const wxString& home);

// Every file of the export is named from the base name (trailing white space removed) with a
// size suffix and extension added. Refused: a name holding "/" (it would put files into
// another folder), "." and "..", and a name too long for the file system once the longest
// suffix is added. An empty name and leading blanks are allowed.
Result<> checkExportBaseName(const wxString& name);
