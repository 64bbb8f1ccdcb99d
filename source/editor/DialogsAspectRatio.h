#pragma once
// What the other field of a width and height pair becomes when one of them changes while
// "Keep Aspect Ratio" is ticked.
#include <optional>

enum class AspectPairMode {
    // Pixel sizes: the other field follows the ratio the pair had when the box was last ticked
    // (at opening, the proposed size), rounded to a whole number.
    keepRatio,
    // Percentages of the current size: equal numbers are what keeps the ratio, so the other
    // field takes the same number.
    copyValue,
};

// The other field's new value: `changed` times `ratio` (the other field over the changed one)
// rounded, or `changed` itself in copy mode; held within [otherMin, otherMax]. Nothing when
// the result would not be a finite number (a ratio that is not finite or not positive).
std::optional<double> pairedAspectValue(AspectPairMode mode, double changed, double ratio, double otherMin,
                                        double otherMax);

// The ratio of `other` over `changed`, or nothing when it is not a finite positive number.
std::optional<double> aspectRatioOf(double other, double changed);
