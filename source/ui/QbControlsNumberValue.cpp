/*
 * Keeps a number inside its range through each change: setValue and setRange turn away non-finite
 * input, and what they accept goes through clamp, so a narrower range also pulls the stored value
 * in. stepped only works out the neighbouring value; the caller has to store it.
 */
#include "QbControlsNumberValue.h"

#include "TypedNumber.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr unsigned kMaxDigits = 20;

}  // namespace

QbNumberValue::QbNumberValue(double minimum, double maximum, double initial, double increment, unsigned digits)
    : m_minimum(0), m_maximum(100), m_value(0), m_increment(1), m_digits(std::min(digits, kMaxDigits))
{
    // The range goes first so that the initial value is clamped to it: 150 in a range of 0 to 100
    // becomes 100.
    setRange(minimum, maximum);
    setIncrement(increment);
    setValue(initial);
}

double QbNumberValue::clamp(double value) const
{
    return std::clamp(value, m_minimum, m_maximum);
}

bool QbNumberValue::setValue(double value)
{
    if (!std::isfinite(value))
        return false;
    m_value = clamp(value);
    return true;
}

bool QbNumberValue::setRange(double minimum, double maximum)
{
    if (!std::isfinite(minimum) || !std::isfinite(maximum))
        return false;
    // std::clamp is undefined when its lower bound lies above its upper one, so the bounds are
    // ordered before clamp runs.
    m_minimum = std::min(minimum, maximum);
    m_maximum = std::max(minimum, maximum);
    m_value = clamp(m_value);
    return true;
}

bool QbNumberValue::setIncrement(double increment)
{
    if (!std::isfinite(increment) || increment < 0)
        return false;
    m_increment = increment;
    return true;
}

void QbNumberValue::setDigits(unsigned digits)
{
    m_digits = std::min(digits, kMaxDigits);
}

wxString QbNumberValue::text() const
{
    wxString shown = wxString::FromCDouble(m_value, int(m_digits));
    // A negative that rounds to zero is shown as zero.
    if (shown.StartsWith("-") && shown.find_first_not_of("-0.") == wxString::npos)
        shown.erase(0, 1);
    return shown;
}

bool QbNumberValue::setFromText(const wxString& text)
{
    const std::optional<double> typed = readTypedNumber(text);
    if (!typed)
        return false;
    m_value = clamp(*typed);
    return true;
}

double QbNumberValue::stepped(int direction) const
{
    const double next = direction > 0 ? m_value + m_increment : m_value - m_increment;
    // A sum that overflows to infinity leaves the value where it is.
    return std::isfinite(next) ? clamp(next) : m_value;
}
