#pragma once
// A multiple-bitmap export whose files are made on a thread of its own: the thread that starts
// it (the window's) renders the document, then stays free to repaint and to show how far the
// run has got, and learns at once when the last file has its name.
#include "ExportMultipleBitmaps.h"

#include <wx/string.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>

class qbSvgDocument;

class MultipleExportJob {
public:
    // Renders the document and reads the choice on the calling thread, then starts the files.
    MultipleExportJob(const qbSvgDocument& document, const wxString& folder, const wxString& baseName,
                      unsigned threads = 0);
    // Waits for the run to end.
    ~MultipleExportJob();
    MultipleExportJob(const MultipleExportJob&) = delete;
    MultipleExportJob& operator=(const MultipleExportJob&) = delete;

    // Waits until the run ends, its progress moves on or `timeout` has passed; true once it ended.
    bool waitFor(std::chrono::milliseconds timeout);
    // The pieces done and all there are, as last heard; 0 of 0 before the first.
    size_t done() const;
    size_t total() const;
    // Waits for the end; what failed.
    MultipleExportReport finish();

private:
    MultipleExportRun m_run;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    size_t m_done = 0;
    size_t m_total = 0;
    size_t m_seen = 0;  // the progress the last waitFor returned on
    bool m_ended = false;
    MultipleExportReport m_report;
    std::thread m_thread;

    void work();
};
