/*
 * Constructs the paint server elements and gradient stops, giving each attribute the value that
 * holds when the document does not set it. Each constructor first initialises its members with a
 * property id and default, then hands them to addProperty. Gradient constructors run base first,
 * so the attributes common to linear and radial gradients are added before the geometry of either
 * kind.
 */
#include "svgpaintelement.h"
#include "svglengthshorthand.h"

namespace wxlunasvg {

using namespace length_shorthand;

SVGPaintElement::SVGPaintElement(Document* document, ElementID id) : SVGElement(document, id) {}

SVGStopElement::SVGStopElement(Document* document)
    : SVGElement(document, ElementID::Stop), m_offset(PropertyID::Offset, 0.f)
{
    addProperty(m_offset);
}

SVGGradientElement::SVGGradientElement(Document* document, ElementID id)
    : SVGPaintElement(document, id), SVGURIReference(this), m_gradientTransform(PropertyID::GradientTransform),
      m_gradientUnits(PropertyID::GradientUnits, Units::ObjectBoundingBox),
      m_spreadMethod(PropertyID::SpreadMethod, SpreadMethod::Pad)
{
    addProperty(m_gradientTransform);
    addProperty(m_gradientUnits);
    addProperty(m_spreadMethod);
}

// Only x2 differs from zero, so the default vector runs from (0%, 0%) to (100%, 0%): left to
// right, with no vertical change.
SVGLinearGradientElement::SVGLinearGradientElement(Document* document)
    : SVGGradientElement(document, ElementID::LinearGradient), m_x1(PropertyID::X1, H, Allow, 0.f, Percent),
      m_y1(PropertyID::Y1, V, Allow, 0.f, Percent), m_x2(PropertyID::X2, H, Allow, 100.f, Percent),
      m_y2(PropertyID::Y2, V, Allow, 0.f, Percent)
{
    addProperty(m_x1);
    addProperty(m_y1);
    addProperty(m_x2);
    addProperty(m_y2);
}

// The radius forbids negative values, while the centre may lie anywhere. fx and fy get no default
// here, since an unset focal point follows the centre.
SVGRadialGradientElement::SVGRadialGradientElement(Document* document)
    : SVGGradientElement(document, ElementID::RadialGradient), m_cx(PropertyID::Cx, H, Allow, 50.f, Percent),
      m_cy(PropertyID::Cy, V, Allow, 50.f, Percent), m_r(PropertyID::R, D, Forbid, 50.f, Percent),
      m_fx(PropertyID::Fx, H, Allow), m_fy(PropertyID::Fy, V, Allow)
{
    addProperty(m_cx);
    addProperty(m_cy);
    addProperty(m_r);
    addProperty(m_fx);
    addProperty(m_fy);
}

// The two unit defaults differ: patternUnits starts relative to the bounding box,
// patternContentUnits in user space.
SVGPatternElement::SVGPatternElement(Document* document)
    : SVGPaintElement(document, ElementID::Pattern), SVGURIReference(this), SVGFitToViewBox(this),
      SVGBoxLengths(this, 0.f, LengthUnits::None, 0.f, LengthUnits::None),
      m_patternTransform(PropertyID::PatternTransform),
      m_patternUnits(PropertyID::PatternUnits, Units::ObjectBoundingBox),
      m_patternContentUnits(PropertyID::PatternContentUnits, Units::UserSpaceOnUse)
{
    addProperty(m_patternTransform);
    addProperty(m_patternUnits);
    addProperty(m_patternContentUnits);
}

}  // namespace wxlunasvg
