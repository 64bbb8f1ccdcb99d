#pragma once
// Independent pieces of an export run side by side on a few threads. Each task writes only its
// own results, so what a run makes does not depend on the number of threads or on the order in
// which the tasks finish.
#include <cstddef>
#include <functional>

// Called on the thread that started the run, after each finished task: tasks finished so far
// and all there are.
using ExportTaskProgress = std::function<void(size_t done, size_t total)>;

// The threads a run uses when it is given 0: one per processor, at least one.
unsigned ExportThreadCount(unsigned requested);

// Runs task(0) … task(count - 1), each once, on up to `threads` threads (0: one per processor),
// and returns when all have finished. The calling thread only waits and reports `progress`
// (which may be empty). A task must not throw.
void RunExportTasks(size_t count, const std::function<void(size_t index)>& task, unsigned threads,
                    const ExportTaskProgress& progress);
