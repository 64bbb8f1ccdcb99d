#pragma once
// Fitting pasted or placed elements into the icon: when their union box is larger than an
// area (or always, for a badge), they are scaled by one factor that keeps their proportions
// and moved so that the box's top left corner lands on the area's origin.
#include <vector>

namespace wxlunasvg {
class SVGElement;
}

struct FitArea {
    double x = 0, y = 0;  // origin
    double width = 0, height = 0;
};

struct FitOptions {
    bool alwaysScale = false;  // a badge is scaled up or down to the area
    bool scaleStrokeWidths = true;
};

// The elements and everything below them are mapped by x' = ox + s·(x − U.x1) (and likewise
// y), where U is the union of their exact boxes and s the larger factor with which U fits the
// area; an axis along which U has no extent does not limit s. Nothing is done when the
// elements already fit (unless always scaled), when the area has no positive size, when U
// has no extent at all or is not finite: nothing is ever mirrored, and no number written is
// nan or inf. The document must be laid out; the caller lays it out again afterwards.
// False when nothing was changed.
bool fitElementsIntoArea(const std::vector<wxlunasvg::SVGElement*>& elements, const FitArea& area,
                         const FitOptions& options);
