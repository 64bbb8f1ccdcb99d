/*
 * Sets up clip path and mask elements by giving their unit properties initial values and
 * registering them, so that parseAttribute can reach them; only the mask's own rectangle starts in
 * object-bounding-box units.
 */
#include "svgclippingelement.h"

namespace wxlunasvg {

SVGClipPathElement::SVGClipPathElement(Document* document)
    : SVGGraphicsElement(document, ElementID::ClipPath),
      m_clipPathUnits(PropertyID::ClipPathUnits, Units::UserSpaceOnUse)
{
    addProperty(m_clipPathUnits);
}

SVGMaskElement::SVGMaskElement(Document* document)
    : SVGElement(document, ElementID::Mask),
      SVGBoxLengths(this, -10.f, LengthUnits::Percent, 120.f, LengthUnits::Percent),
      m_maskUnits(PropertyID::MaskUnits, Units::ObjectBoundingBox),
      m_maskContentUnits(PropertyID::MaskContentUnits, Units::UserSpaceOnUse)
{
    addProperty(m_maskUnits);
    addProperty(m_maskContentUnits);
}

}  // namespace wxlunasvg
