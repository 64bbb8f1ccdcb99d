#pragma once
// The colour arithmetic of the colour picker: the integer HSV triple that is the picker's
// model, its conversion to 8-bit RGB and back, CMYK percentages, and HTML colour text
// (checking, normalising, reading, writing). Every number the picker shows passes through
// these functions, so their rounding decides what the user sees: wherever a value is rounded
// here, halves go away from zero (127.5 gives 128).
// Channels are 0..255, percentages 0..100; inputs outside those ranges are clamped to them.
#include <wx/colour.h>
#include <wx/string.h>

#include <cstdint>

namespace detail {

// Hue in degrees (0..359 from the picker's controls), saturation and value in percent.
struct HSV {
    int32_t hue = 0;
    int32_t saturation = 0;
    int32_t value = 0;
    bool operator==(const HSV& other) const
    {
        return hue == other.hue && saturation == other.saturation && value == other.value;
    }
};

struct RGB {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const RGB& other) const { return red == other.red && green == other.green && blue == other.blue; }
};

// Cyan, magenta, yellow and black in percent.
struct CMYK {
    int cyan = 0;
    int magenta = 0;
    int yellow = 0;
    int black = 0;
    bool operator==(const CMYK& other) const
    {
        return cyan == other.cyan && magenta == other.magenta && yellow == other.yellow && black == other.black;
    }
};

// Saturation 0 gives the grey of the value whatever the hue. A hue of 360 is the same as 0;
// a negative hue falls in the last sector (magenta to red) whatever its size.
RGB HSVtoRGB(const HSV& hsv);

// The hue may come out as 360: a red just short of a full turn (255, 0, 1 is 359.76 degrees)
// rounds up to it. Users of the triple tolerate that: the picker's hue field and hue bar clamp
// it to 359, and HSVtoRGB treats it like 0. Greys have hue 0.
HSV RGBtoHSV(int red, int green, int blue);

// Black gives (0, 0, 0, 100).
CMYK RGBtoCMYK(int red, int green, int blue);
RGB CMYKtoRGB(const CMYK& cmyk);

// Six upper-case hexadecimal digits without "#" ("0A00FF").
wxString RGBtoHtmlColor(int red, int green, int blue);

// For a text that isHtmlColor accepts: the six-digit upper-case form without "#" ("#abc"
// gives "AABBCC"). Empty for a text it refuses.
wxString NormalizeHtmlColor(const wxString& text);

// The opaque colour of an acceptable HTML colour text; the toolkit's invalid colour (wxColour())
// for a text that isHtmlColor refuses.
wxColour HtmlColorToRGB(const wxString& text);

}  // namespace detail

// True when the text, once white space at both ends is removed, is an optional "#" followed by
// exactly three or six hexadecimal digits in either case. The caller's text is not changed.
bool isHtmlColor(wxString text);
