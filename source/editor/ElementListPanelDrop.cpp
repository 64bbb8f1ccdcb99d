#include "ElementListPanelDrop.h"

#include "svgelement.h"

#include <algorithm>

namespace {

// Whether `target` is `container` or lies below it; matched by ordinal.
bool isSelfOrInside(const wxlunasvg::Element& target, const wxlunasvg::Element& container)
{
    if (target.isNull() || container.isNull())
        return false;
    const uint32_t ordinal = container.getOrdinal();
    for (const wxlunasvg::SVGElement* element = target.element(); element; element = element->parentElement())
        if (element->ordinal() == ordinal)
            return true;
    return false;
}

}  // namespace

ElementListDrop decideElementListDrop(const std::vector<ElementListRow>& rows, int pressedRow, int insertion,
                                      const std::vector<wxlunasvg::Element>& selected, bool alt)
{
    const int count = static_cast<int>(rows.size());
    if (count == 0 || pressedRow < 0 || pressedRow >= count || insertion <= 0 || insertion > count)
        return {};
    // The pressed row's bottom edge is that of its subtree: a group dropped right below its
    // own children would go back after the element it already follows.
    int below = pressedRow + 1;
    while (below < count && rows[below].depth > rows[pressedRow].depth)
        ++below;
    if (insertion == pressedRow || insertion == below)
        return {};
    const wxlunasvg::Element& target = rows[insertion < count ? insertion : count - 1].element;
    if (target.isNull() || isSelfOrInside(target, rows[pressedRow].element))
        return {};
    if (std::any_of(selected.begin(), selected.end(),
                    [&](const wxlunasvg::Element& element) { return isSelfOrInside(target, element); }))
        return {};
    ElementListDrop drop;
    drop.accepted = true;
    drop.mode = insertion < count ? 5 : 6;
    drop.targetOrdinal = target.getOrdinal();
    drop.copy = alt;
    return drop;
}
