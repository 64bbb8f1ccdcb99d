/*
 * Turns a value and its range into a ratio, from which the tone and the filled width are derived
 * separately.
 */
#include "UtilsProgressFill.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kWarnRatio = 0.7;
constexpr double kFullRatio = 1.0;

}  // namespace

double progressRatio(int value, int range)
{
    return double(value) / double(std::max(range, 1));
}

ProgressFillTone progressFillTone(double ratio)
{
    if (ratio >= kFullRatio)
        return ProgressFillTone::Err;
    if (ratio >= kWarnRatio)
        return ProgressFillTone::Warn;
    return ProgressFillTone::Fill;
}

int progressFillWidth(double ratio, int width)
{
    // Written as a negation so that a NaN ratio also gives 0.
    if (width <= 0 || !(ratio > 0.0))
        return 0;
    const double filled = std::trunc(ratio * width + 0.5);
    // Compared as doubles, so only a product below the width is converted to int.
    return filled >= width ? width : int(filled);
}
