#pragma once
// Small helpers shared by the whole editor that need no window: the number formatter for
// attribute text, colour texts, snapping and rounding, float geometry records, line cap and
// join texts, opacity texts and the lists of recently used colours and gradients.
#include <wx/colour.h>
#include <wx/string.h>

#include "svgnumber.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class GradientData;

// A position in document units (or canvas units where the caller says so).
struct floatPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// A box given by two corners, the one with the smaller coordinates first.
struct floatBox {
    float x1 = 0.0f;
    float y1 = 0.0f;
    float x2 = 0.0f;
    float y2 = 0.0f;
};

// ---- Number text (always C locale) ----

// Fixed notation with exactly `decimals` decimals ("1.50"). A value that is not finite is
// written as 0 with those decimals: "inf" and "nan" must never reach a document.
std::string doubleToString(double value, int decimals);
std::string floatToString(float value, int decimals);

// The same with trailing zeros and a bare point removed, the zero before the point kept
// ("0.5", "-2", "3").
std::string doubleToStringTrimmed(double value, int decimals);

// The one formatter for numbers written into attributes: fixed notation, then trailing zeros
// and a bare point removed and the zero before the point dropped (".5", "-.25", "12.5", "3").
// A value that rounds to zero from below gives "0", so that reading the text back and writing
// it again gives the same text. Values that are not finite give "0".
std::string floatToStringClean(float value, int decimals);

// Numbers are read by the object model's one reader (svgnumber.h: C locale, finite only):
// readLeadingNumber gives the characters used by white space and a leading number ("10px"
// uses 2), 0 when there is none; readWholeNumber is true when the whole text is one number.
using wxlunasvg::readLeadingNumber;
using wxlunasvg::readWholeNumber;

// ---- Colours ----

// 0xRRGGBBAA, the form in which the renderer takes background colours, and back.
uint32_t wxColorToUint32(const wxColour& colour);
wxColour uint32ToWxColor(uint32_t rgba);

// The forms of hexadecimal colour text that the editor's entry points take.
enum class HexColorText {
    // "#" optional, 3, 4, 6 or 8 digits (alpha in the fourth or the last two), white space at
    // both ends allowed: colours in attributes and palettes (colorFromHexString).
    WithAlpha,
    // "#" optional, 3 or 6 digits, white space at both ends allowed: the colour picker's HTML
    // field (isHtmlColor).
    PickerField,
    // "#" required, 3 or 6 digits, nothing around them: a colour the user typed for the style
    // bar (ValidateHtmlColor).
    Typed,
};
// The one reader of hexadecimal colour text, as 0xRRGGBBAA. Digits are 0-9, a-f and A-F only
// (every other character, any beyond ASCII included, refuses the text); a short form counts
// each digit twice (abc is aabbcc); without alpha digits the colour is opaque. White space is
// what the toolkit's Trim removes. Nothing for a text outside `form`.
std::optional<uint32_t> readHexColor(const wxString& text, HexColorText form);

// "#RRGGBB" in upper case for an opaque colour, "#RRGGBBAA" otherwise; empty for an
// invalid colour. Every colour the editor writes into an attribute goes through this.
wxString colorToHexString(const wxColour& colour);
// Reads "#" (optional) and 3, 4, 6 or 8 hexadecimal digits (RGB, RGBA, RRGGBB, RRGGBBAA),
// white space around them allowed (readHexColor, WithAlpha). False, leaving `colour`
// unchanged, for anything else.
bool colorFromHexString(const wxString& text, wxColour& colour);
// The paint text of a colour: "none" for the none marker, "currentColor" for the currentColor
// marker, colorToHexString for any other colour (the gradient marker included).
std::string colorToAttributeText(const wxColour& colour);

// Exact comparison of all four components, the test used for the colour markers.
bool isSameColor(const wxColour& a, const wxColour& b);
bool isNoneColorMarker(const wxColour& colour);
bool isCurrentColorMarker(const wxColour& colour);
bool isGradientColorMarker(const wxColour& colour);

// ---- Snapping and rounding ----

// Rounds only: the value to one decimal, halves away from zero; the grid plays no part (the
// floatPoint overload below is the one that snaps to the grid).
float SnapTo(float value);
float roundToOneDecimal(float value);
floatPoint roundToOneDecimal(floatPoint point);
float SnapToOne(float value);   // rounded to a whole unit
float SnapToHalf(float value);  // the centre of the unit cell that holds the value

// Snaps a pointer position to the grid (SnapTo(float) above only rounds). With snapping on:
// whole units when new shapes have no stroke, unit-cell centres for stroke widths 1 and 3 (so
// odd strokes stay crisp), whole units otherwise. With snapping off, or no editor window: one
// decimal.
floatPoint SnapTo(floatPoint point);

// ---- Geometry ----

floatPoint makeFloatPoint(float x, float y);
float floatDistance(const floatPoint& a, const floatPoint& b);
// Edges included; false when any coordinate is not a number.
bool isPointInsideRect(const floatPoint& point, const floatBox& box);
// Direction from `from` to `to` in degrees in [0, 360): 0 along +x, 90 along +y.
float calculateAngleFromPoints(const floatPoint& from, const floatPoint& to);

// ---- Attribute texts ----

// Line caps and joins as the style bar's buttons, the stored defaults and the style commands
// number them; the stored settings and the bar's events carry the plain number.
enum class LineCap : int {
    butt = 0,
    round = 1,
    square = 2
};
enum class LineJoin : int {
    miter = 0,
    round = 1,
    bevel = 2
};
// The colour of an element that a colour choice is for (the style bar's fill and stroke
// buttons and their menu).
enum class ColorTarget : int {
    fill = 0,
    stroke = 1
};

// The cap or join a plain number names; nothing for a number outside the list.
std::optional<LineCap> lineCapFromInt(int value);
std::optional<LineJoin> lineJoinFromInt(int value);

// Empty for the defaults (butt, miter), so nothing is written for them.
wxString lineCapAttributeFromType(LineCap cap);     // "round", "square"
wxString lineJoinAttributeFromType(LineJoin join);  // "round", "bevel"
// The same for a plain number; a number outside the list stands for the default.
wxString lineCapAttributeFromType(int type);
wxString lineJoinAttributeFromType(int type);

// Percent (clamped to 0..100) to opacity text: empty at 100 and above, else the fraction
// through floatToStringClean at gDecimalPrecision (50 -> ".5", 0 -> "0").
std::string intToOpacity(int percent);
// Opacity text to percent 0..100: empty -> 100, "50%" -> 50, "0.5" -> 50, "2" -> 2,
// unreadable -> 100.
int opacityToInt(const wxString& text);

// ---- Recently used colours and gradients (gRecentColors, gRecentGradients) ----

// Moves or inserts the colour at the front; the list keeps at most 44 entries.
void AddColorToRecents(const wxColour& colour);
// Moves or inserts the gradient at the front (an equal gradient is replaced); at most 20.
void AddGradientToRecents(const GradientData& gradient);
