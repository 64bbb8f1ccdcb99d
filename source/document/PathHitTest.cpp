// Hit tests against flattened path data. Distances are taken to the flattened segments and
// insideness by edge crossings: a filled planar shape of a line has no edges at all (it encloses
// nothing), so measuring against such a shape would never find lines or open paths.
// Curves are flattened one by one, and only those whose control box is near the pointer or the
// rectangle: hover tests run on every mouse move.

#include "PathHitTest.h"

#include "VectorHelpers.h"
#include "VectorHelpersLivarot.h"

#include "Path.h"
#include "Shape.h"

#include "svgelement.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

namespace {

constexpr double kFlatteningTolerance = 0.05;

struct Bounds {
    double x1, y1, x2, y2;
    bool contains(Geom::Point p, double margin) const
    {
        return p[Geom::X] >= x1 - margin && p[Geom::X] <= x2 + margin && p[Geom::Y] >= y1 - margin &&
               p[Geom::Y] <= y2 + margin;
    }
};

Bounds boundsOf(std::initializer_list<Geom::Point> pts)
{
    Bounds b{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const Geom::Point& p : pts) {
        b.x1 = std::min(b.x1, p[Geom::X]);
        b.y1 = std::min(b.y1, p[Geom::Y]);
        b.x2 = std::max(b.x2, p[Geom::X]);
        b.y2 = std::max(b.y2, p[Geom::Y]);
    }
    return b;
}

constexpr Bounds kEverywhere{-HUGE_VAL, -HUGE_VAL, HUGE_VAL, HUGE_VAL};

// One drawn piece of a path: a straight segment, or a curve with a box that holds it.
// Hover tests run on every mouse move, so a curve is flattened only when its box is near
// enough to matter; far pieces cost a box test.
struct Piece {
    Geom::Point start, end;
    Bounds bounds;
    std::shared_ptr<const PathDescr> curve;  // null for a straight segment

    // The piece as a polyline from start to end, flattened at the outline tolerance.
    std::vector<Geom::Point> polyline() const
    {
        if (curve == nullptr)
            return {start, end};
        Path one;
        one.MoveTo(start);
        if (curve->type == descr_cubicto) {
            const auto* c = static_cast<const PathDescrCubicTo*>(curve.get());
            one.CubicTo(c->position, c->startTangent, c->endTangent);
        } else {
            const auto* a = static_cast<const PathDescrArcTo*>(curve.get());
            one.ArcTo(a->position, a->rx, a->ry, a->angle, a->largeArc, a->clockwise);
        }
        one.Convert(kFlatteningTolerance);
        std::vector<Geom::Point> pts;
        pts.reserve(one.points.size());
        for (const Path::path_lineto& pt : one.points)
            pts.push_back(pt.position);
        return pts;
    }
};

bool finite(Geom::Point p)
{
    return std::isfinite(p[Geom::X]) && std::isfinite(p[Geom::Y]);
}

// The drawn pieces of path data, sub-path by sub-path, with where each sub-path starts and ends
// (insideness closes an open sub-path as a fill does; its outline does not show that line).
struct Outline {
    struct SubPath {
        std::vector<Piece> pieces;
        Geom::Point start, end;
    };
    std::vector<SubPath> subPaths;

