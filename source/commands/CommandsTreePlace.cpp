#include "CommandsTreePlace.h"

#include "svgelement.h"

#include <algorithm>
#include <string>

using wxlunasvg::SVGElement;
using wxlunasvg::SVGNode;

TreePlace placeOf(const SVGElement* element) {
    TreePlace place;
    if (!element || !standsInTree(element))
        return place;
    place.parent = element->parentElement();
    place.previous = element->previousElement();
    return place;
}

bool standsInTree(const SVGElement* element) {
    if (!element || !element->parentElement())
        return false;
    const auto& children = element->parentElement()->children();
    return std::any_of(children.begin(), children.end(),
                       [element](const std::unique_ptr<SVGNode>& child) { return child.get() == element; });
}

std::unique_ptr<SVGNode> takeOut(SVGElement* element) {
    if (!standsInTree(element))
        return nullptr;
    return element->parentElement()->removeChild(element);
}

SVGElement* putAt(const TreePlace& place, std::unique_ptr<SVGNode>& node) {
    if (!place.parent || !node)
        return nullptr;
    SVGNode* inserted = node.get();
    if (place.previous)
        place.parent->insertChildAfter(place.previous, std::move(node));
    else
        place.parent->prependChild(std::move(node));
    return static_cast<SVGElement*>(inserted);
}

void handOverId(const SVGElement* from, SVGElement* to) {
    if (!to)
        return;
    const std::string id = to->getAttribute(wxlunasvg::PropertyID::Id);
    wxlunasvg::SVGRootElement* root = to->rootElement();
    if (id.empty() || !root)
        return;
    root->removeElementById(id, from);
    root->addElementById(id, to);
}

void appendOrdinalsInTree(const std::vector<wxlunasvg::Element>& elements, std::vector<uint32_t>& ordinals) {
    for (const wxlunasvg::Element& element : elements)
        if (standsInTree(element.element()))
            ordinals.push_back(element.getOrdinal());
}
