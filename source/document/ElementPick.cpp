/*
 * Finds the element under a point by testing paths and basic shapes against their outlines, from
 * the back of the list to the front, so the last one listed wins. Nothing found gives an empty
 * Element.
 */
#include "ElementPick.h"

#include "PathHitTest.h"
#include "VectorHelpers.h"
#include "svgelement.h"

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

}  // namespace

wxlunasvg::Element pickTopmostElement(const std::vector<wxlunasvg::Element>& elements, floatPoint point,
                                      float tolerance, PickHidden hidden)
{
    // Written as a negated comparison so that a NaN tolerance is refused too, along with zero and
    // negative ones.
    if(!(tolerance > 0) || !std::isfinite(tolerance) || !std::isfinite(point.x) || !std::isfinite(point.y))
        return {};
    for(auto it = elements.rbegin(); it != elements.rend(); ++it) {
        const wxlunasvg::SVGElement* node = it->element();
        if(node == nullptr || !isPickableKind(node->id()))
            continue;
        if(hidden == PickHidden::skip && !isShown(*node))
            continue;
        if(IsPointNearWireframe(point, *it, tolerance))
            return *it;
    }
    return {};
}
