/*
 * Workers draw task indexes from one shared atomic counter until it passes the last, so a slow
 * task delays no fixed share of the others. Each finished task raises a mutex-guarded count and
 * wakes the calling thread, which turns that count into progress calls and finally joins the
 * workers.
 */
#include "ExportTasks.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

unsigned ExportThreadCount(unsigned requested)
{
    if (requested > 0)
        return requested;
    return std::max(1u, std::thread::hardware_concurrency());
}

void RunExportTasks(size_t count, const std::function<void(size_t index)>& task, unsigned threads,
                    const ExportTaskProgress& progress)
{
    if (count == 0)
        return;
    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    size_t done = 0;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++) {
            task(index);
            {
                const std::lock_guard<std::mutex> lock(mutex);
                ++done;
            }
            finished.notify_one();
        }
    };
    std::vector<std::thread> workers;
    const size_t wanted = std::min<size_t>(ExportThreadCount(threads), count);
    try {
        for (size_t i = 0; i < wanted; ++i)
            workers.emplace_back(work);
    } catch (const std::system_error&) {
        // No thread to be had: the ones started (or this one) take the rest.
    }
    // Without a worker every task runs here first, so the count is already full when the wait
    // below begins and progress comes afterwards in one burst.
    if (workers.empty())
        work();
    size_t reported = 0;
    for (;;) {
        std::unique_lock<std::mutex> lock(mutex);
        finished.wait(lock, [&] { return done > reported; });
        const size_t now = done;
        lock.unlock();
        // Several tasks may finish between two wake-ups: with 2 reported and 5 done, this calls
        // progress for 3, 4 and 5. The loop leaves the counter one too high, hence the reset after
        // it.
        for (++reported; reported <= now; ++reported)
            if (progress)
                progress(reported, count);
        reported = now;
        if (now == count)
            break;
    }
    for (std::thread& worker : workers)
        worker.join();
}
