/*
 * Finds which element along a gradient's href chain supplies each attribute and the stops. The
 * constructor collects once, into the set of the gradient's own kind; source then maps a property
 * to a slot of a set, and find reads the stored text from the element in that slot.
 */
#include "svggradientchain.h"

namespace wxlunasvg {

bool isGradientElement(const SVGElement& element)
{
    return element.id() == ElementID::LinearGradient || element.id() == ElementID::RadialGradient;
}

GradientChain::GradientChain(const SVGElement& gradient) : m_gradient(gradient)
{
    // Only the set of the gradient's own kind is filled; the other stays empty.
    if (gradient.id() == ElementID::LinearGradient)
        m_linear = static_cast<const SVGLinearGradientElement&>(gradient).collectGradientAttributes();
    else if (gradient.id() == ElementID::RadialGradient)
        m_radial = static_cast<const SVGRadialGradientElement&>(gradient).collectGradientAttributes();
}

const SVGGradientAttributes& GradientChain::common() const
{
    // Every other element gets the linear set, which is left as constructed if the element is no
    // gradient.
    if (m_gradient.id() == ElementID::RadialGradient)
        return m_radial;
    return m_linear;
}

const SVGElement* GradientChain::source(PropertyID id) const
{
    switch (id) {
    case PropertyID::GradientTransform: return common().gradientTransform;
    case PropertyID::SpreadMethod: return common().spreadMethod;
    case PropertyID::GradientUnits: return common().gradientUnits;
    // Asked for on a radial gradient, x1 reads the unfilled linear set, which is why find checks
    // for a null slot.
    case PropertyID::X1: return m_linear.x1;
    case PropertyID::Y1: return m_linear.y1;
    case PropertyID::X2: return m_linear.x2;
    case PropertyID::Y2: return m_linear.y2;
    case PropertyID::Cx: return m_radial.cx;
    case PropertyID::Cy: return m_radial.cy;
    case PropertyID::R: return m_radial.r;
    case PropertyID::Fx: return m_radial.fx;
    case PropertyID::Fy: return m_radial.fy;
    // Properties without a slot are looked up on the gradient alone.
    default: return &m_gradient;
    }
}

const std::string* GradientChain::find(PropertyID id) const
{
    // A slot nobody along the chain sets names the gradient itself, which then lacks it too.
    const SVGElement* element = source(id);
    if (element == nullptr)
        return nullptr;
    const Attribute* attribute = element->findAttribute(id);
    return attribute ? &attribute->value() : nullptr;
}

const SVGElement& GradientChain::stopSource() const
{
    const SVGGradientElement* source = common().gradientContentElement;
    // The fallback lets callers always receive a usable reference.
    return source ? *source : m_gradient;
}

}  // namespace wxlunasvg
