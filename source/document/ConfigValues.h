#pragma once
// How option values are kept in the configuration file, and the ranges they are held to when
// read back: the file is text anybody can edit, so a value is trusted only as far as the
// program can live with it. A value inside its range is kept exactly.
#include <wx/colour.h>

// Colours without alpha: R + 256·G + 65536·B. Read back opaque; a number outside
// 0..16777215 is no colour (the invalid colour).
long ColorToRgbValue(const wxColour& colour);
wxColour RgbValueToColor(long value);

// Colours with alpha (the defaults for new shapes, whose markers differ only in alpha):
// R + 256·G + 65536·B + 16777216·A, so "none" (0,0,0,0) is 0, "currentColor" (1,0,1,0) is 65537
// and the gradient marker (1,1,0,0) is 257. A number outside 0..4294967295 is no colour.
long ColorToRgbaValue(const wxColour& colour);
wxColour RgbaValueToColor(long value);

// A closed range of whole numbers.
struct ConfigRange {
    long min;
    long max;
};

// `value` moved to the nearer end of `range` when it lies outside.
long HoldToRange(long value, ConfigRange range);
// `value` when it is one of min..max, else `fallback` (for choices from a list, where the
// nearest entry means nothing).
long ChoiceOrDefault(long value, ConfigRange choices, long fallback);
// `value` held to min..max when finite, else `fallback`.
double HoldToRange(double value, double min, double max, double fallback);

// The ranges of the numeric options.
namespace config_range {
constexpr ConfigRange recentColors{0, 44};
constexpr ConfigRange recentGradients{0, 20};
constexpr ConfigRange autoSaveSeconds{1, 86400};
constexpr ConfigRange decimals{0, 8};
constexpr ConfigRange indentSpaces{0, 16};
constexpr ConfigRange documentSide{1, 4096};
constexpr ConfigRange bitmapPpi{1, 10000};
constexpr ConfigRange alphaThreshold{0, 255};
constexpr ConfigRange colorMode{0, 2};  // 0 follow the system, 1 light, 2 dark
constexpr ConfigRange lineCap{0, 2};    // 0 butt, 1 round, 2 square
constexpr ConfigRange lineJoin{0, 2};   // 0 miter, 1 round, 2 bevel
constexpr double minStrokeWidth = 0.0;
constexpr double maxStrokeWidth = 1000.0;
}  // namespace config_range

// The effective appearance for a requested one: 0 follows the system (2 when it is dark, else
// 1); any other request is taken as it is, and only 2 means dark.
int ChooseInterfaceColorMode(int requested, bool systemIsDark);
