/*
 * Puts each element through one affine matrix, working from the stored snapshots, so running it
 * again does not compound the transform.
 */
#include "CommandsMatrix.h"

#include "CommandsGeometry.h"
#include "VectorHelpers.h"

#include <utility>

MatrixTransformCommand::MatrixTransformCommand(std::vector<wxlunasvg::Element> elements,
                                               std::vector<ElementAttributes> snapshots, std::vector<floatBox> boxes,
                                               double a, double b, double c, double d, double e, double f)
    : GeometryCommand(std::move(elements), std::move(snapshots), std::move(boxes)), m_a(a), m_b(b), m_c(c), m_d(d),
      m_e(e), m_f(f)
{}

floatPoint MatrixTransformCommand::transformPoint(floatPoint point) const
{
    // With a=2, d=3, e=5, f=1 and b=c=0, the point (1, 1) goes to (7, 4).
    return AffineMap{m_a, m_b, m_c, m_d, m_e, m_f}.map(point.x, point.y);
}

Result<std::string> MatrixTransformCommand::transformPolylinePoints(const std::string& points) const
{
    return mapPolylinePoints(points, [this](floatPoint p) { return transformPoint(p); });
}

Result<Effect> MatrixTransformCommand::execute()
{
    if (!hasWork())
        return Effect::unchanged;
    const AffineMap map{m_a, m_b, m_c, m_d, m_e, m_f};
    // A single NaN or infinity would spread into the written coordinates, so this is checked
    // before the first element is touched.
    if (!map.isFinite())
        return Effect::changed;
    // Elements and snapshots pair up by index, so both lists must keep the same order.
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        mapElementAffine(m_elements[i].element(), m_snapshots[i], map, false);
    return Effect::changed;
}
