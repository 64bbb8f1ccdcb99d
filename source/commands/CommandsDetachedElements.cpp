#include "CommandsDetachedElements.h"

#include "svgelement.h"

#include <utility>

using wxlunasvg::SVGElement;

DetachedElements::~DetachedElements() {
    clear();
}

bool DetachedElements::detach(SVGElement* element) {
    if (element == nullptr || element->parentElement() == nullptr)
        return false;
    SVGElement* parent = element->parentElement();
    SVGElement* previous = element->previousElement();
    std::unique_ptr<wxlunasvg::SVGNode> node = parent->removeChild(element);
    if (!node)
        return false;
    m_entries.push_back({std::move(node), parent, previous});
    return true;
}

void DetachedElements::putBackAll(std::vector<uint32_t>* ordinals) {
    while (!m_entries.empty()) {
        Entry entry = std::move(m_entries.back());
        m_entries.pop_back();
        if (ordinals)
            ordinals->push_back(entry.node->ordinal());
        if (entry.previous)
            entry.parent->insertChildAfter(entry.previous, std::move(entry.node));
        else
            entry.parent->prependChild(std::move(entry.node));
    }
}

void DetachedElements::clear() {
    // The most recent first, the reverse of how they were taken.
    while (!m_entries.empty())
        m_entries.pop_back();
}
