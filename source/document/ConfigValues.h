#pragma once
// How option values are kept in the configuration file, and the ranges they are held to when
// read back: the file is text anybody can edit, so a value is trusted only as far as the
// program can live with it. A value inside its range is kept exactly.
#include <wx/colour.h>

#include "InterfaceColorMode.h"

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

// A numeric option: its key in the configuration, its default and the range it is held to.
// The configuration reader and the Preferences field that edits the option take the range
// from the same entry, so a value read from the file is one the field can show. A choice
// (an entry of a list) outside its range is the default, any other number outside is moved
// to the nearer end.
struct IntOption {
    const char* key;
    int fallback;
    ConfigRange range;
};
struct DoubleOption {
    const char* key;
    double fallback;
    double min;
    double max;
};

// Every numeric option, one entry each.
struct OptionTable {
    IntOption recentColorCount{"Persistent_Options/RecentColors/Count", 0, {0, 44}};
    IntOption recentGradientCount{"Persistent_Options/RecentGradients/Count", 0, {0, 20}};
    // The recovery interval, in seconds, as the Preferences field offers it.
    IntOption autoSaveSeconds{"Options/AutoSaveIntervalSec", 30, {10, 600}};
    IntOption decimals{"Options/DecimalPrecision", 2, {0, 5}};
    IntOption minifiedDecimals{"Options/DecimalPrecisionMinify", 1, {0, 5}};
    IntOption indentSpaces{"Options/SvgCodeIndentSpaces", 2, {1, 8}};
    IntOption documentWidth{"Options/DefaultDocWidth", 32, {1, 4096}};
    IntOption documentHeight{"Options/DefaultDocHeight", 32, {1, 4096}};
    IntOption bitmapPpi{"Options/Image/DefaultSaveBitmapPPI", 96, {1, 10000}};
    IntOption alphaThreshold{"Options/Image/Bmp24bppThreshold", 64, {0, 255}};
    DoubleOption strokeWidth{"Options/GlobalStrokeWidth", 1.0, 0.0, 1000.0};
    // Choices: the numbers of InterfaceColorMode, LineCap and LineJoin.
    IntOption colorMode{"Options/InterfaceColorRequestedMode",
                        int(InterfaceColorMode::system),
                        {int(InterfaceColorMode::system), int(InterfaceColorMode::dark)}};
    IntOption lineCap{"Options/GlobalLineCap", 0, {0, 2}};
    IntOption lineJoin{"Options/GlobalLineJoin", 0, {0, 2}};
};
inline constexpr OptionTable kOptions{};

// The effective appearance for a requested one: system follows the system (dark when it is
// dark, else light); any other request is taken as it is.
InterfaceColorMode ChooseInterfaceColorMode(InterfaceColorMode requested, bool systemIsDark);
