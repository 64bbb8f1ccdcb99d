#include "DialogsTypedNumber.h"

#include "Utils.h"

#include <clocale>
#include <cmath>
#include <string>

namespace {

// The text with the C library's decimal separator turned into a point, as the one number
// reader of the program reads only the C form. Null when the locale's separator is not one
// character (no such locale has a digit field to type into).
std::string withDecimalPoint(const wxString& text)
{
    std::string utf8 = text.utf8_string();
    const char* separator = std::localeconv()->decimal_point;
    if (separator == nullptr || separator[0] == '\0' || separator[1] != '\0' || separator[0] == '.')
        return utf8;
    for (char& c : utf8)
        if (c == separator[0])
            c = '.';
    return utf8;
}

}  // namespace

TypedNumber checkTypedNumber(const wxString& text, const NumberFieldLimits& limits, double shownValue, double& value)
{
    const std::string number = withDecimalPoint(text);
    double read = 0.0;
    if (!readWholeNumber(number, read) || !std::isfinite(read))
        return TypedNumber::notANumber;
    value = read;
    if (read >= limits.min && read <= limits.max)
        return TypedNumber::valid;
    const double halfStep = 0.5 * std::pow(10.0, -static_cast<double>(limits.digits));
    if (std::isfinite(shownValue) && shownValue >= limits.min && shownValue <= limits.max &&
        std::fabs(read - shownValue) <= halfStep) {
        value = shownValue;
        return TypedNumber::valid;
    }
    return TypedNumber::outOfRange;
}
