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
    if (!(value > 0) || !std::isfinite(value))
        return 0;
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
