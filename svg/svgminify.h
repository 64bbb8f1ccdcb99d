// Text helpers that shorten numbers, colours and path data for the minified SVG writer
// and for the XAML writer. Every helper is locale-independent and linear in its input.
#pragma once

#include <string>
#include <string_view>

namespace wxlunasvg {

// The value rounded to `precision` decimals (negative counts as 0) in plain decimal
// notation, with trailing zeros, a bare point and the zero before the point dropped:
// 0.5 -> ".5", -0.5 -> "-.5", 1.96 at 1 -> "2". A value that rounds to zero is "0", also from
// below (-0.04 at 1).
std::string floatToStringMinified(float value, int precision);

// A "#RRGGBB" or "#RRGGBBAA" colour in lower case, in its three- or four-digit form
// when every channel repeats its digit; any other text is returned unchanged.
std::string minifyColor(std::string color);

// Path data with every number re-printed at `precision` decimals, commas and needless blanks
// removed. Coordinates are rounded where they land, not step by step: every point of the
// result lies within half a unit of the last decimal of its true absolute position, however
// long a run of relative commands leads to it, and a sub-path that closed still closes. Arc
// radii and rotations are rounded on their own. Tokens come from the path-data reader
// (plutovg-readers.h), and a blank is put wherever two numbers would otherwise merge; a number
// beyond the float range is copied as written. From the first thing the reader cannot read on, the rest is copied with white
// space collapsed, so no data is lost.
std::string minifyPathData(const std::string& data, int precision);

// A number attribute re-printed by floatToStringMinified; a text that does not start
// with a readable number is returned unchanged.
std::string minifyNumberText(std::string_view text, int precision);

}  // namespace wxlunasvg
