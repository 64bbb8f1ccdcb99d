// Text helpers of the XAML writer (Document::toXAML). They turn SVG attribute texts into
// values a XAML loader accepts; all of them are linear scanners.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wxlunasvg {

// A gradient coordinate or stop offset as a ratio in fixed notation with at most three
// decimals: "50%" -> "0.5", "100%" -> "1", "12.5%" -> "0.125". A plain number is already
// a ratio ("0.5" -> "0.5"). Text that is no number gives "0".
std::string percent_to_ratio(std::string_view text);

// Splits a paint of the form url(#id) or url('#id') / url("#id"), in any letter case and
// with blanks inside the parentheses, into the id and what follows the reference (a
// fallback paint). False when the text is no such reference.
bool parsePaintUrl(std::string_view text, std::string_view& id, std::string_view& fallback);

// "{StaticResource key}" for a reference without fallback; every other text unchanged.
std::string svgUrlToXamlStaticResource(std::string_view text);

// An SVG id made into a valid XAML name or key: letters (of any script), digits, marks and
// underscores only, not starting with a digit or a mark ("path-1" -> "path_1", "1a" ->
// "_1a", "caf\u00e9" stays). Each character a name may not hold becomes one "_", a byte that
// is no UTF-8 character likewise. Empty for empty text.
std::string xamlIdentifier(std::string_view id);

// A colour 0xAARRGGBB as XAML writes it: "#RRGGBB" when opaque, else "#AARRGGBB", with
// its alpha multiplied by `opacity` (SVG's "#rrggbbaa" order is not what XAML reads).
std::string xamlColor(uint32_t argb, float opacity = 1.0f);

}  // namespace wxlunasvg
