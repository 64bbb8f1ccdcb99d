#include "TypedNumber.h"

#include "Utils.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <string>

namespace {

// The text with its decimal separator written as a point, the only one the number reader
// knows. A locale whose separator is another single character (neither point nor comma) has
// it read like the comma.
std::string withDecimalPoint(const wxString& text)
{
    std::string utf8 = text.utf8_string();
    const char* separator = std::localeconv()->decimal_point;
    if (separator != nullptr && separator[0] != '\0' && separator[1] == '\0' && separator[0] != '.')
        std::replace(utf8.begin(), utf8.end(), separator[0], ',');
    // A comma beside a point, or two commas, is a grouping of thousands, which no field reads:
    // the comma stays and the text is no number.
    if (utf8.find('.') == std::string::npos && std::count(utf8.begin(), utf8.end(), ',') == 1)
        std::replace(utf8.begin(), utf8.end(), ',', '.');
    return utf8;
}

}  // namespace

std::optional<double> readTypedNumber(const wxString& text)
{
    double read = 0.0;
    if (!readWholeNumber(withDecimalPoint(text), read) || !std::isfinite(read))
        return std::nullopt;
    // -0 + 0 is +0: a field never shows or writes a negative zero.
    return read + 0.0;
}

TypedNumber checkTypedNumber(const wxString& text, const NumberFieldLimits& limits, double shownValue, double& value)
{
    const std::optional<double> read = readTypedNumber(text);
    if (!read)
        return TypedNumber::notANumber;
    // A field of whole units holds the whole number it shows (rounded as its display rounds),
    // never a fraction it hides.
    const auto held = [&](double number) { return limits.digits == 0 ? std::nearbyint(number) + 0.0 : number; };
    value = held(*read);
    // The field's own display of its value stands for that value: confirming a field left as
    // it is changes nothing, even where the display rounded the value (0.333 shown as 0.33) or
    // put it just outside the range.
    if (std::isfinite(shownValue) && shownValue >= limits.min && shownValue <= limits.max &&
        readTypedNumber(wxString::Format("%.*f", int(std::min(limits.digits, 20u)), shownValue)) == *read) {
        value = limits.digits == 0 ? std::clamp(held(shownValue), limits.min, limits.max) : shownValue;
        return TypedNumber::valid;
    }
    if (value >= limits.min && value <= limits.max)
        return TypedNumber::valid;
    return TypedNumber::outOfRange;
}

double typedNumberOrShown(const wxString& text, const NumberFieldLimits& limits, double shownValue)
{
    double value = 0.0;
    switch (checkTypedNumber(text, limits, shownValue, value)) {
    case TypedNumber::valid: return value;
    case TypedNumber::outOfRange: return std::clamp(value, limits.min, limits.max);
    case TypedNumber::notANumber: break;
    }
    return shownValue;
}