    bool empty() const { return subPaths.empty(); }
};

Outline outlineOf(std::string_view data, Geom::Point origin = Geom::Point(0, 0))
{
    Outline outline;
    Path path;
    parsePathDataFrom_Livarot(&path, data, origin[Geom::X], origin[Geom::Y]);
    Geom::Point cur(0, 0), start(0, 0);
    for (const auto& command : path.commands) {
        const PathDescr* d = command.get();
        Piece piece;
        switch (d->type) {
        case descr_moveto:
            cur = start = static_cast<const PathDescrMoveTo*>(d)->position;
            outline.subPaths.push_back({{}, cur, cur});
            continue;
        case descr_lineto: {
            const Geom::Point p = static_cast<const PathDescrLineTo*>(d)->position;
            piece = Piece{cur, p, boundsOf({cur, p}), nullptr};
            break;
        }
        case descr_cubicto: {
            const auto* c = static_cast<const PathDescrCubicTo*>(d);
            // The curve lies in the hull of its control points.
            piece = Piece{cur, c->position,
                          boundsOf({cur, cur + c->startTangent / 3, c->position - c->endTangent / 3, c->position}),
                          std::shared_ptr<const PathDescr>(d->clone())};
            break;
        }
        case descr_arcto:
            piece = Piece{cur, static_cast<const PathDescrArcTo*>(d)->position, kEverywhere,
                          std::shared_ptr<const PathDescr>(d->clone())};
            break;
        case descr_close: piece = Piece{cur, start, boundsOf({cur, start}), nullptr}; break;
        default: continue;
        }
        if (outline.subPaths.empty() || !finite(piece.start) || !finite(piece.end))
            continue;
        outline.subPaths.back().pieces.push_back(piece);
        outline.subPaths.back().end = piece.end;
        cur = piece.end;
    }
    return outline;
}

double distanceToSegment(Geom::Point p, Geom::Point a, Geom::Point b)
{
    const Geom::Point w = b - a;
    const double len2 = Geom::dot(w, w);
    if (len2 == 0.0)
        return Geom::distance(p, a);
    const double t = std::clamp(Geom::dot(p - a, w) / len2, 0.0, 1.0);
    return Geom::distance(p, a + t * w);
}

bool anySegmentWithin(const Outline& outline, Geom::Point p, double tolerance)
{
    for (const Outline::SubPath& sub : outline.subPaths) {
        for (const Piece& piece : sub.pieces) {
            if (!piece.bounds.contains(p, tolerance))
                continue;
            const std::vector<Geom::Point> line = piece.polyline();
            for (std::size_t i = 1; i < line.size(); ++i)
                if (distanceToSegment(p, line[i - 1], line[i]) <= tolerance)
                    return true;
        }
    }
    return false;
}

floatPoint toFloat(Geom::Point p)
{
    return floatPoint{static_cast<float>(p[Geom::X]), static_cast<float>(p[Geom::Y])};
}

floatBox ordered(const floatBox& r)
{
    return floatBox{std::min(r.x1, r.x2), std::min(r.y1, r.y2), std::max(r.x1, r.x2), std::max(r.y1, r.y2)};
}

// Crossing count and winding number of a point against directed edges, with a ray towards +x.
struct WindingCounter {
    Geom::Point p;
    int crossings = 0;
    int winding = 0;

    void edge(Geom::Point a, Geom::Point b)
    {
        const double y = p[Geom::Y];
        if ((a[Geom::Y] <= y) == (b[Geom::Y] <= y))
            return;
        const double x = a[Geom::X] + (y - a[Geom::Y]) * (b[Geom::X] - a[Geom::X]) / (b[Geom::Y] - a[Geom::Y]);
        if (p[Geom::X] < x) {
            ++crossings;
            winding += (b[Geom::Y] > a[Geom::Y]) ? 1 : -1;
        }
    }

    // The flattened piece runs from the chord's start to its end, so wherever its box lies
    // wholly above, below, left or right of the point it crosses the ray as often, and with
    // the same net direction, as its chord. Only pieces whose box holds the point are flattened.
    void piece(const Piece& pc)
    {
        const double x = p[Geom::X], y = p[Geom::Y];
        if (pc.curve == nullptr || pc.bounds.y2 < y || pc.bounds.y1 > y || pc.bounds.x2 < x || pc.bounds.x1 > x) {
            edge(pc.start, pc.end);
            return;
        }
        const std::vector<Geom::Point> line = pc.polyline();
        for (std::size_t i = 1; i < line.size(); ++i)
            edge(line[i - 1], line[i]);
    }
};

// Whether the point lies in the area the outline encloses; open sub-paths are closed by a
// straight line, as a fill closes them.
bool insideArea(const Outline& outline, Geom::Point p, bool evenOdd)
{
    WindingCounter counter{p};
    for (const Outline::SubPath& sub : outline.subPaths) {
        for (const Piece& piece : sub.pieces)
            counter.piece(piece);
        counter.edge(sub.end, sub.start);
    }
    return evenOdd ? (counter.crossings % 2) != 0 : counter.winding != 0;
}

bool segmentTouchesRect(Geom::Point a, Geom::Point b, const floatBox& rect)
{
    return SegmentIntersectsRect(toFloat(a), toFloat(b), rect);
}

// The element kinds that hit tests look at, with the checks every element test shares.
bool isTestableElement(const wxlunasvg::Element& element, wxlunasvg::Box& box)
{
    if (element.isNull() || element.parentElement().isNull())
        return false;
    const wxlunasvg::SVGElement* e = element.element();
    if (e == nullptr || e->id() == wxlunasvg::ElementID::G)
        return false;
    box = element.getBoundingBox();
    if (box.w == 0.0f || box.h == 0.0f || !std::isfinite(box.w) || !std::isfinite(box.h))
        return false;
    return true;
}

std::string outlineData(const wxlunasvg::Element& element)
{
    const wxlunasvg::SVGElement* e = element.element();
    if (e->id() == wxlunasvg::ElementID::Path)
        return element.getAttribute("d");
    return makePathDataFromBasicElement(e).ToStdString(wxConvLibc);
}

float nodeDistance(const PathNode& node, floatPoint p)
{
    return floatDistance(node.point, p);
}

// The model whose nodes stand for a listed path: itself, or its first sub-path when compound.
EditableSVGPath* nodeModel(EditableSVGPath& path)
{
    return path.subPaths.size() < 2 ? &path : &path.subPaths.front();
}

// The current point from which a model's pathData must be read. A sub-path cut out of a
// compound path may begin with a relative move, whose origin is where the previous sub-path
// ended; its first anchor (placed when the data was parsed) tells where that was.
Geom::Point pathDataOrigin(const EditableSVGPath& model, const std::string& data)
{
    if (!model.isSubPath || model.nodes.empty())
        return Geom::Point(0, 0);
    const std::size_t first = data.find_first_not_of(" \t\r\n\f\v,");
    if (first == std::string::npos || data[first] != 'm')
        return Geom::Point(0, 0);
    Path probe;
    parsePathDataFrom_Livarot(&probe, data, 0.0, 0.0);
    if (probe.commands.empty() || probe.commands.front()->type != descr_moveto)
        return Geom::Point(0, 0);
    const Geom::Point relativeStart = static_cast<PathDescrMoveTo*>(probe.commands.front().get())->position;
    const floatPoint anchor = model.nodes.front().originalPoint;
    return Geom::Point(anchor.x, anchor.y) - relativeStart;
}

}  // namespace

