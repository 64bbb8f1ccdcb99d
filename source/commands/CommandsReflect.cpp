/*
 * Mirrors by box mapping: the union box of the elements is mapped onto itself with two opposite
 * edges exchanged, and each element is carried from its own box to its mapped one.
 */
#include "CommandsReflect.h"

#include "CommandsGeometry.h"
#include "UtilsBoxes.h"

#include <algorithm>
#include <utility>

ReflectCommand::ReflectCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                               std::vector<floatBox> boxes, int mode)
    : GeometryCommand(std::move(elements), std::move(snapshots), std::move(boxes)), m_vertical(mode != 0)
{}

Result<Effect> ReflectCommand::execute()
{
    if (!hasWork())
        return Effect::unchanged;
    if (!m_measured) {
        m_boxes.clear();
        for (const wxlunasvg::Element& element : m_elements) {
            const wxlunasvg::Box box = element.exactBoundingBox();
            // Position and size become two corners, the form the box mapping works on.
            m_boxes.push_back({box.x, box.y, box.x + box.w, box.y + box.h});
        }
        m_measured = true;
    }
    const floatBox from = unionOfBoxes(m_boxes);
    floatBox to = from;
    // Exchanging the edges makes the scale negative: in a union from x 2 to 10, an edge at 4 goes
    // to 8.
    if (m_vertical)
        std::swap(to.y1, to.y2);
    else
        std::swap(to.x1, to.x2);
    const std::vector<floatBox> mapped = TransformBoundingBoxes(m_boxes, from, to);
    if (mapped.size() != m_elements.size())
        return Effect::changed;
    for (std::size_t i = 0; i < m_elements.size(); ++i)
        mapElementBetweenBoxes(m_elements[i].element(), m_snapshots[i], m_boxes[i], mapped[i]);
    return Effect::changed;
}
