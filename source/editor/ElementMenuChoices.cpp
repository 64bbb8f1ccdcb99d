/*
 * Supports geometry commands on selected elements with attribute snapshots, a widened selection
 * and a centring shift.
 */
#include "ElementMenuChoices.h"

#include "Selection.h"

#include <algorithm>
#include <cmath>

std::vector<ElementAttributes> elementSnapshots(const std::vector<wxlunasvg::Element>& elements)
{
    std::vector<ElementAttributes> snapshots(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i)
        snapshots[i].getAttributesFromElement(elements[i].element());
    return snapshots;
}

void widenSelectionToGroupContents()
{
    if (hasGroupsInSelectedElements())
        addChildrenToSelectedElements();
}

float centringShift(float low, float high, float extent, int decimals)
{
    const float sum = low + high;
    const auto shift = float(double(extent) * 0.5 - double(sum) * 0.5);
    if (!std::isfinite(shift))
        return 0.0f;
    // With 2 decimals the threshold is 0.005, so 0.004 becomes 0 and 0.006 is kept. Negative
    // decimals count as 0.
    const double halfUnit = 0.5 * std::pow(10.0, -std::max(decimals, 0));
    return std::fabs(shift) < halfUnit ? 0.0f : shift;
}
