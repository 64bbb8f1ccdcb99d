// Whether the process that wrote a recovery file still runs.
#include <gtest/gtest.h>

#include "UtilsProcess.h"

#include <unistd.h>

namespace {

TEST(IsProcessRunning, OwnProcessRunsAndIdsOutsideTheRangeDoNot)
{
    EXPECT_TRUE(IsProcessRunning(static_cast<long>(::getpid())));
    struct Case {
        const char* name;
        long pid;
    };
    // kill(0) and kill(-1) would address process groups and every process; 4294967295 and
    // 4294967297 would reach -1 and 1 once cut to a 32-bit process id.
    const Case cases[] = {
        {"zero", 0}, {"minus one", -1}, {"negative", -4711}, {"2^32 - 1", 4294967295L}, {"2^32 + 1", 4294967297L},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(IsProcessRunning(c.pid));
    }
}

}  // namespace
