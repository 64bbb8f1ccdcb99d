#pragma once
// Questions about the running system that need no window.

// Whether a process with this id runs: true when signal 0 reaches it or is refused only for
// lack of permission (it runs under another user). Ids below 1 and ids beyond the system's
// process-id range are never running and are not asked about (kill would read them as a
// process group or as "every process", or as another process after truncation).
bool IsProcessRunning(long pid);

// Always false: this is not Windows.
bool Is64BitWindows();
