#pragma once
// The number behind the program's number field: a value held within a range, stepped by an
// increment and shown with a fixed count of decimals in the C locale, whatever the user's
// locale. Typed text that is not a finite number is refused and leaves the value as it was.
#include <wx/string.h>

// The Qb prefix is the vendor's (Quorbel's) mark on the program's own names.
class QbNumberValue {
public:
    // A range given upside down is put the right way round; the value is held within it.
    QbNumberValue(double minimum, double maximum, double initial, double increment, unsigned digits = 0);

    double value() const { return m_value; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    double increment() const { return m_increment; }
    unsigned digits() const { return m_digits; }

    // Held within the range; a value that is not a finite number is ignored (false).
    bool setValue(double value);
    // Non-finite bounds are ignored (false); the value is held within the new range.
    bool setRange(double minimum, double maximum);
    // A negative or non-finite increment is ignored (false).
    bool setIncrement(double increment);
    // At most 20 decimals.
    void setDigits(unsigned digits);

    // The value as the field shows it.
    wxString text() const;
    // Reads typed text as every number field does (readTypedNumber): surrounding blanks are
    // dropped and a lone decimal comma is read as a point. The result is held within the
    // range. False, with the value unchanged, for text that is not a finite number.
    bool setFromText(const wxString& text);
    // The value one increment up (direction > 0) or down, held within the range.
    double stepped(int direction) const;

private:
    double clamp(double value) const;

    double m_minimum;
    double m_maximum;
    double m_value;
    double m_increment;
    unsigned m_digits;
};
