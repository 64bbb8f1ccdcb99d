// Shapes turn their attributes into a path at layout, keep its box, resolve fill and stroke and
// collect their marker positions; rendering fills, strokes and draws the markers.
#include "svggeometryelement.h"
#include "svglayoutstate.h"

#include <cmath>

namespace wxlunasvg {

namespace {

// Degrees of the direction from `from` to `to`, in single precision.
float slopeAngle(const Point& from, const Point& to)
{
    // The result lies between -180 and 180, with y growing downwards, so (0,0) to (10,10) gives 45
    // and (0,0) to (0,-5) gives -90. Two equal points give 0 instead of failing.
    return std::atan2(to.y - from.y, to.x - from.x) * 180.f / 3.1415927f;
}

// The ellipse of radii (rx, ry) about the resolved (cx, cy) added to `path`, and its box;
// nothing and an empty box unless both radii are positive.
Rect addEllipseShape(Path& path, const LengthContext& lengthContext, const SVGLength& cx, const SVGLength& cy, float rx,
                     float ry)
{
    // The comparisons are negated so that a radius that is not a number is refused along with zero
    // and negative ones.
    if (!(rx > 0.f) || !(ry > 0.f))
        return Rect::Empty;
    const float x = lengthContext.valueForLength(cx.value(), LengthDirection::Horizontal);
    const float y = lengthContext.valueForLength(cy.value(), LengthDirection::Vertical);
    path.addEllipse(x, y, rx, ry);
    // The box follows from the centre and radii without walking the path: centre (50,40) with
    // radii 20 and 10 gives x 30, y 30, width 40, height 20.
    return Rect(x - rx, y - ry, rx * 2.f, ry * 2.f);
}

// Whether a shape whose fill, stroke and markers lie within `box` (device pixels) can touch a
// pixel of `extents`. Smoothing reaches one pixel beyond the exact edge; a box that is not a
// finite number, or no box at all, is taken to reach everywhere.
bool mayTouch(const Rect& box, const Rect& extents)
{
    // A negated test on the sizes catches both negative values and NaN. The answer is then true,
    // because drawing a shape needlessly costs only time while skipping a visible one loses it.
    if (!(box.w >= 0.f) || !(box.h >= 0.f) || !std::isfinite(box.x) || !std::isfinite(box.y) || !std::isfinite(box.w) ||
        !std::isfinite(box.h))
        return true;
    constexpr float reach = 1.f;
    // Edges that just meet count as touching. With extents starting at x 0, a box ending at -0.5
    // passes (-0.5 + 1 >= 0) and one ending at -2 does not.
    return box.x - reach <= extents.right() && box.right() + reach >= extents.x && box.y - reach <= extents.bottom() &&
           box.bottom() + reach >= extents.y;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Layout of every shape

void SVGGeometryElement::layoutElement(const SVGLayoutState& state)
{
    // The style values are resolved into members here because render() is given no layout state
    // and works from these members alone.
    m_fillRule = state.fillRule();
    m_clipRule = state.clipRule();
    m_fill = getPaintServer(state.fill(), state.fillOpacity());
    m_stroke = getPaintServer(state.stroke(), state.strokeOpacity());
    m_strokeData = getStrokeData(state);
    SVGGraphicsElement::layoutElement(state);

    // An element can be laid out again, and most updateShape() versions append to the path they
    // get, so old geometry and markers must go first.
    m_path = Path();
    m_markerPositions.clear();
    // The path has to be built before the marker positions, which are read from its segments.
    m_fillBoundingBox = updateShape(m_path);
    updateMarkerPositions(m_markerPositions, state);
}

// Walks the path once, keeping the end of the current segment in `origin` and its arrival
// direction in `inSlope`. For (0,0), (10,0), (10,10) it places the start marker at 0 degrees, a
// mid marker at (10,0) with 45, and the end marker at 90.
void SVGGeometryElement::updateMarkerPositions(SVGMarkerPositionList& positions, const SVGLayoutState& state)
{
    const SVGMarkerElement* markerStart = state.markerStart().empty() ? nullptr : getMarker(state.markerStart());
    const SVGMarkerElement* markerMid = state.markerMid().empty() ? nullptr : getMarker(state.markerMid());
    const SVGMarkerElement* markerEnd = state.markerEnd().empty() ? nullptr : getMarker(state.markerEnd());
    // getMarker() may also yield null, so this covers unresolved references as well as absent ones
    // and spares the walk over the path.
    if (markerStart == nullptr && markerMid == nullptr && markerEnd == nullptr)
        return;
    if (m_path.isNull())
        return;

    Point origin;
    Point startPoint;
    Point inSlope[2];
    Point points[3];
    PathIterator it(m_path);
    // `index` counts segments, not points; 0 is the segment that opens the path, the only place
    // for a start marker.
    for (int index = 0; !it.isDone(); ++index) {
        switch (it.currentSegment(points)) {
        case PathCommand::MoveTo:
            inSlope[0] = origin;
            inSlope[1] = points[0];
            startPoint = points[0];
            origin = points[0];
            break;
        case PathCommand::LineTo:
            inSlope[0] = origin;
            inSlope[1] = points[0];
            origin = points[0];
            break;
        case PathCommand::CubicTo:
            // A curve arrives along the line from its second control point to its end point, not
            // from where it began.
            inSlope[0] = points[1];
            inSlope[1] = points[2];
            origin = points[2];
            break;
        case PathCommand::Close:
            inSlope[0] = origin;
            inSlope[1] = points[0];
            // Closing brings the pen back to where the subpath began, so a marker on this vertex
            // sits there.
            origin = startPoint;
            startPoint = Point();
            break;
        }

        it.next();
        if (!it.isDone() && (markerStart || markerMid)) {
            // Peeking at the following segment overwrites `points`, which is why the switch has
            // already copied what it needs. For a curve points[0] is the first control point,
            // which gives the direction of departure.
            it.currentSegment(points);
            const Point& next = points[0];
            if (index == 0 && markerStart) {
                float angle = slopeAngle(origin, next);
                if (markerStart->orient().orientType() == SVGAngle::OrientType::AutoStartReverse)
                    angle -= 180.f;
                positions.emplace_back(markerStart, origin, angle);
            } else if (index > 0 && markerMid) {
                float inAngle = slopeAngle(inSlope[0], inSlope[1]);
                const float outAngle = slopeAngle(origin, next);
                // Averaging needs both angles on the same turn. Arriving at 170 and leaving at
                // -170 would average to 0, pointing backwards; 530 and -170 average to 180.
                if (std::fabs(inAngle - outAngle) > 180.f)
                    inAngle += 360.f;
                positions.emplace_back(markerMid, origin, (inAngle + outAngle) * 0.5f);
            }
        }

        // Tested after it.next(), so it holds only for the last segment, whose arrival direction
        // is still in `inSlope`.
        if (it.isDone() && markerEnd)
            positions.emplace_back(markerEnd, origin, slopeAngle(inSlope[0], inSlope[1]));
    }
}

// Gives an outer bound, not the exact stroke outline: the fill box grows by one distance on all
// four sides and is then joined with each marker's box. render() relies on it to skip shapes, so
// it must not come out too small.
Rect SVGGeometryElement::strokeBoundingBox() const
{
    Rect box = m_fillBoundingBox;
    if (m_stroke.isRenderable()) {
        const float halfWidth = m_strokeData.lineWidth / 2.f;
        float capLimit = halfWidth;
        // The corner of a square cap lies half a width along and half a width across from the end
        // point, hence the square root of two.
        if (m_strokeData.lineCap == LineCap::Square)
            capLimit *= 1.4142135f;
        float joinLimit = halfWidth;
        // A miter tip reaches at most the miter limit times half the width. Width 4 with limit 4
        // gives 8, so the box gains 16 in width and height.
        if (m_strokeData.lineJoin == LineJoin::Miter)
            joinLimit *= m_strokeData.miterLimit;
        const float delta = std::max(capLimit, joinLimit);
        box.x -= delta;
        box.y -= delta;
        box.w += delta * 2.f;
        box.h += delta * 2.f;
    }
    // Markers are added even when the stroke paints nothing, since render() draws them regardless
    // of it and may still scale them by the line width.
    for (const SVGMarkerPosition& position : m_markerPositions) {
        box = box.united(position.markerBoundingBox(m_strokeData.lineWidth));
    }
    return box;
}

void SVGGeometryElement::render(const SVGRenderState& state) const
{
    if (m_path.isNull() || visibility() != 0 || isDisplayNone())
        return;
    const SVGBlendInfo blendInfo(this);
    SVGRenderState newState(this, state, state.currentTransform() * transform().value());
    // A shape wholly outside the canvas is neither flattened nor stroked: at a deep zoom, or
    // when only a small part of the picture is drawn again, most shapes lie out of reach.
    if (newState.mode() == SVGRenderMode::Painting &&
        !mayTouch(newState.currentTransform().mapRect(strokeBoundingBox()), newState.canvas()->extents()))
        return;
    newState.beginGroup(blendInfo);
    Canvas& canvas = *newState.canvas();
    if (newState.mode() == SVGRenderMode::Clipping) {
        // A clip takes only the geometry, so the path is filled in plain white under the clip
        // rule, with no paint, stroke or markers.
        canvas.setColor(Color::White);
        canvas.fillPath(m_path, m_clipRule, newState.currentTransform());
    } else {
        // The order decides what covers what: stroke over fill, markers over both. A paint that
        // cannot be applied skips just its own step.
        if (m_fill.applyPaint(newState))
            canvas.fillPath(m_path, m_fillRule, newState.currentTransform());
        if (m_stroke.applyPaint(newState))
            canvas.strokePath(m_path, m_strokeData, newState.currentTransform());
        for (const SVGMarkerPosition& position : m_markerPositions) {
            position.renderMarker(newState, m_strokeData.lineWidth);
        }
    }
    newState.endGroup(blendInfo);
}

// ---------------------------------------------------------------------------------------------
// The shapes

Rect SVGLineElement::updateShape(Path& path)
{
    const LengthContext lengthContext(this);
    const float x1 = lengthContext.valueForLength(m_x1.value(), LengthDirection::Horizontal);
    const float y1 = lengthContext.valueForLength(m_y1.value(), LengthDirection::Vertical);
    const float x2 = lengthContext.valueForLength(m_x2.value(), LengthDirection::Horizontal);
    const float y2 = lengthContext.valueForLength(m_y2.value(), LengthDirection::Vertical);
    path.moveTo(x1, y1);
    path.lineTo(x2, y2);
    // A horizontal or vertical line has a box of zero height or width; strokeBoundingBox() adds
    // the thickness.
    return Rect(std::min(x1, x2), std::min(y1, y2), std::fabs(x2 - x1), std::fabs(y2 - y1));
}

Rect SVGRectElement::updateShape(Path& path)
{
    const LengthContext lengthContext(this);
    const float width = lengthContext.valueForLength(this->width().value(), LengthDirection::Horizontal);
    const float height = lengthContext.valueForLength(this->height().value(), LengthDirection::Vertical);
    // Returning before anything is added leaves the path as layoutElement() reset it, so a
    // rectangle without area draws nothing.
    if (!(width > 0.f) || !(height > 0.f))
        return Rect::Empty;
    const float x = lengthContext.valueForLength(this->x().value(), LengthDirection::Horizontal);
    const float y = lengthContext.valueForLength(this->y().value(), LengthDirection::Vertical);
    float rx = lengthContext.valueForLength(m_rx.value(), LengthDirection::Horizontal);
    float ry = lengthContext.valueForLength(m_ry.value(), LengthDirection::Vertical);
    // A radius that is not positive takes the other one's value, and then each is held to half its
    // side. In a 40 by 12 box, rx 10 with ry 0 becomes 10 and 10, then 10 and 6.
    if (!(rx > 0.f))
        rx = ry;
    if (!(ry > 0.f))
        ry = rx;
    rx = std::min(rx, width / 2.f);
    ry = std::min(ry, height / 2.f);
    path.addRoundRect(x, y, width, height, rx, ry);
    return Rect(x, y, width, height);
}

Rect SVGEllipseElement::updateShape(Path& path)
{
    const LengthContext lengthContext(this);
    float rx = lengthContext.valueForLength(m_rx.value(), LengthDirection::Diagonal);
    float ry = lengthContext.valueForLength(m_ry.value(), LengthDirection::Diagonal);
    if (rx == 0.f && ry == 0.f) {
        // A parsed circle: its radius becomes the element's own rx and ry, as the writers and
        // the editing commands read ellipses by those two.
        m_rx.setValue(m_r.value());
        m_ry.setValue(m_r.value());
        rx = ry = lengthContext.valueForLength(m_r.value(), LengthDirection::Diagonal);
    }
    return addEllipseShape(path, lengthContext, m_cx, m_cy, rx, ry);
}

Rect SVGCircleElement::updateShape(Path& path)
{
    const LengthContext lengthContext(this);
    const float r = lengthContext.valueForLength(m_r.value(), LengthDirection::Diagonal);
    return addEllipseShape(path, lengthContext, m_cx, m_cy, r, r);
}

Rect SVGPolyElement::updateShape(Path& path)
{
    const PointList& points = m_points.values();
    if (points.empty())
        return Rect::Empty;
    path.moveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) {
        path.lineTo(points[i].x, points[i].y);
    }
    // Polygons and polylines share this class, and the closing segment is all that separates them
    // here.
    if (id() == ElementID::Polygon)
        path.close();
    return path.boundingRect();
}

Rect SVGPathElement::updateShape(Path& path)
{
    // Shares the parsed data instead of copying it.
    path = m_d.value();
    // Path data that is absent gives the same empty box as the other shapes without geometry.
    if (path.isNull())
        return Rect::Empty;
    return path.boundingRect();
}

// ---------------------------------------------------------------------------------------------
// Markers

Rect SVGMarkerPosition::markerBoundingBox(float strokeWidth) const
{
    return m_element->markerBoundingBox(m_origin, m_angle, strokeWidth);
}

void SVGMarkerPosition::renderMarker(const SVGRenderState& state, float strokeWidth) const
{
    m_element->renderMarker(state, m_origin, m_angle, strokeWidth);
}

Point SVGMarkerElement::refPoint() const
{
    const LengthContext lengthContext(this);
    return Point(lengthContext.valueForLength(m_refX.value(), LengthDirection::Horizontal),
                 lengthContext.valueForLength(m_refY.value(), LengthDirection::Vertical));
}

Size SVGMarkerElement::markerSize() const
{
    const LengthContext lengthContext(this);
    return Size(lengthContext.valueForLength(m_markerWidth.value(), LengthDirection::Horizontal),
                lengthContext.valueForLength(m_markerHeight.value(), LengthDirection::Vertical));
}

Transform SVGMarkerElement::localTransform() const
{
    return viewBoxToViewTransform(markerSize());
}

// Places the marker content so that its reference point lands on `origin`. The reference is first
// mapped through the view box transform, because the translation that cancels it is applied
// outside that transform.
Transform SVGMarkerElement::markerTransform(const Point& origin, float angle, float strokeWidth) const
{
    const Transform viewTransform = localTransform();
    const Point reference = viewTransform.mapPoint(refPoint());
    Transform transform = Transform::translated(origin.x, origin.y);
    // A fixed angle in the marker's own `orient` overrides the angle worked out from the path.
    transform.rotate(m_orient.orientType() == SVGAngle::OrientType::Angle ? m_orient.value() : angle);
    // In stroke width units the marker grows with the line: a 3 unit marker on a line of width 2
    // covers 6 units.
    if (m_markerUnits.value() == MarkerUnits::StrokeWidth)
        transform.scale(strokeWidth, strokeWidth);
    transform.translate(-reference.x, -reference.y);
    transform.multiply(viewTransform);
    return transform;
}

Rect SVGMarkerElement::markerBoundingBox(const Point& origin, float angle, float strokeWidth) const
{
    return markerTransform(origin, angle, strokeWidth).mapRect(paintBoundingBox());
}

void SVGMarkerElement::renderMarker(const SVGRenderState& state, const Point& origin, float angle,
                                    float strokeWidth) const
{
    // Marker content can lead back to the same marker; drawing it again from within itself would
    // recurse without end.
    if (state.hasCycleReference(this))
        return;
    const SVGBlendInfo blendInfo(this);
    SVGRenderState newState(this, state, state.currentTransform() * markerTransform(origin, angle, strokeWidth));
    newState.beginGroup(blendInfo);
    // The clip is set inside the group and before the children, so that it limits them.
    if (overflow() == static_cast<uint8_t>(Overflow::Hidden))
        newState.canvas()->clipRect(getClipRect(markerSize()), FillRule::NonZero, newState.currentTransform());
    renderChildren(newState);
    newState.endGroup(blendInfo);
}

}  // namespace wxlunasvg