// ---- Nodes ----

PathNode* testMouseOverPathPoints(std::vector<EditableSVGPath>& paths, floatPoint point, float tolerance)
{
    for (EditableSVGPath& path : paths) {
        if (path.subPaths.size() < 2) {
            for (PathNode& node : path.nodes) {
                const bool retracted = node.isControlPoint() && node.anchor != nullptr &&
                                       node.point.x == node.anchor->point.x && node.point.y == node.anchor->point.y;
                if (!retracted && nodeDistance(node, point) < tolerance)
                    return &node;
            }
        } else {
            for (EditableSVGPath& sub : path.subPaths)
                for (PathNode& node : sub.nodes)
                    if (nodeDistance(node, point) < tolerance)
                        return &node;
        }
    }
    return nullptr;
}

PathNode* testMouseOverFirstAnchor(std::vector<EditableSVGPath>& paths, floatPoint point, float tolerance)
{
    for (EditableSVGPath& path : paths) {
        EditableSVGPath* model = nodeModel(path);
        auto it =
            std::find_if(model->nodes.begin(), model->nodes.end(), [](const PathNode& n) { return n.isAnchor(); });
        if (it == model->nodes.end())
            continue;
        return nodeDistance(*it, point) < tolerance ? &*it : nullptr;
    }
    return nullptr;
}

PathNode* testMouseOverLastAnchor(std::vector<EditableSVGPath>& paths, floatPoint point, float tolerance)
{
    if (paths.empty())
        return nullptr;
    PathNode* last = nodeModel(paths.front())->lastAnchor;
    if (last == nullptr || !(nodeDistance(*last, point) < tolerance))
        return nullptr;
    return last;
}

// ---- Outlines ----

EditableSVGPath* testMouseOverPath(std::vector<EditableSVGPath>& paths, floatPoint point, float tolerance)
{
    const Geom::Point p(point.x, point.y);
    for (EditableSVGPath& path : paths) {
        if (path.pathData.empty())
            continue;
        const std::string data = path.pathData.ToStdString(wxConvLibc);
        if (anySegmentWithin(outlineOf(data, pathDataOrigin(path, data)), p, tolerance))
            return &path;
    }
    return nullptr;
}

bool IsPointNearWireframe(floatPoint point, wxlunasvg::Element element, float tolerance)
{
    if (!(tolerance >= 0.0f))
        return false;
    wxlunasvg::Box box;
    if (!isTestableElement(element, box))
        return false;
    if (point.x < box.x - tolerance || point.x > box.x + box.w + tolerance || point.y < box.y - tolerance ||
        point.y > box.y + box.h + tolerance)
        return false;
    // The whole data at once: its sub-paths follow each other, relative moves included.
    return anySegmentWithin(outlineOf(outlineData(element)), Geom::Point(point.x, point.y), tolerance);
}

bool DoesRectIntersectElement(const floatBox& rect, wxlunasvg::Element element)
{
    wxlunasvg::Box box;
    if (!isTestableElement(element, box))
        return false;
    const floatBox r = ordered(rect);
    if (!RectanglesIntersect(r, floatBox{box.x, box.y, box.x + box.w, box.y + box.h}))
        return false;
    const Outline outline = outlineOf(outlineData(element));
    if (outline.empty())
        return false;
    const Bounds area{r.x1, r.y1, r.x2, r.y2};
    for (const Outline::SubPath& sub : outline.subPaths) {
        for (const Piece& piece : sub.pieces) {
            if (piece.bounds.x2 < area.x1 || piece.bounds.x1 > area.x2 || piece.bounds.y2 < area.y1 ||
                piece.bounds.y1 > area.y2)
                continue;
            const std::vector<Geom::Point> line = piece.polyline();
            for (std::size_t i = 1; i < line.size(); ++i)
                if (segmentTouchesRect(line[i - 1], line[i], r))
                    return true;
        }
    }
    // No edge touches the rectangle: it lies wholly inside or wholly outside the area.
    const bool evenOdd = fillRuleFromAttribute_Livarot(wxString(element.getAttribute("fill-rule"))) == FillOddEven;
    return insideArea(outline, Geom::Point(r.x1, r.y1), evenOdd);
}

