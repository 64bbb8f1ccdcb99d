#pragma once
// Which characters beyond ASCII a XAML name may hold: a name begins with a letter (or "_")
// and goes on with letters, digits, marks, connector punctuation and format characters, in
// the sense of the Unicode character categories.

namespace wxlunasvg {

bool isXamlNameStartBeyondAscii(char32_t code);
bool isXamlNameCharBeyondAscii(char32_t code);

}  // namespace wxlunasvg
