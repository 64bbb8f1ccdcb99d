/*
 * Packs colours into numbers and back, and holds option values to their limits. Red sits in the
 * lowest byte, so (10, 20, 30) is stored as 10 + 5120 + 1966080 = 1971210, and the shifts and
 * masks take it apart again. No function here keeps state.
 */
#include "ConfigValues.h"

#include <cmath>

namespace {
constexpr long kRgbLimit = 0xFFFFFFL;
constexpr long kRgbaLimit = 0xFFFFFFFFL;
}  // namespace

long ColorToRgbValue(const wxColour& colour)
{
    // An invalid colour is stored as 0, the same number as black, so it reads back as black.
    if (!colour.IsOk())
        return 0;
    return long(colour.Red()) + 256L * colour.Green() + 65536L * colour.Blue();
}

wxColour RgbValueToColor(long value)
{
    if (value < 0 || value > kRgbLimit)
        return wxColour();
    return wxColour(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

long ColorToRgbaValue(const wxColour& colour)
{
    if (!colour.IsOk())
        return 0;
    return ColorToRgbValue(colour) + 16777216L * colour.Alpha();
}

wxColour RgbaValueToColor(long value)
{
    if (value < 0 || value > kRgbaLimit)
        return wxColour();
    return wxColour(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, (value >> 24) & 0xFF);
}

long HoldToRange(long value, ConfigRange range)
{
    if (value < range.min)
        return range.min;
    if (value > range.max)
        return range.max;
    return value;
}

long ChoiceOrDefault(long value, ConfigRange choices, long fallback)
{
    return value >= choices.min && value <= choices.max ? value : fallback;
}

double HoldToRange(double value, double min, double max, double fallback)
{
    // Tested first because NaN compares false with both limits and would be returned as it is; an
    // infinity also gives the fallback, not the nearer end.
    if (!std::isfinite(value))
        return fallback;
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

InterfaceColorMode ChooseInterfaceColorMode(InterfaceColorMode requested, bool systemIsDark)
{
    if (requested == InterfaceColorMode::system)
        return systemIsDark ? InterfaceColorMode::dark : InterfaceColorMode::light;
    return requested;
}
