#pragma once
// The colour rules of the Icon menu's recolouring (Make Hot, Make Disabled, Make Dark Theme,
// Desaturate, Invert, Brightness/Contrast, Hue/Saturation, Levels) on one colour text, and the
// channel helpers behind them. Pure functions of their arguments. Channels are 0 to 255;
// hue, saturation and lightness are 0 to 1.
#include <string>

enum ColorAdjustMode {
    kColorAdjustHot = 0,
    kColorAdjustDisabled = 1,
    kColorAdjustDark = 2,
    kColorAdjustDesaturate = 3,
    kColorAdjustInvert = 4,
    kColorAdjustBrightnessContrast = 5,  // p1 brightness, p2 contrast: -100 to 100
    kColorAdjustHueSaturation = 6,       // p1 hue shift in degrees, p2 saturation change in percent
    kColorAdjustLevels = 7,              // p1 shadow, p2 highlight: 0 to 255
};

// Whether the mode's parameters can be used: modes 5 to 7 need finite ones (the others ignore
// them). A mode outside 0 to 7 changes nothing either way.
bool colorAdjustParametersUsable(int mode, double p1, double p2);

// The new text of one colour value. Unchanged: empty, "none", "currentColor", "url(...)",
// anything that does not start with "#" followed by 3, 4, 6 or 8 hexadecimal digits (names,
// rgb()), an unknown mode, and unusable parameters. Otherwise "#RRGGBB" in upper case, with the
// alpha pair kept as "#RRGGBBAA" when the colour is not opaque. The parameters of modes 5 to 7
// are held to the ranges of their dialogs first (hue is wrapped into -180 to 180, which shifts
// the same).
std::string transformColor(const std::string& value, int mode, double p1, double p2);

void hslFromRgb(int r, int g, int b, double& h, double& s, double& l);
void rgbFromHsl(double h, double s, double l, int& r, int& g, int& b);

// lround((brightness * 2.55 + c - 128) * ((contrast + 100) / 100) + 128), held to 0..255.
int applyBrightContrast(int channel, double brightness, double contrast);
// The channel mapped from inLow..inHigh (a range of 1 when inHigh <= inLow) onto
// outLow..outHigh, held to 0..255.
int applyLevels(int channel, int inLow, int inHigh, int outLow, int outHigh);
// Hue shifted by `hue` degrees, saturation scaled by (1 + saturation / 100) and held to 0..1.
void applyHueSat(int& r, int& g, int& b, double hue, double saturation);
