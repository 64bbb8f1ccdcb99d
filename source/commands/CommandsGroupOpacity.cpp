/*
 * Keeps a snapshot of opacity texts taken group by group, which restore writes back once and then
 * drops; the list of groups serves only to spot repeats.
 */
#include "CommandsGroupOpacity.h"

#include "CommandsTreePlace.h"

#include "svgelement.h"

#include <algorithm>

using wxlunasvg::ElementID;
using wxlunasvg::PropertyID;
using wxlunasvg::SVGElement;

void GroupOpacities::recordParentOf(const SVGElement* element)
{
    SVGElement* group = element ? element->parentElement() : nullptr;
    // Were a group saved twice, restore would write the later text last, so the first recording
    // has to win.
    if (!group || group->id() != ElementID::G || std::find(m_groups.begin(), m_groups.end(), group) != m_groups.end())
        return;
    m_groups.push_back(group);
    m_saved.push_back({group, group->getAttribute(PropertyID::Opacity)});
    for (const auto& child : group->children())
        if (child->isElement() && !isDefinition(static_cast<const SVGElement*>(child.get()))) {
            auto* childElement = static_cast<SVGElement*>(child.get());
            m_saved.push_back({childElement, childElement->getAttribute(PropertyID::Opacity)});
        }
}

void GroupOpacities::restore()
{
    // The stored pointers are used as they stand: each recorded element must still be alive here.
    for (const Saved& saved : m_saved)
        if (saved.element->getAttribute(PropertyID::Opacity) != saved.opacity)
            saved.element->setAttribute("opacity", saved.opacity);
    clear();
}

void GroupOpacities::clear()
{
    m_groups.clear();
    m_saved.clear();
}
