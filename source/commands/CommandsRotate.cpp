/*
 * Turns elements with one affine map about the centre of their shared box, passed with each
 * element's snapshot to mapElementAffine. The union is fixed at construction and each run starts
 * from the snapshots, so a repeated execute replaces the earlier result and does not add to it.
 */
#include "CommandsRotate.h"

#include "CommandsGeometry.h"
#include "VectorHelpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The turn about (cx, cy) as an affine map.
AffineMap rotationAbout(double cx, double cy, double angle)
{
    const double theta = angle * kPi / 180.0;
    const double cosine = std::cos(theta), sine = std::sin(theta);
    // Up to rounding, 90 degrees about (10, 10) gives {0, 1, -1, 0, 20, 0}, which takes (20, 10)
    // to (10, 20) and leaves the centre in place.
    return {cosine, sine, -sine, cosine, cx - cosine * cx + sine * cy, cy - sine * cx - cosine * cy};
}

}  // namespace

RotateCommand::RotateCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                             std::vector<floatBox> boxes, double angle)
    : GeometryCommand(std::move(elements), std::move(snapshots), std::move(boxes)), m_angle(angle),
      m_union(unionOfBoxes(m_boxes))
{}

floatPoint RotateCommand::rotatePoint(floatPoint point, float cx, float cy, double angle)
{
    return rotationAbout(cx, cy, angle).map(point.x, point.y);
}

Result<std::string> RotateCommand::transformPolylinePoints(const std::string& points, float cx, float cy, double angle)
{
    const AffineMap map = rotationAbout(cx, cy, angle);
    return mapPolylinePoints(points, [&map](floatPoint p) { return map.map(p.x, p.y); });
}

Result<Effect> RotateCommand::execute()
{
    if (!hasWork())
        return Effect::unchanged;
    if (!std::isfinite(m_angle) || !isFiniteBox(m_union))
        return Effect::changed;
    // Widened to double before adding, so the sum is not rounded to float.
    const AffineMap map =
        rotationAbout((double(m_union.x1) + m_union.x2) * 0.5, (double(m_union.y1) + m_union.y2) * 0.5, m_angle);
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        mapElementAffine(m_elements[i].element(), m_snapshots[i], map, true);
    return Effect::changed;
}
