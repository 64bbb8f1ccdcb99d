// Shape elements (line, rect, ellipse and circle, polyline and polygon, path) and markers.
#pragma once

#include "svgelement.h"

namespace wxlunasvg {

class SVGGeometryElement : public SVGGraphicsElement {
public:
    SVGGeometryElement(Document* document, ElementID id);

    bool isGeometryElement() const override { return true; }

    // The shape as last built by layout.
    const Path& path() const { return m_path; }

protected:
    Path m_path;
};

class SVGLineElement final : public SVGGeometryElement {
public:
    explicit SVGLineElement(Document* document);

    const SVGLength& x1() const { return m_x1; }
    const SVGLength& y1() const { return m_y1; }
    const SVGLength& x2() const { return m_x2; }
    const SVGLength& y2() const { return m_y2; }

private:
    SVGLength m_x1;
    SVGLength m_y1;
    SVGLength m_x2;
    SVGLength m_y2;
};

class SVGRectElement final : public SVGGeometryElement {
public:
    explicit SVGRectElement(Document* document);

    const SVGLength& x() const { return m_x; }
    const SVGLength& y() const { return m_y; }
    const SVGLength& width() const { return m_width; }
    const SVGLength& height() const { return m_height; }
    const SVGLength& rx() const { return m_rx; }
    const SVGLength& ry() const { return m_ry; }

private:
    SVGLength m_x;
    SVGLength m_y;
    SVGLength m_width;
    SVGLength m_height;
    SVGLength m_rx;
    SVGLength m_ry;
};

// Made for both ellipse and circle, so it also holds `r`.
class SVGEllipseElement final : public SVGGeometryElement {
public:
    explicit SVGEllipseElement(Document* document);

    const SVGLength& cx() const { return m_cx; }
    const SVGLength& cy() const { return m_cy; }
    const SVGLength& rx() const { return m_rx; }
    const SVGLength& ry() const { return m_ry; }
    const SVGLength& r() const { return m_r; }

private:
    SVGLength m_cx;
    SVGLength m_cy;
    SVGLength m_rx;
    SVGLength m_ry;
    SVGLength m_r;
};

class SVGCircleElement final : public SVGGeometryElement {
public:
    explicit SVGCircleElement(Document* document);

    const SVGLength& cx() const { return m_cx; }
    const SVGLength& cy() const { return m_cy; }
    const SVGLength& r() const { return m_r; }

private:
    SVGLength m_cx;
    SVGLength m_cy;
    SVGLength m_r;
};

// polyline or polygon, as given to the constructor.
class SVGPolyElement final : public SVGGeometryElement {
public:
    SVGPolyElement(Document* document, ElementID id);

    const SVGPointList& points() const { return m_points; }

private:
    SVGPointList m_points;
};

class SVGPathElement final : public SVGGeometryElement {
public:
    explicit SVGPathElement(Document* document);

    const SVGPath& d() const { return m_d; }

private:
    SVGPath m_d;
};

class SVGMarkerElement final : public SVGElement, public SVGFitToViewBox {
public:
    explicit SVGMarkerElement(Document* document);

    const SVGLength& refX() const { return m_refX; }
    const SVGLength& refY() const { return m_refY; }
    const SVGLength& markerWidth() const { return m_markerWidth; }
    const SVGLength& markerHeight() const { return m_markerHeight; }
    const SVGEnumeration<MarkerUnits>& markerUnits() const { return m_markerUnits; }
    const SVGAngle& orient() const { return m_orient; }

private:
    SVGLength m_refX;
    SVGLength m_refY;
    SVGLength m_markerWidth;
    SVGLength m_markerHeight;
    SVGEnumeration<MarkerUnits> m_markerUnits;
    SVGAngle m_orient;
};

} // namespace wxlunasvg
