/*
 * Constructors here tie each shape's parsed members to attribute identifiers and register them
 * with the element. The element's list holds plain pointers to these members, so each must live
 * exactly as long as its element. Later, attribute text reaches the first registered property with
 * a matching identifier; without a match it is only stored as text.
 */
#include "svggeometryelement.h"
#include "svglengthshorthand.h"

namespace wxlunasvg {

using namespace length_shorthand;

SVGGeometryElement::SVGGeometryElement(Document* document, ElementID id) : SVGGraphicsElement(document, id) {}

SVGLineElement::SVGLineElement(Document* document)
    : SVGGeometryElement(document, ElementID::Line), m_x1(PropertyID::X1, H, Allow), m_y1(PropertyID::Y1, V, Allow),
      m_x2(PropertyID::X2, H, Allow), m_y2(PropertyID::Y2, V, Allow)
{
    addProperty(m_x1);
    addProperty(m_y1);
    addProperty(m_x2);
    addProperty(m_y2);
}

// The box defaults are overridden with plain zeros, so a rect without width or height measures 0
// by 0 instead of filling 100% of the viewport.
SVGRectElement::SVGRectElement(Document* document)
    : SVGGeometryElement(document, ElementID::Rect),
      SVGBoxLengths(this, 0.f, LengthUnits::None, 0.f, LengthUnits::None), m_rx(PropertyID::Rx, H, Forbid),
      m_ry(PropertyID::Ry, V, Forbid)
{
    addProperty(m_rx);
    addProperty(m_ry);
}

SVGEllipseElement::SVGEllipseElement(Document* document)
    : SVGGeometryElement(document, ElementID::Ellipse), m_cx(PropertyID::Cx, H, Allow), m_cy(PropertyID::Cy, V, Allow),
      m_rx(PropertyID::Rx, D, Forbid), m_ry(PropertyID::Ry, D, Forbid), m_r(PropertyID::R, D, Forbid)
{
    addProperty(m_cx);
    addProperty(m_cy);
    addProperty(m_rx);
    addProperty(m_ry);
    addProperty(m_r);
}

// Reports the ellipse kind, so id() cannot tell it from SVGEllipseElement; with no Rx or Ry
// registered here, those attributes are stored but not parsed.
SVGCircleElement::SVGCircleElement(Document* document)
    : SVGGeometryElement(document, ElementID::Ellipse), m_cx(PropertyID::Cx, H, Allow), m_cy(PropertyID::Cy, V, Allow),
      m_r(PropertyID::R, D, Forbid)
{
    addProperty(m_cx);
    addProperty(m_cy);
    addProperty(m_r);
}

// The kind comes from the caller, since the constructor fixes none itself.
SVGPolyElement::SVGPolyElement(Document* document, ElementID id)
    : SVGGeometryElement(document, id), m_points(PropertyID::Points)
{
    addProperty(m_points);
}

SVGPathElement::SVGPathElement(Document* document) : SVGGeometryElement(document, ElementID::Path), m_d(PropertyID::D)
{
    addProperty(m_d);
}

// Built on SVGElement directly, so no transform property is registered. Sizes default to 3 in
// stroke widths: a stroke of 2 gives a 6 by 6 marker.
SVGMarkerElement::SVGMarkerElement(Document* document)
    : SVGElement(document, ElementID::Marker), SVGFitToViewBox(this), m_refX(PropertyID::RefX, H, Allow),
      m_refY(PropertyID::RefY, V, Allow), m_markerWidth(PropertyID::MarkerWidth, H, Forbid, 3.f),
      m_markerHeight(PropertyID::MarkerHeight, V, Forbid, 3.f),
      m_markerUnits(PropertyID::MarkerUnits, MarkerUnits::StrokeWidth), m_orient(PropertyID::Orient)
{
    addProperty(m_refX);
    addProperty(m_refY);
    addProperty(m_markerWidth);
    addProperty(m_markerHeight);
    addProperty(m_markerUnits);
    addProperty(m_orient);
}

}  // namespace wxlunasvg
