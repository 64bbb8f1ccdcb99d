/*
 * Keeps elements out of the tree as a stack of node and place pairs. detach pushes, putBackAll
 * pops from the end, and the group opacities recorded on the way out are restored once the last
 * node is back.
 */
#include "CommandsDetachedElements.h"

#include "svgelement.h"

#include <utility>

using wxlunasvg::SVGElement;

DetachedElements::~DetachedElements()
{
    clear();
}

bool DetachedElements::detach(SVGElement* element)
{
    if (element == nullptr || element->parentElement() == nullptr)
        return false;
    // Place and parent opacity are recorded while the element still stands in its parent.
    const TreePlace place = placeAfter(element->parentElement(), element->previousElement());
    m_opacities.recordParentOf(element);
    std::unique_ptr<wxlunasvg::SVGNode> node = takeOutOfDocument(element);
    if (!node)
        return false;
    m_entries.push_back({std::move(node), place});
    return true;
}

void DetachedElements::putBackAll(std::vector<uint32_t>* ordinals)
{
    while (!m_entries.empty()) {
        Entry entry = std::move(m_entries.back());
        m_entries.pop_back();
        // The ordinal is read first because putAt takes the node over.
        if (ordinals)
            ordinals->push_back(entry.node->ordinal());
        putAt(entry.place, entry.node);
    }
    m_opacities.restore();
}

void DetachedElements::clear()
{
    // The most recent first, the reverse of how they were taken.
    while (!m_entries.empty())
        m_entries.pop_back();
    m_opacities.clear();
}
