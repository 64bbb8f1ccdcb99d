/*
 * Converts the colour picker's whole-number figures between RGB, HSV, CMYK and hex text. The
 * arithmetic runs on fractions from 0 to 1 and rounds only at the end, so a trip there and back
 * can shift a figure slightly. Channels and percentages are clamped on the way in, but hue is not.
 * The functions that read hex text share one reader and mode, so they accept the same texts.
 */
#include "ColorPickerConversions.h"

#include "Utils.h"
#include "UtilsColorConversions.h"

#include <algorithm>
#include <cmath>

namespace {

int clampTo(int value, int low, int high)
{
    return std::min(std::max(value, low), high);
}

// std::round takes halves away from zero, which the picker's figures depend on.
int rounded(double value)
{
    return static_cast<int>(std::round(value));
}

}  // namespace

namespace detail {

RGB HSVtoRGB(const HSV& hsv)
{
    const double s = clampTo(hsv.saturation, 0, 100) / 100.0;
    const double v = clampTo(hsv.value, 0, 100) / 100.0;
    // Without saturation the hue has no effect, so the grey comes from the value alone.
    if (s == 0.0) {
        const int grey = rounded(v * 255.0);
        return {grey, grey, grey};
    }
    // Divided by 360 before the multiplication by 6: the order shows in the last bit of some
    // results, and with it in the rounding.
    const double hh = hsv.hue / 360.0 * 6.0;
    const double floorOfHh = std::floor(hh);
    // Hue 210 gives 3.5, so sector 3 and f = 0.5; with saturation 50 and value 80, p is 0.4 and
    // both q and t are 0.6.
    const double f = hh - floorOfHh;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    double red, green, blue;
    // The remainder keeps the sign of the sector number, so negative hues land in the last case.
    HueSectorToRgb(static_cast<int>(static_cast<long long>(floorOfHh) % 6), v, p, t, q, red, green, blue);
    return {rounded(red * 255.0), rounded(green * 255.0), rounded(blue * 255.0)};
}

HSV RGBtoHSV(int red, int green, int blue)
{
    const double r = clampTo(red, 0, 255) / 255.0;
    const double g = clampTo(green, 0, 255) / 255.0;
    const double b = clampTo(blue, 0, 255) / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double d = max - min;
    double h = 0.0;
    // A grey has no spread between its channels: hue stays 0 and the divisions by `d` are avoided.
    if (d > 0.0) {
        if (max == r)
            h = std::fmod((g - b) / d, 6.0) * 60.0;
        else if (max == g)
            h = ((b - r) / d + 2.0) * 60.0;
        else
            h = ((r - g) / d + 4.0) * 60.0;
        // Reds leaning to blue come out negative: 255, 0, 128 gives about -30, which becomes 330.
        if (h < 0.0)
            h += 360.0;
    }
    const double s = max == 0.0 ? 0.0 : d / max * 100.0;
    // Hue can round up to 360, as for 255, 0, 1; HSVtoRGB treats that like 0, since sector 6 wraps
    // to 0.
    return {rounded(h), rounded(s), rounded(max * 100.0)};
}

CMYK RGBtoCMYK(int red, int green, int blue)
{
    const double r = clampTo(red, 0, 255) / 255.0;
    const double g = clampTo(green, 0, 255) / 255.0;
    const double b = clampTo(blue, 0, 255) / 255.0;
    const double k = 1.0 - std::max({r, g, b});
    double c = 0.0, m = 0.0, y = 0.0;
    // For pure black 1 - k is 0, so the division is skipped and the three inks stay 0.
    if (k < 1.0) {
        c = (1.0 - r - k) / (1.0 - k) * 100.0;
        m = (1.0 - g - k) / (1.0 - k) * 100.0;
        y = (1.0 - b - k) / (1.0 - k) * 100.0;
    }
    return {rounded(c), rounded(m), rounded(y), rounded(k * 100.0)};
}

RGB CMYKtoRGB(const CMYK& cmyk)
{
    const double k = clampTo(cmyk.black, 0, 100) / 100.0;
    auto channel = [k](int percent) {
        const double ink = clampTo(percent, 0, 100) / 100.0;
        // Black darkens what the ink leaves: ink 50 with black 20 covers 0.5 * 0.8 + 0.2 = 0.6, so
        // the channel is 102.
        return rounded((1.0 - std::min(1.0, ink * (1.0 - k) + k)) * 255.0);
    };
    return {channel(cmyk.cyan), channel(cmyk.magenta), channel(cmyk.yellow)};
}

wxString RGBtoHtmlColor(int red, int green, int blue)
{
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    // There is no room for a terminating null, so the length must be passed when the string is
    // made.
    wchar_t text[6];
    const int channels[3] = {clampTo(red, 0, 255), clampTo(green, 0, 255), clampTo(blue, 0, 255)};
    for (int i = 0; i < 3; ++i) {
        // The high four bits give the first digit, the low four the second: 200 is 12 and 8,
        // written C8.
        text[2 * i] = kDigits[channels[i] >> 4];
        text[2 * i + 1] = kDigits[channels[i] & 15];
    }
    return wxString(text, 6);
}

wxString NormalizeHtmlColor(const wxString& text)
{
    const std::optional<uint32_t> rgba = readHexColor(text, HexColorText::PickerField);
    if (!rgba)
        return wxString();
    // Red sits in the top byte; the lowest byte is dropped, as the text has six digits only.
    return RGBtoHtmlColor((*rgba >> 24) & 255, (*rgba >> 16) & 255, (*rgba >> 8) & 255);
}

wxColour HtmlColorToRGB(const wxString& text)
{
    const std::optional<uint32_t> rgba = readHexColor(text, HexColorText::PickerField);
    if (!rgba)
        return wxColour();  // the toolkit's invalid colour
    return uint32ToWxColor(*rgba);
}

}  // namespace detail

bool isHtmlColor(wxString text)
{
    return readHexColor(text, HexColorText::PickerField).has_value();
}
