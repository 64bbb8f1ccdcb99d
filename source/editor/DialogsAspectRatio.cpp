/*
 * Computes the partner of a changed width or height; aspectRatioOf supplies a ratio that
 * pairedAspectValue accepts in keepRatio mode.
 */
#include "DialogsAspectRatio.h"

#include <algorithm>
#include <cmath>

std::optional<double> pairedAspectValue(AspectPairMode mode, double changed, double ratio, double otherMin,
                                        double otherMax)
{
    // The negated comparison also refuses NaN bounds, and std::clamp needs ordered ones.
    if (!std::isfinite(changed) || !(otherMin <= otherMax))
        return std::nullopt;
    double value = changed;
    if (mode == AspectPairMode::keepRatio) {
        if (!std::isfinite(ratio) || ratio <= 0.0)
            return std::nullopt;
        value = std::round(changed * ratio);
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return std::clamp(value, otherMin, otherMax);
}

std::optional<double> aspectRatioOf(double other, double changed)
{
    if (!std::isfinite(other) || !std::isfinite(changed) || other <= 0.0 || changed <= 0.0)
        return std::nullopt;
    const double ratio = other / changed;
    // Dividing two finite positive numbers can still overflow to infinity or underflow to zero.
    if (!std::isfinite(ratio) || ratio <= 0.0)
        return std::nullopt;
    return ratio;
}
