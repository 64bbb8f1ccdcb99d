/*
 * Turns two counts into a truncated percentage: 2 of 3 gives 66.
 */
#include "DownloadPercent.h"

std::optional<int> downloadPercent(long long received, long long expected)
{
    if (expected <= 0)
        return std::nullopt;
    if (received <= 0)
        return 0;
    const long double percent = static_cast<long double>(received) * 100.0L / static_cast<long double>(expected);
    // Capped before the cast, which is undefined beyond int's range.
    return percent > 1000.0L ? 1000 : static_cast<int>(percent);
}
