/*
 * Probes a process id with signal 0, which runs kill's existence and permission checks but
 * delivers nothing.
 */
#include "UtilsProcess.h"

#include <cerrno>
#include <limits>
#include <signal.h>
#include <sys/types.h>

bool IsProcessRunning(long pid)
{
    if (pid < 1 || pid > static_cast<long>(std::numeric_limits<pid_t>::max()))
        return false;
    if (::kill(static_cast<pid_t>(pid), 0) == 0)
        return true;
    return errno == EPERM;
}

bool Is64BitWindows()
{
    return false;
}
