#pragma once
// The check of the text typed into a number field before a dialog is confirmed. The toolkit's
// spin control rewrites its text only when it loses the focus (an empty text becomes 0 or the
// lower bound, "5000" in 8..512 becomes 512), and OK moves the focus away before anyone could
// see that rewrite, so the dialog reads the text itself while the field still holds it.
#include <wx/string.h>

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

// Reads `text` as the field does: exactly one finite number, the C library's decimal
// separator (a comma under a German number locale) or a point. `shownValue` is the value the
// field holds now: a text that is that value as the field displays it (rounded to its
// decimals) is valid even when the rounding put it just outside the range, since the field
// keeps the value it holds. `value` receives the number read whenever there is one.
TypedNumber checkTypedNumber(const wxString& text, const NumberFieldLimits& limits, double shownValue, double& value);
