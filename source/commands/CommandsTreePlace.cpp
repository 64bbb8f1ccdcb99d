/*
 * Records where a node stands, takes it out as an owned pointer and puts it back at the recorded
 * place. A place is anchored on a neighbour that is not a definition, and definitions found after
 * it are skipped again on return, because they may have moved meanwhile. Places hold plain
 * pointers, so parent and anchor must outlive them. takeOutOfDocument and putAt update the id
 * lookup once the tree has changed; takeOut leaves it alone.
 */
#include "CommandsTreePlace.h"

#include "ElementIds.h"

#include "svgelement.h"

#include <algorithm>
#include <string>

using wxlunasvg::SVGElement;
using wxlunasvg::SVGNode;

bool isDefinition(const SVGElement* element)
{
    const wxlunasvg::ElementID kind = element->id();
    return kind == wxlunasvg::ElementID::Defs || kind == wxlunasvg::ElementID::LinearGradient ||
           kind == wxlunasvg::ElementID::RadialGradient;
}

namespace {

// The element the node goes after: `previous`, then every definition that follows it (those
// that follow the start of the parent when it is null).
SVGElement* afterDefinitionsFrom(SVGElement* parent, SVGElement* previous)
{
    const auto& children = parent->children();
    auto it = children.begin();
    if (previous) {
        it = std::find_if(children.begin(), children.end(),
                          [previous](const std::unique_ptr<SVGNode>& child) { return child.get() == previous; });
        // A `previous` that is no longer a child leaves nothing to walk and is returned unchanged.
        if (it != children.end())
            ++it;
    }
    SVGElement* after = previous;
    for (; it != children.end(); ++it) {
        // Text between two definitions does not end the run.
        if (!(*it)->isElement())
            continue;
        SVGElement* element = static_cast<SVGElement*>(it->get());
        if (!isDefinition(element))
            break;
        after = element;
    }
    return after;
}

}  // namespace

TreePlace placeAfter(SVGElement* parent, SVGElement* previous)
{
    TreePlace place;
    place.parent = parent;
    place.previous = previous;
    // For the siblings rect, defs, linearGradient, path, the place of the path gets the rect as
    // `previous` and afterDefinitions set. Without the rect the loop ends at null, which stands
    // for the start of the parent.
    while (place.previous && isDefinition(place.previous)) {
        place.afterDefinitions = true;
        place.previous = place.previous->previousElement();
    }
    return place;
}

TreePlace placeOf(const SVGElement* element)
{
    if (!element || !standsInTree(element))
        return TreePlace();
    return placeAfter(element->parentElement(), element->previousElement());
}

bool standsInTree(const SVGElement* element)
{
    if (!element || !element->parentElement())
        return false;
    const auto& children = element->parentElement()->children();
    return std::any_of(children.begin(), children.end(),
                       [element](const std::unique_ptr<SVGNode>& child) { return child.get() == element; });
}

std::unique_ptr<SVGNode> takeOut(SVGElement* element)
{
    if (!standsInTree(element))
        return nullptr;
    return element->parentElement()->removeChild(element);
}

std::unique_ptr<SVGNode> takeOutOfDocument(SVGElement* element)
{
    std::unique_ptr<SVGNode> node = takeOut(element);
    // `node` owns the element now and keeps it alive for these calls. The lookup is updated after
    // the removal, so that it reflects a tree without the element.
    if (node)
        updateIdLookupFor(element->rootElement(), element);
    return node;
}

SVGElement* putAt(const TreePlace& place, std::unique_ptr<SVGNode>& node)
{
    if (!place.parent || !node)
        return nullptr;
    // Kept because the insertion below moves the caller's `node` away.
    SVGNode* inserted = node.get();
    SVGElement* after = place.afterDefinitions ? afterDefinitionsFrom(place.parent, place.previous) : place.previous;
    if (after)
        place.parent->insertChildAfter(after, std::move(node));
    else
        place.parent->prependChild(std::move(node));
    // Back in the tree, it is found by its ids again (another element may have been while it
    // was out).
    SVGElement* element = static_cast<SVGElement*>(inserted);
    updateIdLookupFor(element->rootElement(), element);
    return element;
}

void handOverId(const SVGElement* from, SVGElement* to)
{
    if (!to)
        return;
    const std::string id = to->getAttribute(wxlunasvg::PropertyID::Id);
    wxlunasvg::SVGRootElement* root = to->rootElement();
    if (id.empty() || !root)
        return;
    // Both elements carry this id, so the entry of `from` is removed before `to` is registered
    // under it.
    root->removeElementById(id, from);
    root->addElementById(id, to);
}

void appendOrdinalsInTree(const std::vector<wxlunasvg::Element>& elements, std::vector<uint32_t>& ordinals)
{
    for (const wxlunasvg::Element& element : elements)
        if (standsInTree(element.element()))
            ordinals.push_back(element.getOrdinal());
}
