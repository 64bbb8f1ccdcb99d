/*
 * Constructs text and tspan elements on one shared base that registers their position, shift and
 * rotation lists, so the two differ here only in the element id.
 */
#include "svgtextelement.h"

namespace wxlunasvg {

// Negative lengths are allowed throughout, so dx="-3" can pull text back over what precedes it.
SVGTextPositioningElement::SVGTextPositioningElement(Document* document, ElementID id)
    : SVGGraphicsElement(document, id), m_x(PropertyID::X, LengthDirection::Horizontal, LengthNegativeMode::Allow),
      m_y(PropertyID::Y, LengthDirection::Vertical, LengthNegativeMode::Allow),
      m_dx(PropertyID::Dx, LengthDirection::Horizontal, LengthNegativeMode::Allow),
      m_dy(PropertyID::Dy, LengthDirection::Vertical, LengthNegativeMode::Allow), m_rotate(PropertyID::Rotate)
{
    addProperty(m_x);
    addProperty(m_y);
    addProperty(m_dx);
    addProperty(m_dy);
    addProperty(m_rotate);
}

SVGTSpanElement::SVGTSpanElement(Document* document) : SVGTextPositioningElement(document, ElementID::Tspan) {}

SVGTextElement::SVGTextElement(Document* document) : SVGTextPositioningElement(document, ElementID::Text) {}

}  // namespace wxlunasvg
