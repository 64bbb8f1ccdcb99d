/*
 * Answers pointer questions in document coordinates: which shape is near a point, which shapes a
 * rectangle reaches, and whether a point is over the selection's box. The first two scan the
 * elements from the end and share isCandidate, which filters by kind and, on request, by
 * visibility before the geometry test. The third looks at the box alone.
 */
#include "ElementPick.h"

#include "PathHitTest.h"
#include "VectorHelpers.h"
#include "svgelement.h"

#include <algorithm>
#include <cmath>

namespace {

bool isPickableKind(wxlunasvg::ElementID id)
{
    return id == wxlunasvg::ElementID::Path || isBasicShapeKind(id);
}

bool isShown(const wxlunasvg::SVGElement& node)
{
    return !node.isHiddenElement() && node.visibility() == 0;
}

bool isCandidate(const wxlunasvg::Element& element, PickHidden hidden)
{
    const wxlunasvg::SVGElement* node = element.element();
    if (node == nullptr || !isPickableKind(node->id()))
        return false;
    return hidden == PickHidden::include || isShown(*node);
}

}  // namespace

wxlunasvg::Element pickTopmostElement(const std::vector<wxlunasvg::Element>& elements, floatPoint point,
                                      float tolerance, PickHidden hidden)
{
    // The negated comparison also rejects a tolerance that is not a number, which a plain
    // "tolerance <= 0" would let through.
    if (!(tolerance > 0) || !std::isfinite(tolerance) || !std::isfinite(point.x) || !std::isfinite(point.y))
        return {};
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        // isCandidate stands first, so the outline test runs only on non-null elements of a
        // pickable kind.
        if (isCandidate(*it, hidden) && IsPointNearWireframe(point, *it, tolerance))
            return *it;
    }
    return {};
}

std::vector<wxlunasvg::Element> elementsTouchedByRect(const std::vector<wxlunasvg::Element>& elements,
                                                      const floatBox& rect, PickHidden hidden)
{
    std::vector<wxlunasvg::Element> touched;
    if (!std::isfinite(rect.x1) || !std::isfinite(rect.y1) || !std::isfinite(rect.x2) || !std::isfinite(rect.y2))
        return touched;
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (isCandidate(*it, hidden) && DoesRectIntersectElement(rect, *it))
            touched.push_back(*it);
    return touched;
}

bool isOverSelection(const floatBox& selectionBox, floatPoint point, float tolerance)
{
    const float values[] = {selectionBox.x1, selectionBox.y1, selectionBox.x2, selectionBox.y2,
                            point.x,         point.y,         tolerance};
    for (float value : values)
        if (!std::isfinite(value))
            return false;
    if (tolerance < 0)
        return false;
    // Sorting the corners accepts a box given either way round: x1 = 10, x2 = 2 and tolerance 1
    // give 1 to 11, edges included.
    const float left = std::min(selectionBox.x1, selectionBox.x2) - tolerance;
    const float right = std::max(selectionBox.x1, selectionBox.x2) + tolerance;
    const float top = std::min(selectionBox.y1, selectionBox.y2) - tolerance;
    const float bottom = std::max(selectionBox.y1, selectionBox.y2) + tolerance;
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
}
