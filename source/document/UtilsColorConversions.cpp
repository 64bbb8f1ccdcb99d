#include "UtilsColorConversions.h"

#include <algorithm>

void RgbToHsl(double r, double g, double b, double& h, double& s, double& l) {
    const double mx = std::max({r, g, b});
    const double mn = std::min({r, g, b});
    l = (mx + mn) / 2.0;
    h = 0.0;
    s = 0.0;
    const double d = mx - mn;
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

wxString ConvertHtmlColor3to6digits(const wxString& text) {
    if (text.length() != 4 || text[0] != '#')
        return text;
    wxString longForm("#");
    for (size_t i = 1; i < 4; ++i)
        longForm << text[i] << text[i];
    return longForm;
}
