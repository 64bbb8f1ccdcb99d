#pragma once
// Whole files written in one go through a SafeFileWriter: the file holds all of the bytes or
// the older file of that name stays as it was, and the reason of a failure names the path.
#include "Result.h"

#include <wx/string.h>

#include <cstddef>

Result<> WriteWholeFile(const wxString& path, const void* data, size_t size);
// The text as UTF-8, whatever the C library's locale, with nothing added (no byte-order mark,
// no line end). The reason of a failure is the whole message for the user: the application's
// name, whether the file could not be opened or not be written, the path and why.
Result<> WriteUtf8TextFile(const wxString& path, const wxString& text);
