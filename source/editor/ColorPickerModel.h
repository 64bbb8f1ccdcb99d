#pragma once
// The colour picker's model: the colour being chosen, kept both as the integer HSV triple the
// picker's hue, saturation and brightness controls show and as the exact 8-bit RGB the user
// gave. A change that names an RGB colour (the RGB, CMYK or HTML fields, a recent swatch, the
// revert) keeps that colour exactly and derives the triple from it; a change of the triple
// (the H, S, B fields, the square, the strip) derives the RGB from the triple. So a colour
// opened and accepted comes back unchanged, however often.
#include "ColorPickerConversions.h"

#include <wx/colour.h>
#include <wx/string.h>

// The picker's ten number fields, in the order the picker makes and lays them out.
enum class ColorField : int {
    hue = 0,
    saturation = 1,
    brightness = 2,
    red = 3,
    green = 4,
    blue = 5,
    cyan = 6,
    magenta = 7,
    yellow = 8,
    black = 9
};
constexpr int kColorFieldCount = 10;

class ColorPickerModel {
public:
    // An invalid colour, or one with alpha 0 (the marker for none), starts from opaque black,
    // and the preview leaves the initial colour's half unpainted.
    explicit ColorPickerModel(const wxColour& initial);

    const detail::HSV& hsv() const { return m_hsv; }
    const detail::RGB& rgb() const { return m_rgb; }
    detail::CMYK cmyk() const;
    // Six upper-case digits without "#".
    wxString html() const;
    // The chosen colour, opaque.
    wxColour current() const;
    // The colour the picker was opened with, as given (it may be invalid or transparent).
    const wxColour& initial() const { return m_initial; }
    // Whether the preview paints the initial colour: valid and not fully transparent.
    bool initialShown() const;
    // The hue the strip and the square show: the triple's hue held to 0..359.
    int barHue() const;

    void applyHSV(const detail::HSV& hsv);
    void applyRGB(const detail::RGB& rgb);
    void applyCMYK(const detail::CMYK& cmyk);
    // False, with nothing changed, for a text isHtmlColor refuses.
    bool applyHtml(const wxString& text);
    // A recent colour; false, with nothing changed, for an invalid one.
    bool applyColour(const wxColour& colour);
    // Back to the initial colour (black when it is not shown).
    void revert();

private:
    wxColour m_initial;
    detail::RGB m_start;
    detail::HSV m_hsv;
    detail::RGB m_rgb;
};
