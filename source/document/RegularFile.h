#pragma once
// Reading a file whole without letting what stands at its path hang or exhaust the program:
// only regular files are read (a FIFO or device would block the open or the read forever), the
// open itself never blocks, and the size is bounded.
#include <wx/string.h>

#include <cstddef>
#include <string>

enum class RegularFileRead {
    Read,            // the bytes were read (possibly none, for an empty file)
    CannotOpen,      // missing, unreadable, or a path that does not convert to a file name
    NotRegularFile,  // a folder, FIFO, device or socket
    TooLarge,        // larger than the limit given
    ReadFailed,      // the read itself failed
};

// The whole regular file at `path` into `bytes` (emptied on any failure), at most `maxBytes`.
RegularFileRead readRegularFile(const wxString& path, std::size_t maxBytes, std::string& bytes);

// The first `maxBytes` of the regular file at `path` (all of it when it is shorter); a larger
// file is not an error here.
RegularFileRead readRegularFileHead(const wxString& path, std::size_t maxBytes, std::string& bytes);
