#include "TextToWidth.h"

const wxString& textEllipsis()
{
    static const wxString text = wxString::FromUTF8("\xE2\x80\xA6");
    return text;
}

wxString textToWidth(const wxString& text, int available, const TextMeasure& measure, bool cut)
{
    if (!cut && measure(text) <= available)
        return text;
    // The longest beginning that fits with the ellipsis, found by halving: widths only grow
    // with the characters added.
    std::size_t fits = 0;
    std::size_t tooLong = text.length() + 1;
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        if (measure(text.Left(middle) + textEllipsis()) <= available)
            fits = middle;
        else
            tooLong = middle;
    }
    return text.Left(fits) + textEllipsis();
}
