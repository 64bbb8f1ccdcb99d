/*
 * Works out the popups' sizes, places and line breaks from plain numbers and a measuring callback.
 * The width limit feeds the wrapping, the measured text feeds a size function, and that size feeds
 * the matching position function. The limit uses the same room and edge distances as the size and
 * position, so they must change together.
 */
#include "SvgCanvasPopupGeometry.h"

#include "UtilsInterface.h"

#include <algorithm>
#include <cmath>

namespace {

// Room around the text, and the popups' distance from the canvas's top or bottom edge.
int sideRoom()
{
    return ScreenScale(10);
}
int endRoom()
{
    return ScreenScale(6);
}
int iconRoom()
{
    return ScreenScale(20);
}
int edgeDistance()
{
    return ScreenScale(10);
}

// A measured length as whole pixels; a measurement that is not a finite positive number
// counts as nothing.
int wholeLength(double value)
{
    // NaN > 0 is false, so the negated test catches NaN along with zero and negatives; infinity
    // needs its own check.
    if (!(value > 0) || !std::isfinite(value))
        return 0;
    // Capped before the cast, because converting a double beyond int's range is undefined.
    return int(std::min(value, 1e6));
}

}  // namespace

wxSize helpPopupSize(double textWidth, double textHeight)
{
    return wxSize(wholeLength(textWidth) + 2 * sideRoom(), wholeLength(textHeight) + 2 * endRoom());
}

wxSize infoPopupSize(double textWidth, double textHeight)
{
    return wxSize(iconRoom() + wholeLength(textWidth) + 2 * sideRoom(), wholeLength(textHeight) + 2 * endRoom());
}

wxPoint helpPopupPosition(wxSize client, wxSize popup)
{
    return wxPoint((client.x - popup.x) / 2, client.y - popup.y - edgeDistance());
}

wxPoint infoPopupPosition(wxSize client, wxSize popup)
{
    return wxPoint((client.x - popup.x) / 2, edgeDistance());
}

int helpPopupTextWidthLimit(wxSize client)
{
    // Where ScreenScale(10) is 10, a 300 pixel client gives 300 - 20 - 20 = 260.
    return std::max(1, client.x - 2 * sideRoom() - 2 * edgeDistance());
}

wxString wrapPopupText(const wxString& text, int limit, const std::function<double(const wxString&)>& measure)
{
    if (measure(text) <= limit)
        return text;
    wxString wrapped;
    wxString line;
    size_t start = 0;
    // Greedy filling: with limit 5 and one unit per character, "aa bb cc" becomes "aa bb\ncc".
    while (start <= text.length()) {
        size_t end = text.find(' ', start);
        if (end == wxString::npos)
            end = text.length();
        const wxString word = text.substr(start, end - start);
        const wxString longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && measure(longer) > limit) {
            wrapped += (wrapped.empty() ? "" : "\n") + line;
            line = word;
        } else {
            line = longer;
        }
        start = end + 1;
    }
    // The loop stores a line only when the next word overflows it, so the last one is still
    // pending here.
    if (!line.empty())
        wrapped += (wrapped.empty() ? "" : "\n") + line;
    return wrapped;
}
