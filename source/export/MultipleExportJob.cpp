/*
 * Runs the export on its own thread and hands progress and the final report to the window's thread
 * through members guarded by one mutex. Every progress step and the end wake waitFor. If no thread
 * can be started, the constructor does all the work and the job has ended when it returns.
 */
#include "MultipleExportJob.h"

#include <system_error>
#include <utility>

MultipleExportJob::MultipleExportJob(const qbSvgDocument& document, const wxString& folder, const wxString& baseName,
                                     unsigned threads)
    : m_run(document, folder, baseName, threads)
{
    try {
        m_thread = std::thread([this] { work(); });
    } catch (const std::system_error&) {
        // No thread to be had: the files are made here.
        work();
    }
}

MultipleExportJob::~MultipleExportJob()
{
    if (m_thread.joinable())
        m_thread.join();
}

void MultipleExportJob::work()
{
    MultipleExportReport report = m_run.write([this](size_t done, size_t total) {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = done;
            m_total = total;
        }
        m_changed.notify_all();
    });
    {
        // Report and end flag change under one lock, so whoever sees the end also finds the full
        // report.
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_report = std::move(report);
        m_ended = true;
    }
    m_changed.notify_all();
}

bool MultipleExportJob::waitFor(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Comparing with the last progress returned means a step made between two calls is not missed:
    // the next call returns at once.
    m_changed.wait_for(lock, timeout, [this] { return m_ended || m_done != m_seen; });
    m_seen = m_done;
    return m_ended;
}

size_t MultipleExportJob::done() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_done;
}

size_t MultipleExportJob::total() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_total;
}

// Returns a copy and joins only once, so it can be called again.
MultipleExportReport MultipleExportJob::finish()
{
    if (m_thread.joinable())
        m_thread.join();
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_report;
}
