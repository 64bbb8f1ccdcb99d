#pragma once
// Whole text files in any common encoding, and the test for a name that can stand as a file
// name without its extension.
#include <wx/string.h>

#include <cstddef>

// Text files larger than this are refused rather than read (a recovery file holds one icon).
constexpr std::size_t kTextFileMaxBytes = 64u * 1024u * 1024u;

// The whole regular file as text: a UTF-8, UTF-16 or UTF-32 byte-order mark (either byte order)
// selects that encoding and is dropped; without one the bytes are read as UTF-8, or as
// ISO-8859-1 when they are not valid UTF-8. Empty for an empty file (no message). For a file
// that cannot be opened, is no regular file (a FIFO or device is never opened for reading, so
// it cannot block), exceeds kTextFileMaxBytes, fails to read or does not decode, an error naming
// the path goes to the toolkit's log and the result is empty.
wxString LoadTextFileToString(const wxString& path);
// The same reading without any message to the log.
wxString LoadFileContent(const wxString& path);

// True when the name holds none of * ? \ / : " < > | and no full stop; the empty name is valid.
bool isValidRootFileName(const wxString& name);
