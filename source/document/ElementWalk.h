#pragma once
// The one walk over an element tree that the commands share: depth first, parent before its
// children, element children in document order, text nodes skipped. It keeps its own stack,
// since the nesting depth comes from the file.
#include "svgelement.h"

#include <vector>

// Calls visit(element) for `root` and its descendants. When visit returns false the element's
// children are not entered. The tree must not change during the walk.
template <typename Visit>
void walkElements(wxlunasvg::SVGElement* root, Visit visit)
{
    if (!root)
        return;
    std::vector<wxlunasvg::SVGElement*> stack{root};
    while (!stack.empty()) {
        wxlunasvg::SVGElement* current = stack.back();
        stack.pop_back();
        if (!visit(current))
            continue;
        const auto& children = current->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->isElement())
                stack.push_back(static_cast<wxlunasvg::SVGElement*>(it->get()));
    }
}
