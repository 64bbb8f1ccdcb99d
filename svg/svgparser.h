// Helpers of the SVG text parser that other readers share (style sheets, tests).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wxlunasvg {

class SVGElement;

// Deepest element nesting the parser accepts; deeper documents are rejected, because every
// later pass over the tree (build, layout, rendering, destruction) recurses.
constexpr int kMaxElementDepth = 256;

// Replaces the five predefined entity references and decimal or hexadecimal character
// references (as UTF-8). Stops at the first malformed reference and returns false, keeping
// in `output` what was decoded before it. Code points that are not Unicode scalar values
// (0, surrogates, above U+10FFFF) add nothing.
bool decodeText(std::string_view input, std::string& output);

// Removes every "/* ... */" comment; an unclosed one runs to the end.
void removeStyleComments(std::string& value);

// Stores the declarations of a `style` attribute with the style-attribute specificity.
void parseInlineStyle(std::string_view input, SVGElement* element);

// Optional "+", at least one digit of the base; advances past the digits. False on no digit
// or on overflow of 32 bits.
bool parseInteger(std::string_view& input, uint32_t& integer, int base = 10);

}  // namespace wxlunasvg
