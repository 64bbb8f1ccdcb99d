#pragma once
// Files and folders on disk. Paths are toolkit strings with the slash as separator; a folder
// may be given with or without a separator at its end. Failures are a false result.
// The qb and Qb prefixes are the vendor's (Quorbel's) mark on the program's own helpers.
#include <wx/string.h>

// False for the empty text (the file system is not asked); otherwise whether the path names
// an existing regular file (or a link to one).
bool QbFileExists(const wxString& path);
// False for the empty text; otherwise whether the path names an existing folder.
bool QbFolderExists(const wxString& path);

// True when the folder exists or was created with every missing parent (permissions 0777
// before the process's file-creation mask). False for the empty path, and when anything on
// the way is not a folder; then nothing is created.
bool QbEnsureFolderExists(const wxString& path);

// Copies the tree of folder `from` into folder `to` (created when missing). Files replace
// existing ones only with `overwrite`; symbolic links are copied as links, never followed;
// other kinds of entries (devices, pipes, sockets) are refused. False when `from` is no
// folder, `to` lies inside `from`, or any entry could not be copied; the copy stops there.
bool qbCopyFolder(const wxString& from, const wxString& to, bool overwrite);

// Deletes the folder and everything in it; links inside are removed as links, never followed.
// Refused (false, nothing removed) for paths of three characters or fewer, the root folder,
// and a path that is not a folder or is a link to one. A file that cannot be removed is
// logged as an error and the removal goes on; the result is whether the folder itself went.
bool qbRemoveFolder(const wxString& path);
