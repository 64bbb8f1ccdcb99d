#pragma once
// Whole open files: read into memory, or copied into another open file.
// The qb and Qb prefixes are the vendor's (Quorbel's) mark on the program's own helpers.
#include <wx/file.h>

// Reads the whole file (from its start) into a buffer from the C library's allocator, which
// the caller frees with free(). An empty file gives true, a null buffer and size 0. False,
// with a null buffer and size 0, when the length cannot be read, exceeds the int range, the
// buffer cannot be had, or fewer bytes than the length could be read.
bool qbLoadFile(wxFile& file, char*& data, int& size);

// Copies what follows the source's position into the destination in blocks of 4096 bytes;
// `copied` (may be null) counts the bytes written. False when the source's length cannot be
// read or exceeds what the count can hold, a read fails, or a write is short; true at the
// source's end.
bool qbCopyFile(wxFile& source, wxFile& destination, unsigned int* copied);
