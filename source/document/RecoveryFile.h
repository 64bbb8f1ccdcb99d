#pragma once
// The recovery file: while the open document has unsaved changes, the running program keeps a
// copy of it in the user data folder, so that the work survives a crash. The file holds one
// header line, "<!--" + the document's path (or its name when it has none) + "-->", and then
// the document's SVG text, all in UTF-8. A later start recognises a left-behind file by its
// name alone and offers it back.
//
// A run never deletes or overwrites a recovery file it did not write itself: a file already
// standing under this run's own name (left by a crashed run whose process id this run got
// again) is another run's work, and this run writes under a further name instead.
#include "Result.h"

#include <wx/string.h>

#include <functional>
#include <optional>
#include <vector>

class qbSvgDocument;

// "AutoSave_<pid>.svg"; with a `variant` above 0, "AutoSave_<pid>_<variant>.svg", the name of a
// run that found its plain name taken.
wxString recoveryFileName(long pid, int variant = 0);

// The process id that wrote a file of this name: the name is exactly "AutoSave_", a positive
// decimal id within the long range, optionally "_" and decimal digits, and ".svg". Nothing for
// any other name (AutoSave_abc.svg, AutoSave_0.svg, AutoSave_-5.svg).
std::optional<long> recoveryFileProcessId(const wxString& name);

// The header keeps any path intact inside an XML comment: "%", a carriage return, a line feed,
// a "-" followed by another "-" or ending the text, and white space at either end (which the
// reader trims) are written as "%" and two upper-case hex digits of their UTF-8 bytes. A
// plain path is written as it is.
wxString encodeRecoveryHeader(const wxString& pathOrName);
// The reverse; a "%" not followed by two hex digits stays as it is.
wxString decodeRecoveryHeader(const wxString& header);

// The whole file as UTF-8: the header line, then the SVG text.
std::string recoveryFileBytes(const wxString& pathOrName, const wxString& svg);

// The first recovery file in `folder` (names in sorted order) that a run other than this one
// left behind: its process no longer runs (`isRunning`), or it carries this run's own id while
// this run has not written anything yet (this run's id was in use before). The full path, or
// empty when there is none or the folder cannot be listed.
wxString findOrphanRecoveryFile(const wxString& folder, long ownPid, const std::function<bool(long)>& isRunning);

// Removes from `folder` what a write of a recovery file left when its process ended part-way:
// the writer's temporary for a recovery file name (see SafeFileWriter), and only when the
// process that name carries no longer runs (`isRunning`; this run's own id runs). Recovery
// files themselves and every other name stay. The full paths removed.
std::vector<wxString> removeAbandonedRecoveryTemporaries(const wxString& folder,
                                                         const std::function<bool(long)>& isRunning);

// Whether the two paths name the same existing file (both resolved, links followed).
bool isSameExistingFile(const wxString& a, const wxString& b);

// This run's recovery file.
class RecoveryFile {
public:
    RecoveryFile() = default;
    // Chooses this run's path in `folder`: the plain name for `pid`, or the first variant no
    // file stands under yet.
    RecoveryFile(const wxString& folder, long pid);

    const wxString& path() const { return m_path; }
    // Whether a file of this run stands at the path.
    bool written() const { return m_written; }

    // Brings the file in line with `document`: with unsaved changes it is written whole
    // (replacing the previous one only when every byte reached the disk); without any, a file
    // this run wrote goes. Nothing happens when no document is held. A failed write leaves the
    // previous file and says why.
    Result<> follow(const qbSvgDocument& document);
    // Deletes the file when this run wrote it (a normal end).
    void remove();

private:
    wxString m_path;
    bool m_written = false;
};
