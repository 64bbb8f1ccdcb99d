#pragma once
// Reading a file whole without letting what stands at its path hang or exhaust the program:
// only regular files are read (a FIFO or device would block the open or the read forever), the
// open itself never blocks, and the size is bounded.
//
// A failure names the file and says why, once for every reader: missing or unreadable (or a
// path that does not convert to a file name), not a regular file (a folder, FIFO, device or
// socket), larger than the limit, or a failed read.
#include "Result.h"

#include <wx/string.h>

#include <cstddef>
#include <string>

// The bytes of the whole regular file at `path` (possibly none, for an empty file), at most
// `maxBytes`.
Result<std::string> readRegularFile(const wxString& path, std::size_t maxBytes);

// The first `maxBytes` of the regular file at `path` (all of it when it is shorter); a larger
// file is not an error here.
Result<std::string> readRegularFileHead(const wxString& path, std::size_t maxBytes);
