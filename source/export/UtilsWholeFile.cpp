/*
 * Opens a SafeFileWriter, hands it one buffer and commits; the two functions differ in how they
 * word a failure.
 */
#include "UtilsWholeFile.h"

#include "Globals.h"
#include "SafeFileWriter.h"

#include <wx/intl.h>

Result<> WriteWholeFile(const wxString& path, const void* data, size_t size)
{
    SafeFileWriter file;
    if (const Result<> opened = file.open(path); !opened)
        return opened;
    // Nothing is read back from write, so after opening only commit tells whether the file was
    // written.
    file.write(data, size);
    return file.commit();
}

Result<> WriteUtf8TextFile(const wxString& path, const wxString& text)
{
    SafeFileWriter file;
    if (const Result<> opened = file.open(path); !opened)
        return fail(gsFullAppName + _(" failed to open file for writing:\n") + path + "\n\n" + opened.reason());
    // Must outlive the write, which reads through data(); length() counts UTF-8 bytes, so "é"
    // counts as 2.
    const wxScopedCharBuffer bytes = text.utf8_str();
    file.write(bytes.data(), bytes.length());
    if (const Result<> written = file.commit(); !written)
        return fail(gsFullAppName + _(" failed to write file:\n") + path + "\n\n" + written.reason());
    return {};
}
