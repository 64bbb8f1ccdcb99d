#pragma once
// The one reader of the numbers a user types into the program's number fields (the style bar,
// the dialogs, Preferences), and the two ways a field takes what it read. A typo never becomes
// another number: text that is not one finite number is no number at all, and a decimal comma
// is a decimal separator wherever it is typed ("2,5" is 2.5, never 25, 2 or the field's end).
//
// The toolkit's spin control rewrites its text only when it loses the focus (an empty text
// becomes 0 or the lower bound, "5000" in 8..512 becomes 512), and OK moves the focus away
// before anyone could see that rewrite, so a dialog reads the text itself while the field
// still holds it.
#include <wx/string.h>

#include <optional>

// The number in `text`: blanks around it are dropped; a point, or a single comma where there
// is no point, is the decimal separator (as is the C library's own separator when it is one
// character); an exponent is allowed. Nothing for an empty text, more than one number, a
// thousands grouping ("1,000.5"), "nan", "inf" or a value beyond the double range. A negative
// zero reads as zero.
std::optional<double> readTypedNumber(const wxString& text);

enum class TypedNumber {
    valid,       // one finite number within the field's range
    notANumber,  // empty, more than one number, or not finite
    outOfRange,  // a number below the lower or above the upper bound
};

struct NumberFieldLimits {
    double min = 0.0;
    double max = 0.0;
    unsigned digits = 0;  // decimals the field shows
};

// Reads `text` with readTypedNumber and checks it against the field's range, as a dialog does
// before it is confirmed. `shownValue` is the value the field holds now: a text that is that
// value as the field displays it (rounded to its decimals) is that value, valid even when the
// rounding put it just outside the range. `value` receives the number read whenever there is
// one (the held value in that case).
TypedNumber checkTypedNumber(const wxString& text, const NumberFieldLimits& limits, double shownValue, double& value);

// The value a field that changes the document as soon as a number is confirmed (the style
// bar's) takes from `text`: the number read, brought into the range when it lies beyond it;
// `shownValue`, the value it holds, when the text is not a number, so that nothing changes and
// the field shows that value again.
double typedNumberOrShown(const wxString& text, const NumberFieldLimits& limits, double shownValue);
