/*
 * Scales and moves a set of elements so that their common box fits an area. unionBox measures
 * them, one uniform factor and an offset are worked out from that box, and the same map is applied
 * to every node below each element. All checks come before the first write, so a false return
 * leaves the elements as they were.
 */
#include "CommandsFitting.h"

#include "CommandsGeometry.h"
#include "ElementAttributes.h"
#include "ElementWalk.h"
#include "VectorHelpers.h"

#include "svgelement.h"

#include <algorithm>
#include <cmath>
#include <limits>

using wxlunasvg::SVGElement;

namespace {

// The corners are meaningful only when this returns true. Boxes that are invalid or not finite are
// passed over, so one of them does not spoil the union.
bool unionBox(const std::vector<SVGElement*>& elements, double& x1, double& y1, double& x2, double& y2)
{
    bool any = false;
    for (const SVGElement* element : elements) {
        const wxlunasvg::Rect box = element->exactBoundingBox();
        if (!box.isValid() || !std::isfinite(box.x) || !std::isfinite(box.y) || !std::isfinite(box.right()) ||
            !std::isfinite(box.bottom()))
            continue;
        if (!any) {
            x1 = box.x, y1 = box.y, x2 = box.right(), y2 = box.bottom();
            any = true;
            continue;
        }
        x1 = std::min<double>(x1, box.x), y1 = std::min<double>(y1, box.y);
        x2 = std::max<double>(x2, box.right()), y2 = std::max<double>(y2, box.bottom());
    }
    return any;
}

// The factor along one axis; infinity when the content has no extent along it.
double axisFactor(double area, double extent)
{
    return extent > 0.0 ? area / extent : std::numeric_limits<double>::infinity();
}

}  // namespace

bool fitElementsIntoArea(const std::vector<SVGElement*>& elements, const FitArea& area, const FitOptions& options)
{
    // Written as !(x > 0) so that NaN is refused along with zero and negative sizes.
    if (!(area.width > 0.0) || !(area.height > 0.0) || !std::isfinite(area.x) || !std::isfinite(area.y) ||
        !std::isfinite(area.width) || !std::isfinite(area.height))
        return false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!unionBox(elements, x1, y1, x2, y2))
        return false;
    const double width = x2 - x1, height = y2 - y1;
    const bool needed = area.width < width || area.height < height;
    if (!needed && !options.alwaysScale)
        return false;
    // An infinite factor loses in std::min, so a flat axis drops out; if both axes are flat, the
    // next check stops.
    const double s = std::min(axisFactor(area.width, width), axisFactor(area.height, height));
    if (!std::isfinite(s) || !(s > 0.0))
        return false;
    // A 48 by 24 box at (10, 4) fitted into a 24 by 24 area at (0, 0) gives s = min(0.5, 1) = 0.5
    // and offsets -5 and -2, so (10, 4) lands on (0, 0) and (58, 28) on (24, 12).
    const AffineMap map{s, 0, 0, s, area.x - s * x1, area.y - s * y1};
    if (!map.isFinite())
        return false;
    for (SVGElement* element : elements)
        walkElements(element, [&](SVGElement* node) {
            ElementAttributes snapshot;
            snapshot.getAttributesFromElement(node);
            mapElementAffine(node, snapshot, map, false);
            if (options.scaleStrokeWidths)
                resizeElementStrokeWidth(wxlunasvg::Element(node), static_cast<float>(s));
            return true;
        });
    return true;
}
