// Shape elements (line, rect, ellipse and circle, polyline and polygon, path) and markers.
#pragma once

#include "svgelement.h"
#include "svgrenderstate.h"

#include <vector>

namespace wxlunasvg {

// Declared ahead because SVGMarkerPosition stores no more than a pointer to it; the class itself
// comes at the end of the header.
class SVGMarkerElement;

// One marker instance on a shape: where (in the shape's user space) and at which angle.
class SVGMarkerPosition {
public:
    SVGMarkerPosition(const SVGMarkerElement* element, const Point& origin, float angle)
        : m_element(element), m_origin(origin), m_angle(angle)
    {}

    const SVGMarkerElement* element() const { return m_element; }
    const Point& origin() const { return m_origin; }
    float angle() const { return m_angle; }

    // The stroke width is an argument of both calls because the position does not store it.
    Rect markerBoundingBox(float strokeWidth) const;
    void renderMarker(const SVGRenderState& state, float strokeWidth) const;

private:
    // A plain pointer that this class never deletes, so the marker element must outlive the
    // position.
    const SVGMarkerElement* m_element;
    Point m_origin;
    float m_angle;
};

using SVGMarkerPositionList = std::vector<SVGMarkerPosition>;

// Common base of the shapes. It holds the path, fill box, paints, stroke data and marker
// positions, while a subclass supplies its geometry through updateShape.
class SVGGeometryElement : public SVGGraphicsElement {
public:
    SVGGeometryElement(Document* document, ElementID id);

    bool isGeometryElement() const override { return true; }

    // Returns the stored box instead of uniting the children's boxes as SVGElement does, so before
    // layout it is Rect::Empty.
    Rect fillBoundingBox() const override { return m_fillBoundingBox; }
    Rect strokeBoundingBox() const override;
    // The private fields have no setters and render is const, so what is drawn depends on an
    // earlier layout having filled them.
    void layoutElement(const SVGLayoutState& state) override;
    void render(const SVGRenderState& state) const override;

    // Builds the shape into the (empty) path and returns its fill box.
    virtual Rect updateShape(Path& path) = 0;

    // The shape as last built by layout.
    const Path& path() const { return m_path; }
    FillRule fillRule() const { return m_fillRule; }
    FillRule clipRule() const { return m_clipRule; }
    // The accessors that return references point into the element: they end with it, and their
    // content can change at the next layout.
    const StrokeData& strokeData() const { return m_strokeData; }
    const SVGPaintServer& fill() const { return m_fill; }
    const SVGPaintServer& stroke() const { return m_stroke; }
    const SVGMarkerPositionList& markerPositions() const { return m_markerPositions; }

protected:
    Path m_path;

private:
    // Takes the layout state because that is where the inherited marker-start, marker-mid and
    // marker-end ids are kept.
    void updateMarkerPositions(SVGMarkerPositionList& positions, const SVGLayoutState& state);

    Rect m_fillBoundingBox{Rect::Empty};
    // Plain numbers rather than SVG lengths; SVGGraphicsElement::getStrokeData resolves units and
    // percentages when it builds such a value.
    StrokeData m_strokeData;
    SVGPaintServer m_fill;
    SVGPaintServer m_stroke;
    SVGMarkerPositionList m_markerPositions;
    FillRule m_fillRule{FillRule::NonZero};
    // Kept apart from the fill rule because one shape can be painted by one rule and serve as a
    // clip outline by the other.
    FillRule m_clipRule{FillRule::NonZero};
};

// A line encloses no area, so by the SVG rules it shows through its stroke and markers and not
// through its fill.
class SVGLineElement final : public SVGGeometryElement {
public:
    explicit SVGLineElement(Document* document);

    Rect updateShape(Path& path) override;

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

// Declares just the corner radii itself; the box lengths come with the second base class.
class SVGRectElement final : public SVGGeometryElement, public SVGBoxLengths {
public:
    explicit SVGRectElement(Document* document);

    Rect updateShape(Path& path) override;

    const SVGLength& rx() const { return m_rx; }
    const SVGLength& ry() const { return m_ry; }

private:
    SVGLength m_rx;
    SVGLength m_ry;
};

// Made for both ellipse and circle, so it also holds `r`.
class SVGEllipseElement final : public SVGGeometryElement {
public:
    explicit SVGEllipseElement(Document* document);

    Rect updateShape(Path& path) override;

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

    Rect updateShape(Path& path) override;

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
    // The id has to be passed in because the points do not tell the two kinds apart: for the same
    // list a polygon is closed and a polyline stays open.
    SVGPolyElement(Document* document, ElementID id);

    Rect updateShape(Path& path) override;

    const SVGPointList& points() const { return m_points; }

private:
    SVGPointList m_points;
};

class SVGPathElement final : public SVGGeometryElement {
public:
    explicit SVGPathElement(Document* document);

    Rect updateShape(Path& path) override;

    const SVGPath& d() const { return m_d; }

private:
    // The attribute's own data, separate from the inherited m_path that layout builds.
    SVGPath m_d;
};

// No geometry element: it has no shape or paints of its own, and isHiddenElement lists it among
// the elements left out of their parent's box. It appears where a SVGMarkerPosition refers to it.
class SVGMarkerElement final : public SVGElement, public SVGFitToViewBox {
public:
    explicit SVGMarkerElement(Document* document);

    // The viewBox fitted into the marker size.
    Transform localTransform() const override;

    Point refPoint() const;
    Size markerSize() const;
    // Marker content to the shape's user space for one position.
    Transform markerTransform(const Point& origin, float angle, float strokeWidth) const;
    // Origin, angle and stroke width are arguments here too, since one marker can serve many
    // positions and has a different box at each.
    Rect markerBoundingBox(const Point& origin, float angle, float strokeWidth) const;
    void renderMarker(const SVGRenderState& state, const Point& origin, float angle, float strokeWidth) const;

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
    // Decides whether the stroke width matters. In SVG a markerWidth of 3 on a stroke of 2 covers
    // 6 user units with strokeWidth units, but 3 with userSpaceOnUse.
    SVGEnumeration<MarkerUnits> m_markerUnits;
    SVGAngle m_orient;
};

}  // namespace wxlunasvg
