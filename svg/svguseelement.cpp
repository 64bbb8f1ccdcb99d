/*
 * Builds the use and image elements, handing their base classes the element itself, and registers
 * the image's aspect-ratio attribute as one of its properties.
 */
#include "svguseelement.h"

namespace wxlunasvg {

SVGUseElement::SVGUseElement(Document* document)
    : SVGGraphicsElement(document, ElementID::Use), SVGURIReference(this), SVGBoxLengths(this)
{}

SVGImageElement::SVGImageElement(Document* document)
    : SVGGraphicsElement(document, ElementID::Image), SVGURIReference(this), SVGBoxLengths(this),
      m_preserveAspectRatio(PropertyID::PreserveAspectRatio)
{
    addProperty(m_preserveAspectRatio);
}

}  // namespace wxlunasvg
