/*
 * Reads an open file into one allocated buffer, or streams it block by block into another open
 * file. Loading rewinds first and hands over the buffer only when it is complete, while copying
 * starts at the source's current position and keeps what it has written on failure.
 */
#include "UtilsOpenFiles.h"

#include <climits>
#include <cstdlib>

bool qbLoadFile(wxFile& file, char*& data, int& size)
{
    data = nullptr;
    size = 0;
    const wxFileOffset length = file.Length();
    // The size is returned as an int, so a longer file could not be reported correctly.
    if (length < 0 || length > INT_MAX)
        return false;
    if (length == 0)
        return true;
    if (file.Seek(0) == wxInvalidOffset)
        return false;
    char* buffer = static_cast<char*>(std::malloc(size_t(length)));
    if (!buffer)
        return false;
    wxFileOffset done = 0;
    // A read may deliver less than was asked for, so it is repeated until the length is reached or
    // nothing more comes.
    while (done < length) {
        const ssize_t got = file.Read(buffer + done, size_t(length - done));
        if (got == wxInvalidOffset || got == 0)
            break;
        done += got;
    }
    if (done != length) {
        std::free(buffer);
        return false;
    }
    data = buffer;
    size = int(length);
    return true;
}

bool qbCopyFile(wxFile& source, wxFile& destination, unsigned int* copied)
{
    if (copied)
        *copied = 0;
    const wxFileOffset length = source.Length();
    // A larger source would wrap the count and report a wrong size as a success.
    if (length < 0 || static_cast<unsigned long long>(length) > UINT_MAX)
        return false;
    char block[4096];
    for (;;) {
        const ssize_t got = source.Read(block, sizeof block);
        if (got == wxInvalidOffset)
            return false;
        if (got == 0)
            return true;
        if (destination.Write(block, size_t(got)) != size_t(got))
            return false;
        // Counted after the write succeeded, so a block written short is left out of the count.
        if (copied)
            *copied += unsigned(got);
    }
}
