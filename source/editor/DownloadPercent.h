#pragma once
// How far a download has come, for its progress window.
#include <optional>

// received · 100 / expected, as a whole percentage; none while the expected length is unknown
// (0 or negative), since there is nothing to divide by. More than expected gives over 100,
// which the bar shows full.
std::optional<int> downloadPercent(long long received, long long expected);