bool DoesRectIntersectShape_Livarot(const floatBox& rect, Shape* shape)
{
    if (shape == nullptr || !shape->hasPoints())
        return false;
    const floatBox r = ordered(rect);
    floatBox bounds{};
    bool first = true;
    for (const Shape::dg_point& pt : shape->points) {
        const floatPoint p = toFloat(pt.x);
        if (first) {
            bounds = floatBox{p.x, p.y, p.x, p.y};
            first = false;
        } else {
            bounds = floatBox{std::min(bounds.x1, p.x), std::min(bounds.y1, p.y), std::max(bounds.x2, p.x),
                              std::max(bounds.y2, p.y)};
        }
    }
    if (!RectanglesIntersect(r, bounds))
        return false;
    const int pointCount = shape->numberOfPoints();
    auto validEdge = [&](const Shape::dg_arete& e) {
        return e.st >= 0 && e.en >= 0 && e.st < pointCount && e.en < pointCount;
    };
    for (const Shape::dg_arete& e : shape->edges)
        if (validEdge(e) && segmentTouchesRect(shape->points[e.st].x, shape->points[e.en].x, r))
            return true;
    // Insideness from the shape's own edges: its contours, whatever order its points are in.
    WindingCounter counter{Geom::Point(r.x1, r.y1)};
    for (const Shape::dg_arete& e : shape->edges)
        if (validEdge(e))
            counter.edge(shape->points[e.st].x, shape->points[e.en].x);
    return (counter.crossings % 2) != 0;
}

// ---- Small geometry ----

bool SegmentIntersectsRect(floatPoint a, floatPoint b, const floatBox& rect)
{
    const floatBox r = ordered(rect);
    if (IsPointInsideRect(a, r) || IsPointInsideRect(b, r))
        return true;
    const floatPoint tl{r.x1, r.y1}, tr{r.x2, r.y1}, br{r.x2, r.y2}, bl{r.x1, r.y2};
    return SegmentsIntersect(a, b, tl, tr) || SegmentsIntersect(a, b, tr, br) || SegmentsIntersect(a, b, br, bl) ||
           SegmentsIntersect(a, b, bl, tl);
}

bool SegmentsIntersect(floatPoint p1, floatPoint q1, floatPoint p2, floatPoint q2)
{
    const int o1 = Orientation(p1, q1, p2);
    const int o2 = Orientation(p1, q1, q2);
    const int o3 = Orientation(p2, q2, p1);
    const int o4 = Orientation(p2, q2, q1);
    if (o1 != o2 && o3 != o4)
        return true;
    return (o1 == 0 && OnSegment(p1, p2, q1)) || (o2 == 0 && OnSegment(p1, q2, q1)) ||
           (o3 == 0 && OnSegment(p2, p1, q2)) || (o4 == 0 && OnSegment(p2, q1, q2));
}

int Orientation(floatPoint p, floatPoint q, floatPoint r)
{
    const float v = (q.y - p.y) * (r.x - q.x) - (q.x - p.x) * (r.y - q.y);
    if (std::fabs(v) < 0.000001f)
        return 0;
    return v > 0 ? 1 : 2;
}

bool OnSegment(floatPoint p, floatPoint q, floatPoint r)
{
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
           q.y >= std::min(p.y, r.y);
}

bool PointInPolygon(floatPoint point, const std::vector<floatPoint>& polygon)
{
    bool inside = false;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const floatPoint& a = polygon[i];
        const floatPoint& b = polygon[j];
        if ((point.y < a.y) != (point.y < b.y) && point.x < (point.y - a.y) * (b.x - a.x) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool IsPointInsideRect(floatPoint point, const floatBox& rect)
{
    return isPointInsideRect(point, ordered(rect));
}

bool RectanglesIntersect(const floatBox& a, const floatBox& b)
{
    const floatBox r1 = ordered(a);
    const floatBox r2 = ordered(b);
    return !(r1.x2 < r2.x1 || r2.x2 < r1.x1 || r1.y2 < r2.y1 || r2.y2 < r1.y1);
}

float DistancePointToSegment(floatPoint p, floatPoint a, floatPoint b)
{
    return static_cast<float>(distanceToSegment(Geom::Point(p.x, p.y), Geom::Point(a.x, a.y), Geom::Point(b.x, b.y)));
}
