/*
 * Moves shapes by writing new position attributes worked out from a snapshot of their geometry.
 * MoveCommand pairs its element and snapshot lists by index, so running it twice with an offset of
 * 5 leaves a shape 5 away, not 10. Undo goes through the base class and then drops the selection.
 */
#include "CommandsMove.h"

#include "CommandsGeometry.h"
#include "Selection.h"
#include "VectorHelpers.h"

#include "svgelement.h"

#include <cmath>
#include <utility>

using wxlunasvg::ElementID;

void moveElement(wxlunasvg::SVGElement* element, ElementAttributes snapshot, float dx, float dy)
{
    if (!element || !std::isfinite(dx) || !std::isfinite(dy))
        return;
    const ElementAttributes s = snapshotInUserUnits(element, snapshot);
    switch (element->id()) {
    case ElementID::Ellipse: writeNumbers(element, {{"cx", s.cx + dx}, {"cy", s.cy + dy}}); break;
    case ElementID::Line:
        writeNumbers(element, {{"x1", s.x1 + dx}, {"y1", s.y1 + dy}, {"x2", s.x2 + dx}, {"y2", s.y2 + dy}});
        break;
    case ElementID::Path: {
        std::string moved;
        // The matrix is a plain translation, and "d" is written only when the transform succeeds,
        // so data it refuses stays in place.
        if (transformPathData(s.d, {1, 0, 0, 1, dx, dy}, moved))
            element->setAttribute("d", moved);
        break;
    }
    case ElementID::Polygon:
    case ElementID::Polyline: {
        std::string moved;
        if (rewritePoints(
                s.points, [dx, dy](const std::string& p) { return movePolylinePointsV2(p, dx, dy); }, moved))
            element->setAttribute("points", moved);
        break;
    }
    // Width and height are not written, so a rect only changes position.
    case ElementID::Rect: writeNumbers(element, {{"x", s.x + dx}, {"y", s.y + dy}}); break;
    default: break;
    }
}

MoveCommand::MoveCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots, float dx,
                         float dy)
    : GeometryCommand(std::move(elements), std::move(snapshots)), m_dx(dx), m_dy(dy)
{}

Result<Effect> MoveCommand::execute()
{
    if (!hasWork())
        return Effect::unchanged;
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        moveElement(m_elements[i].element(), m_snapshots[i], m_dx, m_dy);
    return Effect::changed;
}

void MoveCommand::undo()
{
    GeometryCommand::undo();
    clearSelectedElements();
}
