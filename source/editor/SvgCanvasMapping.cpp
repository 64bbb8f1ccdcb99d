#include "SvgCanvasMapping.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// One side of the scrollable area, truncated toward zero.
int scrollableSide(float units, float zoom)
{
    const double pixels = double(units) * double(zoom);
    if (!(pixels > 0) || std::isnan(pixels))
        return 0;
    if (pixels >= double(kMaxScrollableSide))
        return kMaxScrollableSide;
    return int(pixels);
}

// A pixel position held within the whole-number range, NaN as 0.
int wholePixel(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::clamp(value, -double(kMaxScrollableSide), double(kMaxScrollableSide)));
}

// The view start along one axis: the point's pixel less half the client side. Held within the
// scrollable side, the whole unit at or before it; otherwise the next whole unit, and the
// lead that moves the point by as much.
std::pair<int, int> centredStart(float coordinate, float zoom, float margin, int client, int scrollable,
                                 int pixelsPerUnit)
{
    if (pixelsPerUnit <= 0)
        return {0, 0};
    const int wanted = wholePixel((double(coordinate) + margin) * zoom) - client / 2;
    const int start = std::max(0, std::min(wanted, scrollable - client));
    if (start != wanted)
        return {start / pixelsPerUnit, 0};
    const int lead = (pixelsPerUnit - start % pixelsPerUnit) % pixelsPerUnit;
    return {(start + lead) / pixelsPerUnit, lead};
}

}  // namespace

wxSize scrollableSize(float docWidth, float docHeight, float margin, float zoom)
{
    return wxSize(scrollableSide(docWidth + 2 * margin, zoom), scrollableSide(docHeight + 2 * margin, zoom));
}

floatPoint unscrolledToDocument(wxPoint unscrolled, float zoom, float margin)
{
    return floatPoint{float(unscrolled.x) / zoom - margin, float(unscrolled.y) / zoom - margin};
}

wxPoint documentToUnscrolled(floatPoint point, float zoom, float margin)
{
    return wxPoint(wholePixel(std::round((double(point.x) + margin) * zoom)),
                   wholePixel(std::round((double(point.y) + margin) * zoom)));
}

floatPoint viewCentre(wxPoint unscrolledOrigin, wxSize client, float zoom, float margin)
{
    return floatPoint{(float(unscrolledOrigin.x) + float(client.x) * 0.5f) / zoom - margin,
                      (float(unscrolledOrigin.y) + float(client.y) * 0.5f) / zoom - margin};
}

CentredViewStart centredViewStart(floatPoint point, float zoom, float margin, wxSize client, wxSize scrollable,
                                  wxSize pixelsPerUnit)
{
    const auto [unitsX, leadX] = centredStart(point.x, zoom, margin, client.x, scrollable.x, pixelsPerUnit.x);
    const auto [unitsY, leadY] = centredStart(point.y, zoom, margin, client.y, scrollable.y, pixelsPerUnit.y);
    return {wxPoint(unitsX, unitsY), wxPoint(leadX, leadY)};
}

float loadedDocumentMargin(float docWidth)
{
    return 3 * docWidth;
}

floatPoint centreAfterResize(floatPoint previousCentre, float docWidth, float docHeight, float zoom, wxSize client)
{
    const auto fits = [zoom](float side, int pixels) {
        return std::isfinite(side) && side >= 0 && std::isfinite(zoom) && zoom > 0 && side * zoom <= float(pixels);
    };
    return floatPoint{fits(docWidth, client.x) ? docWidth / 2 : previousCentre.x,
                      fits(docHeight, client.y) ? docHeight / 2 : previousCentre.y};
}
