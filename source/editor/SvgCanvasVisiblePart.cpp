#include "SvgCanvasVisiblePart.h"

#include <climits>
#include <cmath>

namespace {

int wholePixels(double value)
{
    if (!(value >= 0) || !std::isfinite(value))
        return 0;
    return value >= double(INT_MAX / 2) ? INT_MAX / 2 : int(value);
}

}  // namespace

wxSize documentPixelSize(float width, float height, float zoom)
{
    if (!(zoom > 0) || !std::isfinite(zoom))
        return wxSize(0, 0);
    return wxSize(wholePixels(double(width) * zoom), wholePixels(double(height) * zoom));
}

wxRect visibleDocumentPart(wxSize documentPixels, wxPoint documentOrigin, wxSize client)
{
    if (documentPixels.x <= 0 || documentPixels.y <= 0 || client.x <= 0 || client.y <= 0)
        return wxRect();
    const wxRect whole(wxPoint(0, 0), documentPixels);
    const wxRect part = whole.Intersect(wxRect(-documentOrigin, client));
    return part.IsEmpty() ? wxRect() : part;
}
