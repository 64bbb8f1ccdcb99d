#include "SvgCanvasSelectionFrame.h"

#include <cmath>

namespace {

// Far beyond any zoom of the canvas; keeps the pixel arithmetic within int.
constexpr double kLargestPixel = 1.0e8;

bool pixelFits(double value)
{
    return std::isfinite(value) && std::fabs(value) <= kLargestPixel;
}

}  // namespace

wxString selectionSizeLabel(float width, float height)
{
    return wxString(floatToString(width, 2) + " x " + floatToString(height, 2));
}

SelectionFrame selectionFrame(const floatBox& box, float zoom)
{
    SelectionFrame result;
    const double width = double(box.x2) - box.x1;
    const double height = double(box.y2) - box.y1;
    const double x = double(box.x1) * zoom, y = double(box.y1) * zoom;
    const double pw = width * zoom, ph = height * zoom;
    if (!pixelFits(x) || !pixelFits(y) || !pixelFits(pw) || !pixelFits(ph))
        return result;
    const int x0 = int(x), y0 = int(y), w = int(pw), h = int(ph);
    if (w == 0 && h == 0)
        return result;
    result.shown = true;
    result.frame = wxRect(x0, y0, w, h);
    const int right = x0 + w - 1, bottom = y0 + h - 1;
    const int middleX = x0 + w / 2, middleY = y0 + h / 2;
    result.handles = {wxPoint(x0, y0),         wxPoint(middleX, y0), wxPoint(right, y0),       wxPoint(x0, middleY),
                      wxPoint(right, middleY), wxPoint(x0, bottom),  wxPoint(middleX, bottom), wxPoint(right, bottom)};
    result.label = selectionSizeLabel(float(width), float(height));
    // Ten pixels below the frame whatever the display scale, or above it where the view ends.
    result.labelTop = wxPoint(middleX, y0 + h + 10);
    result.labelBottomAbove = y0 - 10;
    return result;
}
