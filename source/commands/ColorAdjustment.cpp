/*
 * Recolours one hexadecimal colour text according to a mode. transformColor filters out what it
 * must not touch, parses the text, changes the three channels and writes them back with the
 * original alpha. Parameters are brought into range there, before the channel helpers use them.
 * Hue and lightness changes go through HSL and back, while the other modes work on the bytes
 * directly.
 */
#include "ColorAdjustment.h"

#include "Utils.h"
#include "UtilsColorConversions.h"

#include <wx/colour.h>

#include <algorithm>
#include <cmath>

namespace {

// The cast cuts off any fraction, so callers round first.
int clampByte(double value)
{
    return static_cast<int>(std::clamp(value, 0.0, 255.0));
}

// A lightness or channel fraction to its byte: trunc(v * 255 + 0.5), held to 0..255.
int fractionToByte(double value)
{
    return clampByte(std::trunc(value * 255.0 + 0.5));
}

// One channel along the hue circle: it climbs from p to q over the first sixth, stays at q to one
// half, falls back to p at two thirds and stays there. Callers pass a hue at most a third of a
// turn outside 0..1, so one correction is enough.
double hueChannel(double p, double q, double t)
{
    if (t < 0.0)
        t += 1.0;
    if (t > 1.0)
        t -= 1.0;
    if (t < 1.0 / 6.0)
        return p + (q - p) * 6.0 * t;
    if (t < 1.0 / 2.0)
        return q;
    if (t < 2.0 / 3.0)
        return p + (q - p) * (2.0 / 3.0 - t) * 6.0;
    return p;
}

// The dialogs' ranges. The dialogs hand whole numbers; anything else is made one the way the
// rules read it (truncated toward zero) only after it is inside the range, where that is
// defined.
double clampedWhole(double value, double low, double high)
{
    // A NaN would pass through the clamp, so callers check for finite values first.
    return std::trunc(std::clamp(value, low, high));
}

// A hue shift of any size, wrapped into -180..180: shifting by whole turns changes nothing.
double wrappedHue(double degrees)
{
    // 270 becomes -90, and 540 becomes 180.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped > 180.0)
        wrapped -= 360.0;
    else if (wrapped < -180.0)
        wrapped += 360.0;
    return wrapped;
}

}  // namespace

bool colorAdjustParametersUsable(int mode, double p1, double p2)
{
    if (mode < kColorAdjustBrightnessContrast || mode > kColorAdjustLevels)
        return true;
    return std::isfinite(p1) && std::isfinite(p2);
}

void hslFromRgb(int r, int g, int b, double& h, double& s, double& l)
{
    RgbToHsl(r / 255.0, g / 255.0, b / 255.0, h, s, l);
}

void rgbFromHsl(double h, double s, double l, int& r, int& g, int& b)
{
    // Without saturation there is no hue to apply, and all three channels equal the lightness.
    if (s == 0.0) {
        r = g = b = fractionToByte(l);
        return;
    }
    // Pure red (h 0, s 1, l 0.5) gives q = 1 and p = 0, and so 255, 0, 0.
    const double q = l < 0.5 ? l * (1.0 + s) : l + s - l * s;
    const double p = 2.0 * l - q;
    r = fractionToByte(hueChannel(p, q, h + 1.0 / 3.0));
    g = fractionToByte(hueChannel(p, q, h));
    b = fractionToByte(hueChannel(p, q, h - 1.0 / 3.0));
}

int applyBrightContrast(int channel, double brightness, double contrast)
{
    // Contrast scales the distance from 128 after brightness is added, so it scales the brightness
    // as well. Contrast 100 takes channel 100 to 72; contrast -100 takes every channel to 128.
    const double value = (brightness * 2.55 + channel - 128.0) * ((contrast + 100.0) / 100.0) + 128.0;
    return clampByte(static_cast<double>(std::lround(value)));
}

int applyLevels(int channel, int inLow, int inHigh, int outLow, int outHigh)
{
    // The range is at least 1, which avoids a division by zero. With inHigh at or below inLow the
    // mapping becomes a threshold: inLow and below give outLow, anything above gives outHigh.
    const double range = (inHigh > inLow ? inHigh : inLow + 1) - inLow;
    // With 50..230 mapped onto 0..255, channel 140 lies at 0.5 and becomes 128.
    const double x = std::clamp((channel - inLow) / range, 0.0, 1.0);
    return clampByte(std::trunc((outHigh - outLow) * x + outLow + 0.5));
}

void applyHueSat(int& r, int& g, int& b, double hue, double saturation)
{
    double h = 0.0, s = 0.0, l = 0.0;
    hslFromRgb(r, g, b, h, s, l);
    // The added turn keeps the sum positive for shifts down to -180 degrees, since fmod keeps the
    // sign: hue 0 shifted by -90 gives 0.75.
    h = std::fmod(hue / 360.0 + h + 1.0, 1.0);
    s = std::clamp((saturation / 100.0 + 1.0) * s, 0.0, 1.0);
    rgbFromHsl(h, s, l, r, g, b);
}

std::string transformColor(const std::string& value, int mode, double p1, double p2)
{
    if (value.empty() || value[0] != '#' || mode < kColorAdjustHot || mode > kColorAdjustLevels ||
        !colorAdjustParametersUsable(mode, p1, p2))
        return value;
    wxColour colour;
    if (!colorFromHexString(wxString::FromUTF8(value.data(), value.size()), colour))
        return value;
    int r = colour.Red(), g = colour.Green(), b = colour.Blue();
    switch (mode) {
    case kColorAdjustHot:
        r = applyLevels(r, 50, 230, 0, 255);
        g = applyLevels(g, 50, 230, 0, 255);
        b = applyLevels(b, 50, 230, 0, 255);
        break;
    case kColorAdjustDisabled:
    // The weights add up to 1, so greys keep their value; pure green becomes 182.
    case kColorAdjustDesaturate: r = g = b = clampByte(std::trunc(0.7152 * g + 0.2126 * r + 0.0722 * b + 0.5)); break;
    case kColorAdjustDark: {
        double h = 0.0, s = 0.0, l = 0.0;
        hslFromRgb(r, g, b, h, s, l);
        // Mirrors the lightness and keeps hue and saturation: black becomes white, and 0.2 becomes
        // 0.8.
        rgbFromHsl(h, s, 1.0 - l, r, g, b);
        break;
    }
    case kColorAdjustInvert:
        r = 255 - r;
        g = 255 - g;
        b = 255 - b;
        break;
    case kColorAdjustBrightnessContrast: {
        const double brightness = clampedWhole(p1, -100.0, 100.0);
        const double contrast = clampedWhole(p2, -100.0, 100.0);
        r = applyBrightContrast(r, brightness, contrast);
        g = applyBrightContrast(g, brightness, contrast);
        b = applyBrightContrast(b, brightness, contrast);
        break;
    }
    case kColorAdjustHueSaturation: applyHueSat(r, g, b, wrappedHue(p1), std::clamp(p2, -100.0, 100.0)); break;
    case kColorAdjustLevels: {
        const int shadow = static_cast<int>(clampedWhole(p1, 0.0, 255.0));
        const int highlight = static_cast<int>(clampedWhole(p2, 0.0, 255.0));
        r = applyLevels(r, shadow, highlight, 0, 255);
        g = applyLevels(g, shadow, highlight, 0, 255);
        b = applyLevels(b, shadow, highlight, 0, 255);
        break;
    }
    default: break;
    }
    wxColour result(static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b),
                    colour.Alpha());
    return colorToHexString(result).ToStdString();
}
