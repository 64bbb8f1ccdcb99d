#pragma once
// One file written whole or not at all. The bytes go into a temporary file beside the target;
// only when every write, the flush, fsync and the close succeeded does it replace the target.
// A writer destroyed without a successful commit removes its temporary, so a failed or
// abandoned write (a full disk, a broken folder) leaves an older file of that name untouched
// and no half-written file under it. Used by document saving and by every export writer.
//
// Every failure keeps its reason (Result.h), worded for the user and naming the target: a full
// disk, a read-only file and a missing folder each read differently.
#include "Result.h"

#include <wx/file.h>
#include <wx/string.h>

#include <cstddef>
#include <optional>

class SafeFileWriter {
public:
    SafeFileWriter() = default;
    ~SafeFileWriter();
    SafeFileWriter(const SafeFileWriter&) = delete;
    SafeFileWriter& operator=(const SafeFileWriter&) = delete;

    // Makes the temporary file for `path`. A symbolic link is followed, so that it stays a link.
    // Fails when the target exists but is not a regular file or is read-only (no write bit, or
    // not writable by this user), when its folder does not exist, or when the temporary cannot
    // be created.
    Result<> open(const wxString& path);
    bool isOpen() const { return m_file.IsOpened(); }

    // Writes at the current position. A failed write makes this and every later write, seek
    // and the commit fail; status() then says why.
    bool write(const void* data, size_t size);
    // The current position, or -1 when nothing is open.
    wxFileOffset tell() const;
    // Moves to an absolute position within what was written.
    bool seek(wxFileOffset offset);

    // Flushes, syncs and closes the temporary, gives it the target's mode (0666 less the umask
    // for a new file, the old file's mode otherwise) and renames it over the target. Fails,
    // with the temporary removed and the target untouched, when anything failed before (with
    // that first reason) or now.
    Result<> commit();
    // The first half of commit(): flushes, syncs and closes the temporary and gives it the
    // target's mode, so that commit() only renames it. Lets many files be written and synced
    // side by side and then take their names in an order of the caller's. Fails as commit()
    // does, with the temporary removed.
    Result<> finish();
    // Ok while nothing has failed since open(); otherwise the first failure. Not open counts
    // as a failure.
    Result<> status() const;
    // Removes the temporary; the target stays as it was. Nothing happens after a commit.
    void abort();

    // The file name whose write a temporary of this name stood in for: the writer names its
    // temporaries after the target, followed by six letters or digits ("a.svg" -> "a.svgX3k9Qz").
    // Nothing for a shorter name or another ending. Lets a later run recognise what a write
    // killed part-way left behind.
    static std::optional<wxString> targetOfTemporaryName(const wxString& fileName);

    // Makes the names in `folder` durable: the renames of the commits into it.
    static Result<> syncFolder(const wxString& folder);

private:
    wxFile m_file;
    wxString m_tempName;
    wxString m_target;
    wxString m_shownPath;  // the path as the caller gave it, for the reasons
    int m_mode = -1;       // the old file's mode to give the temporary; -1 keeps the mode it was created with
    bool m_failed = false;
    bool m_finished = false;  // closed and ready to be renamed
    wxString m_reason;

    // Records the first failure; later ones only follow from it.
    void failWith(const wxString& reason);
    void failWithError(int error);
};
