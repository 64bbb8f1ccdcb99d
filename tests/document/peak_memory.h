// The largest resident size the process has reached so far. A reader that believed a length
// field and allocated (and filled) what it promised shows as a jump in it.
#pragma once

#include <sys/resource.h>

// In kilobytes.
inline long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
