/*
 * Converts colours between RGB and the hue-based forms, and doubles the digits of short HTML
 * colours. Both conversions to RGB clamp their inputs, have hueSector cut the hue into a sector
 * and a fraction, compute four channel levels and leave it to HueSectorToRgb to hand them to red,
 * green and blue. RgbToHsl goes the other way without clamping, so its channels must already lie
 * within 0..1.
 */
#include "UtilsColorConversions.h"

#include <algorithm>
#include <cmath>

namespace {

// NaN becomes 0, everything else is held to 0..1.
double unit(double value)
{
    // A comparison with NaN is false, so NaN takes the 0 branch; std::min alone would let it
    // through.
    return value > 0.0 ? std::min(value, 1.0) : 0.0;
}

// A hue turned into one of six sectors and the fraction of the way through it; a full turn
// is the same as none.
void hueSector(double h, int& sector, double& fraction)
{
    const double sixths = unit(h) * 6.0;
    sector = static_cast<int>(sixths);
    fraction = sixths - sector;
    // A hue of 1 gives 6.0, so sector 6 with fraction 0, which is the start of sector 0.
    if (sector >= 6)
        sector = 0;
}

}  // namespace

void RgbToHsl(double r, double g, double b, double& h, double& s, double& l)
{
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});
    l = (mx + mn) / 2.0;
    h = 0.0;
    s = 0.0;
    const double d = mx - mn;
    // Black and greys stop here, since both divisions below need a spread above zero.
    if (l <= 0.0 || !(d > 0.0))
        return;
    s = l <= 0.5 ? d / (mx + mn) : d / (2.0 - mx - mn);
    const double rr = (mx - r) / d;
    const double gg = (mx - g) / d;
    const double bb = (mx - b) / d;
    // Hue in sixths of the circle, counted from red through yellow, green, cyan and blue.
    if (r == mx)
        h = g == mn ? 5.0 + bb : 1.0 - gg;
    else if (g == mx)
        h = b == mn ? 1.0 + rr : 3.0 - bb;
    else
        h = r == mn ? 3.0 + gg : 5.0 - rr;
    h /= 6.0;
}

wxString ConvertHtmlColor3to6digits(const wxString& text)
{
    if (text.length() != 4 || text[0] != '#')
        return text;
    wxString longForm("#");
    for (size_t i = 1; i < 4; ++i)
        longForm << text[i] << text[i];
    return longForm;
}

void HslToRgb(double h, double s, double l, double& r, double& g, double& b)
{
    s = unit(s);
    l = unit(l);
    const double q = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
    r = g = b = 0.0;
    if (q <= 0.0)
        return;
    // q is the largest channel and p the smallest, placed evenly around l: s = 1 and l = 0.75 give
    // q = 1 and p = 0.5.
    const double p = 2.0 * l - q;
    int sector = 0;
    double fraction = 0.0;
    hueSector(h, sector, fraction);
    const double step = (q - p) * fraction;
    HueSectorToRgb(sector, q, p, p + step, q - step, r, g, b);
}

void HsvToRgb(double h, double s, double v, double& r, double& g, double& b)
{
    s = unit(s);
    v = unit(v);
    int sector = 0;
    double fraction = 0.0;
    hueSector(h, sector, fraction);
    // With h = 0.25, s = 1 and v = 1 the sector is 1 and the fraction 0.5, so p = 0, q = t = 0.5
    // and the result is (0.5, 1, 0).
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * fraction);
    const double t = v * (1.0 - s * (1.0 - fraction));
    HueSectorToRgb(sector, v, p, t, q, r, g, b);
}

void HueSectorToRgb(int sector, double high, double low, double rising, double falling, double& r, double& g, double& b)
{
    switch (sector) {
    case 0: r = high, g = rising, b = low; break;
    case 1: r = falling, g = high, b = low; break;
    case 2: r = low, g = high, b = rising; break;
    case 3: r = low, g = falling, b = high; break;
    case 4: r = rising, g = low, b = high; break;
    default: r = high, g = low, b = falling; break;
    }
}
