#pragma once
// Two small colour conversions: RGB to HSL, and the short HTML colour form to the long one.
#include <wx/string.h>

// Red, green and blue from 0 to 1 to hue, saturation and lightness from 0 to 1. Every output
// is written: black and greys have hue 0 and saturation 0.
void RgbToHsl(double r, double g, double b, double& h, double& s, double& l);

// "#" and three characters become "#" and each character twice ("#1aF" gives "#11aaFF"); any
// other text comes back unchanged.
wxString ConvertHtmlColor3to6digits(const wxString& text);
