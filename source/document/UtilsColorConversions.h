#pragma once
// Small colour conversions: RGB to HSL and back, HSV (HSB) to RGB, and the short HTML colour
// form to the long one.
#include <wx/string.h>

// Red, green and blue from 0 to 1 to hue, saturation and lightness from 0 to 1. Every output
// is written: black and greys have hue 0 and saturation 0.
void RgbToHsl(double r, double g, double b, double& h, double& s, double& l);
// Hue, saturation and lightness from 0 to 1 to red, green and blue from 0 to 1. Inputs are
// clamped to 0..1 (a value that is not a number counts as 0), and a hue of 1 is the same as 0.
void HslToRgb(double h, double s, double l, double& r, double& g, double& b);
// Hue, saturation and value (brightness) from 0 to 1 to red, green and blue from 0 to 1, with
// the same clamping.
void HsvToRgb(double h, double s, double v, double& r, double& g, double& b);
// The channels in one sixth of the hue circle (sector 0 from red to yellow, 1 to green, 2 to
// cyan, 3 to blue, 4 to magenta, 5 and any other number back to red), from the sector's
// largest channel, its smallest, and the two that rise and fall as the hue moves through it.
void HueSectorToRgb(int sector, double high, double low, double rising, double falling, double& r, double& g,
                    double& b);

// "#" and three characters become "#" and each character twice ("#1aF" gives "#11aaFF"); any
// other text comes back unchanged.
wxString ConvertHtmlColor3to6digits(const wxString& text);
