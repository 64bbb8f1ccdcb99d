#pragma once
// A numbered step of an explanation ("1.  A copy of the selected elements…") taken apart into
// its number and its text, so that a dialog can set the number in a column of its own and let
// a long text wrap under its own first word rather than under the number.
#include <wx/string.h>

struct NumberedStep {
    wxString number;  // "1.", "12)"; empty when the step has none
    wxString text;    // the rest, without the blanks that separated it from the number
};

// A step begins with its number when it starts with digits 0 to 9, then "." or ")", then at
// least one blank, then some text. Anything else (a translation that dropped the number, a
// value such as "1.5 px") is all text, as it is.
NumberedStep splitNumberedStep(const wxString& step);
