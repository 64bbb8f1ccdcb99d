/*
 * Resizes elements by mapping their boxes from one enclosing box to another, optionally scaling
 * stroke widths along. Each run starts from the snapshots and the stored boxes, not from the
 * elements' present state, so running it again does not add to an earlier resize.
 */
#include "CommandsResize.h"

#include "CommandsGeometry.h"
#include "UtilsBoxes.h"
#include "VectorHelpers.h"
#include "ViewRefresh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The stroke factor of one element: the larger magnitude of the two box scales, leaving out
// a direction in which the old box has no extent; 1 when it has none in either.
float strokeFactor(const floatBox& oldBox, const floatBox& newBox)
{
    // A box of 10 by 20 resized to 20 by 30 has scales 2 and 1.5, so the factor is 2. The
    // magnitude is used because a flipped box has a negative scale.
    float factor = 0.0f;
    bool any = false;
    const float oldW = oldBox.x2 - oldBox.x1, oldH = oldBox.y2 - oldBox.y1;
    if (oldW != 0.0f) {
        factor = std::fabs((newBox.x2 - newBox.x1) / oldW);
        any = true;
    }
    // A horizontal line has no height, so only its width counts here and a division by zero is
    // avoided.
    if (oldH != 0.0f) {
        factor = std::max(factor, std::fabs((newBox.y2 - newBox.y1) / oldH));
        any = true;
    }
    return any ? factor : 1.0f;
}

}  // namespace

ResizeCommand::ResizeCommand(std::vector<wxlunasvg::Element> elements, std::vector<ElementAttributes> snapshots,
                             std::vector<floatBox> boxes, floatBox from, floatBox to, bool scaleStrokeWidths)
    : GeometryCommand(std::move(elements), std::move(snapshots), std::move(boxes)), m_from(from), m_to(to),
      m_scaleStrokeWidths(scaleStrokeWidths)
{}

Result<Effect> ResizeCommand::execute()
{
    if (!hasWork())
        return Effect::unchanged;
    if (m_boxes.size() != m_elements.size())
        return Effect::changed;
    const std::vector<floatBox> mapped = TransformBoundingBoxes(m_boxes, m_from, m_to);
    if (mapped.size() != m_elements.size())
        return Effect::changed;
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        wxlunasvg::SVGElement* element = m_elements[i].element();
        if (!element)
            continue;
        mapElementBetweenBoxes(element, m_snapshots[i], m_boxes[i], mapped[i]);
        if (m_scaleStrokeWidths) {
            // The snapshot's style goes back first, so that the factor applies to the original
            // stroke width and not to one an earlier run has scaled.
            m_snapshots[i].setStyleAttributesToElement(element);
            resizeElementStrokeWidth(m_elements[i], strokeFactor(m_boxes[i], mapped[i]));
        }
    }
    return Effect::changed;
}

void ResizeCommand::undo()
{
    if (!hasWork())
        return;
    GeometryCommand::undo();
    // Style is written by execute only when strokes are scaled, so only then does it need to go
    // back.
    if (m_scaleStrokeWidths)
        for (std::size_t i = 0; i < m_elements.size(); ++i)
            if (m_elements[i].element())
                m_snapshots[i].setStyleAttributesToElement(m_elements[i].element(),
                                                           ElementAttributes::WriteMode::Exact);
}
