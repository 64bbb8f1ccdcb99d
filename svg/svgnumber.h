// The one number reader of the C++ layers: plutovg's reader on string views. Numbers follow
// the SVG grammar ([+-] digits [. digits] [e [+-] digits], also ".5" and "5."), are read in the
// C locale whatever the process locale is, and must be finite: "inf", "nan", hexadecimal forms
// and overflowing values are no numbers. A value too small to hold reads as a zero of its sign.
#pragma once

#include <cstddef>
#include <string_view>

namespace wxlunasvg {

// Length of the number at the start of `text` (no white space skipped), 0 when none starts
// there. An exponent letter belongs to the number only when digits follow it ("1em" is 1).
std::size_t numberLength(std::string_view text);

// Reads the number at the start of `input` and moves `input` past it. False, with `input`
// unchanged, when no number starts there or its value is not finite (for a float: beyond the
// float range).
bool readNumber(std::string_view& input, double& value);
bool readNumber(std::string_view& input, float& value);

// White space, then a number, at the start of `text`: the characters used ("10px" uses 2), 0
// when the text does not begin with a number. `value` is set only when the result is not 0.
std::size_t readLeadingNumber(std::string_view text, double& value);
std::size_t readLeadingNumber(std::string_view text, float& value);

// True when the whole text, white space around it allowed, is one number.
bool readWholeNumber(std::string_view text, double& value);

}  // namespace wxlunasvg
