#include "svggradientchain.h"

#include <algorithm>

namespace wxlunasvg {

namespace {

// The id named by an href value "#id" (blanks around it allowed); empty otherwise.
std::string_view hrefTarget(std::string_view href)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!href.empty() && isBlank(href.front()))
        href.remove_prefix(1);
    while (!href.empty() && isBlank(href.back()))
        href.remove_suffix(1);
    if (href.size() < 2 || href.front() != '#')
        return {};
    return href.substr(1);
}

bool isKindSpecific(PropertyID id)
{
    switch (id) {
    case PropertyID::X1: case PropertyID::Y1: case PropertyID::X2: case PropertyID::Y2:
    case PropertyID::Cx: case PropertyID::Cy: case PropertyID::R:
    case PropertyID::Fx: case PropertyID::Fy:
        return true;
    default:
        return false;
    }
}

bool hasStops(const SVGElement& element)
{
    for (const auto& child : element.children()) {
        if (child->isElement() && static_cast<const SVGElement&>(*child).id() == ElementID::Stop)
            return true;
    }
    return false;
}

} // namespace

bool isGradientElement(const SVGElement& element)
{
    return element.id() == ElementID::LinearGradient || element.id() == ElementID::RadialGradient;
}

GradientChain::GradientChain(const SVGElement& gradient)
{
    m_chain.push_back(&gradient);
    const SVGRootElement* root = gradient.rootElement();
    if (!root)
        return;
    const SVGElement* current = &gradient;
    while (true) {
        const std::string_view id = hrefTarget(current->getAttribute(PropertyID::Href));
        if (id.empty())
            break;
        const SVGElement* next = root->getElementById(id);
        if (!next || !isGradientElement(*next))
            break;
        if (std::find(m_chain.begin(), m_chain.end(), next) != m_chain.end())
            break;
        m_chain.push_back(next);
        current = next;
    }
}

const std::string* GradientChain::find(PropertyID id) const
{
    const ElementID kind = m_chain.front()->id();
    for (const SVGElement* element : m_chain) {
        if (element != m_chain.front() && isKindSpecific(id) && element->id() != kind)
            continue;
        if (const Attribute* attribute = element->findAttribute(id))
            return &attribute->value();
    }
    return nullptr;
}

const SVGElement& GradientChain::stopSource() const
{
    for (const SVGElement* element : m_chain) {
        if (hasStops(*element))
            return *element;
    }
    return *m_chain.front();
}

} // namespace wxlunasvg
