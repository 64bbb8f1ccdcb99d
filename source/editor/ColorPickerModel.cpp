/*
 * Holds the chosen colour in two forms, m_rgb and m_hsv, and each change rewrites both so that
 * they keep describing one colour. CMYK, HTML, recent colours and the revert all end in applyRGB;
 * applyHSV is the one path that derives in the other direction.
 */
#include "ColorPickerModel.h"

#include <algorithm>

namespace {

detail::RGB startOf(const wxColour& colour)
{
    if (!colour.IsOk() || colour.Alpha() == 0)
        return {};
    return {colour.Red(), colour.Green(), colour.Blue()};
}

}  // namespace

ColorPickerModel::ColorPickerModel(const wxColour& initial) : m_initial(initial), m_start(startOf(initial))
{
    applyRGB(m_start);
}

detail::CMYK ColorPickerModel::cmyk() const
{
    return detail::RGBtoCMYK(m_rgb.red, m_rgb.green, m_rgb.blue);
}

wxString ColorPickerModel::html() const
{
    return detail::RGBtoHtmlColor(m_rgb.red, m_rgb.green, m_rgb.blue);
}

wxColour ColorPickerModel::current() const
{
    return wxColour(m_rgb.red, m_rgb.green, m_rgb.blue, wxALPHA_OPAQUE);
}

bool ColorPickerModel::initialShown() const
{
    return m_initial.IsOk() && m_initial.Alpha() != 0;
}

int ColorPickerModel::barHue() const
{
    return std::clamp(int(m_hsv.hue), 0, 359);
}

void ColorPickerModel::applyHSV(const detail::HSV& hsv)
{
    // The triple is kept as given, not derived back from the RGB: {200, 0, 50} becomes the grey
    // 128, for which RGBtoHSV would answer hue 0 and lose the 200.
    m_hsv = hsv;
    m_rgb = detail::HSVtoRGB(hsv);
}

void ColorPickerModel::applyRGB(const detail::RGB& rgb)
{
    m_rgb = {std::clamp(rgb.red, 0, 255), std::clamp(rgb.green, 0, 255), std::clamp(rgb.blue, 0, 255)};
    m_hsv = detail::RGBtoHSV(m_rgb.red, m_rgb.green, m_rgb.blue);
}

void ColorPickerModel::applyCMYK(const detail::CMYK& cmyk)
{
    applyRGB(detail::CMYKtoRGB(cmyk));
}

bool ColorPickerModel::applyHtml(const wxString& text)
{
    if (!isHtmlColor(text))
        return false;
    return applyColour(detail::HtmlColorToRGB(text));
}

bool ColorPickerModel::applyColour(const wxColour& colour)
{
    if (!colour.IsOk())
        return false;
    // Alpha is dropped, so a valid colour with alpha 0 gives its channels here, whereas startOf
    // turns it into black.
    applyRGB({colour.Red(), colour.Green(), colour.Blue()});
    return true;
}

void ColorPickerModel::revert()
{
    applyRGB(m_start);
}
