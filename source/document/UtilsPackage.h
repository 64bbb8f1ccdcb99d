#pragma once
// Unpacking a sample-icon package file into a folder (the format: UtilsPackageReader.h; the
// writing: UtilsPackageFolder.h).
// The qb and Qb prefixes are the vendor's (Quorbel's) mark on the program's own helpers.
#include <wx/string.h>

// 1 when the package at `packagePath` was read to its end byte and every file in it was
// written into `destinationFolder` (which must exist); 0 otherwise, also for a package that
// is no regular file or holds a name that would leave the folder. Files written before a
// failure stay; the file being written when it happened does not.
int qbUnpack(const wxString& packagePath, const wxString& destinationFolder);
