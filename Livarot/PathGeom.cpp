// Bounding boxes, winding, distance and curve-kind conversions on lib2geom path vectors.
#include "PathGeom.h"

#include "Path.h"

#include <2geom/bezier-curve.h>
#include <2geom/exception.h>
#include <2geom/path.h>
#include <2geom/sbasis-to-bezier.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Measures path vectors (bounding box, winding number, distance to a point) and rewrites their
// curves as lines or cubics. For the measurements, a loop over the paths hands each curve on
// together with the transformed end point of the one before; cubics are halved until their chords
// will do, and a line routine adds to the results. Results travel through pointers, and a null
// pointer switches that measurement off. The conversions share one loop that rebuilds each path
// through a per-curve function. Curves that are neither lines nor cubics mostly go through cubic
// pieces, while the bounds code asks the curve itself.
constexpr int kMaxCubicDepth = 40;

// A control point's distance from the chord (times the chord's length) at or below this is
// zero: the control point lies on the chord's line.
constexpr double kOnChord = 1e-30;
// A cubic whose control points all lie within this of its start is a point.
constexpr double kPointCubicSpan = 1e-9;
// A straight lib2geom curve becomes a cubic whose first control point is pushed off the line
// by this much, so that it is not read back as a straight segment.
constexpr double kOffLineNudge = 0.01;

// The result can hold a line instead of cubics: curve_to_cubics falls back to the chord when the
// extent is not finite or lib2geom throws. Code that walks the pieces has to accept both kinds.
Geom::Path cubicsOf(Geom::Curve const& c)
{
    return curve_to_cubics(c);
}

// Compares squares, so the root is taken only when the distance improves. A start value of
// infinity works, because its square is infinite too.
void updateDistance(Geom::Point const& p, Geom::Point const& pt, double* best)
{
    if (!best)
        return;
    double const d2 = Geom::distanceSq(p, pt);
    if (d2 < *best * *best)
        *best = std::sqrt(d2);
}

// Halves the cubic while its control box is larger than `limit` and can still affect a result,
// then counts the remaining piece as its chord. The curve lies inside the box of its control
// points, which is what makes the box tests valid. `best` and `wind` are updated in place across
// the whole recursion.
void cubicRec(Geom::Point const& p0, Geom::Point const& p1, Geom::Point const& p2, Geom::Point const& p3,
              Geom::Point const& pt, int* wind, double* best, double limit, int depth)
{
    Geom::Rect const box(Geom::Point(std::min({p0[Geom::X], p1[Geom::X], p2[Geom::X], p3[Geom::X]}),
                                     std::min({p0[Geom::Y], p1[Geom::Y], p2[Geom::Y], p3[Geom::Y]})),
                         Geom::Point(std::max({p0[Geom::X], p1[Geom::X], p2[Geom::X], p3[Geom::X]}),
                                     std::max({p0[Geom::Y], p1[Geom::Y], p2[Geom::Y], p3[Geom::Y]})));
    // Measuring the end points before the box test shrinks *best early, so more pieces fail the
    // test and are not split.
    updateDistance(p0, pt, best);
    updateDistance(p3, pt, best);

    bool needed = false;
    // A piece can only improve the distance if the point lies within *best of its control box.
    // With *best = 2 and a box from x = 10 to 20, a point at x = 7 rules the piece out.
    if (best && pt[Geom::X] > box.left() - *best && pt[Geom::X] < box.right() + *best &&
        pt[Geom::Y] > box.top() - *best && pt[Geom::Y] < box.bottom() + *best)
        needed = true;
    // Winding counts crossings of the ray that runs from the point towards smaller x. A box that
    // does not span the point's y, or that starts to its right, has none. The open top and closed
    // bottom match the end-point rule in geom_line_wind_distance.
    if (wind && box.top() < pt[Geom::Y] && pt[Geom::Y] <= box.bottom() && box.left() < pt[Geom::X])
        needed = true;
    if (depth < kMaxCubicDepth && (box.width() > limit || box.height() > limit) && needed) {
        // De Casteljau halving at the middle of the parameter range. Both halves share m, so their
        // chords join without a gap and no crossing is lost or counted twice.
        Geom::Point const a = Geom::middle_point(p0, p1), b = Geom::middle_point(p1, p2),
                          c = Geom::middle_point(p2, p3);
        Geom::Point const ab = Geom::middle_point(a, b), bc = Geom::middle_point(b, c);
        Geom::Point const m = Geom::middle_point(ab, bc);
        cubicRec(p0, a, ab, m, pt, wind, best, limit, depth + 1);
        cubicRec(m, bc, c, p3, pt, wind, best, limit, depth + 1);
    } else {
        // For a piece ruled out by the box tests the chord is harmless: it lies in the same box,
        // so it adds no crossing and no shorter distance.
        geom_line_wind_distance(p0[Geom::X], p0[Geom::Y], p3[Geom::X], p3[Geom::Y], pt, wind, best);
    }
}

bool finite4(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

}  // namespace

// ---- bounds ----

void cubic_bbox(double x000, double y000, double x001, double y001, double x011, double y011, double x111, double y111,
                Geom::Rect& bbox)
{
    // Only the end point is added, so the box must already contain the start point when this is
    // called.
    bbox.expandTo(Geom::Point(x111, y111));
    double const xs[4] = {x000, x001, x011, x111};
    double const ys[4] = {y000, y001, y011, y111};
    for (int axis = 0; axis < 2; ++axis) {
        double const* q = axis == 0 ? xs : ys;
        Geom::Interval const range = bbox[axis];
        // With both end points in the box, inner control points that are also in range keep the
        // whole curve in range on this axis, and no extremum has to be found.
        if (range.contains(q[1]) && range.contains(q[2]))
            continue;
        // Coefficients of the derivative a·s² + b·s + c, where s runs backwards: s = 0 is the end
        // point and s = 1 the start. For the values 0, 1, 1, 0 this gives a = 0, b = -6, c = 3,
        // hence s = 0.5 and an extremum of 0.75.
        double const a = 3 * q[0] - 9 * q[1] + 9 * q[2] - 3 * q[3];
        double const b = 6 * q[1] - 12 * q[2] + 6 * q[3];
        double const c = 3 * q[2] - 3 * q[3];
        double roots[2];
        int nroots = 0;
        // A negligible a would make the quadratic formula divide by almost zero, so the equation
        // is solved as linear. If b is negligible too, there is no root to use.
        if (std::fabs(a) < kNumericZero) {
            if (std::fabs(b) > kNumericZero)
                roots[nroots++] = -c / b;
        } else {
            double const disc = b * b - 4 * a * c;
            if (disc >= 0) {
                double const r = std::sqrt(disc);
                roots[nroots++] = (-b + r) / (2 * a);
                roots[nroots++] = (-b - r) / (2 * a);
            }
        }
        for (int k = 0; k < nroots; ++k) {
            double const s = roots[k];
            // Roots at or beyond the ends add nothing, as the end points are in the box already.
            // The negated test also drops a NaN root.
            if (!(s > 0 && s < 1))
                continue;
            double const v = s * s * s * q[0] + 3 * s * s * (1 - s) * q[1] + 3 * s * (1 - s) * (1 - s) * q[2] +
                             (1 - s) * (1 - s) * (1 - s) * q[3];
            // The extremum concerns one axis only. Borrowing the other coordinate from the box's
            // own corner keeps expandTo from widening that axis.
            Geom::Point p = bbox.min();
            p[axis] = v;
            bbox.expandTo(p);
        }
    }
}

// Cubics and lines are measured from their transformed points, since an affine map of a Bézier
// curve is the Bézier curve of the mapped points. An empty path vector gives an empty result.
Geom::OptRect bounds_exact_transformed(Geom::PathVector const& pv, Geom::Affine const& t)
{
    if (pv.empty())
        return Geom::OptRect();
    Geom::Point const first = pv.front().initialPoint() * t;
    Geom::Rect bbox(first, first);
    for (Geom::Path const& path : pv) {
        // Each path's start has to be in the box before its curves are visited, because cubic_bbox
        // relies on it. The closing segment needs no visit: it joins two points that are already
        // inside.
        bbox.expandTo(path.initialPoint() * t);
        for (std::size_t i = 0; i < path.size_open(); ++i) {
            Geom::Curve const& c = path[i];
            if (auto const* cubic = dynamic_cast<Geom::CubicBezier const*>(&c)) {
                Geom::Point const p0 = (*cubic)[0] * t, p1 = (*cubic)[1] * t, p2 = (*cubic)[2] * t,
                                  p3 = (*cubic)[3] * t;
                cubic_bbox(p0[Geom::X], p0[Geom::Y], p1[Geom::X], p1[Geom::Y], p2[Geom::X], p2[Geom::Y], p3[Geom::X],
                           p3[Geom::Y], bbox);
            } else if (dynamic_cast<Geom::LineSegment const*>(&c)) {
                bbox.expandTo(c.finalPoint() * t);
            } else {
                try {
                    // (Curve::transformed leaks its copy when the transform throws.)
                    std::unique_ptr<Geom::Curve> const copy(c.duplicate());
                    copy->transform(t);
                    bbox.unionWith(copy->boundsExact());
                } catch (Geom::Exception const&) {
                    bbox.expandTo(c.finalPoint() * t);  // degenerate ellipse: its end points
                }
            }
        }
    }
    return bbox;
}

// Returns the same tight box as bounds_exact_transformed, at the same cost.
Geom::OptRect bounds_fast_transformed(Geom::PathVector const& pv, Geom::Affine const& t)
{
    return bounds_exact_transformed(pv, t);
}

// ---- winding and distance ----

void geom_line_wind_distance(double x0, double y0, double x1, double y1, Geom::Point const& pt, int* wind, double* best)
{
    double const px = pt[Geom::X];
    double const py = pt[Geom::Y];
    if (best) {
        double const dx = x1 - x0, dy = y1 - y0;
        double const l2 = dx * dx + dy * dy;
        // s is the position of the perpendicular foot along the segment, and values outside 0 to 1
        // select an end point. From (0,0) to (10,0) with the point (4,3), s = 0.4 and the distance
        // is 3. A zero-length segment takes s = 0 and measures to its start.
        double const s = (l2 > 0) ? ((px - x0) * dx + (py - y0) * dy) / l2 : 0;
        double d2;
        if (s <= 0)
            d2 = (px - x0) * (px - x0) + (py - y0) * (py - y0);
        else if (s >= 1)
            d2 = (px - x1) * (px - x1) + (py - y1) * (py - y1);
        else {
            double const qx = x0 + s * dx - px, qy = y0 + s * dy - py;
            d2 = qx * qx + qy * qy;
        }
        if (d2 < *best * *best)
            *best = std::sqrt(d2);
    }
    if (wind) {
        // A segment counts only when one end has y below py and the other has y at or above it. A
        // path running through a vertex exactly at py is therefore counted once, and one that
        // merely touches py there adds 0 in total.
        if ((x0 >= px && x1 >= px) || (y0 >= py && y1 >= py) || (y0 < py && y1 < py) || y0 == y1)
            return;
        if (y0 == py) {
            if (x0 < px)
                *wind -= 1;
        } else if (y1 == py) {
            if (x1 < px)
                *wind += 1;
        } else {
            // Crossing towards larger y adds 1, towards smaller y subtracts 1. For (0,0) to (4,4)
            // and the point (3,2), xi = 2 lies left of 3, so the winding grows by 1.
            double const xi = x0 + (x1 - x0) * (py - y0) / (y1 - y0);
            if (xi < px)
                *wind += (y1 > y0) ? 1 : -1;
        }
    }
}

void geom_cubic_bbox_wind_distance(double x000, double y000, double x001, double y001, double x011, double y011,
                                   double x111, double y111, Geom::Point const& pt, Geom::Rect* bbox, int* wind,
                                   double* best, double tolerance)
{
    if (bbox)
        cubic_bbox(x000, y000, x001, y001, x011, y011, x111, y111, *bbox);
    // The box tests of the recursion mean nothing for NaN or infinite coordinates, so such a cubic
    // leaves winding and distance as they were. The box has been updated before this check.
    if (!finite4(x000, y000, x001, y001) || !finite4(x011, y011, x111, y111))
        return;
    // A tolerance that is zero, negative or NaN is replaced by 5, the box size below which a piece
    // counts as its chord.
    double const limit = (tolerance > 0) ? tolerance : 5.0;
    cubicRec(Geom::Point(x000, y000), Geom::Point(x001, y001), Geom::Point(x011, y011), Geom::Point(x111, y111), pt,
             wind, best, limit, 0);
}

// `p0` is both input and output: the start point already transformed by `m` on entry, the
// transformed end point on return. Lines and cubics take their start from it and not from the
// curve, so curves must be passed in path order.
void geom_curve_bbox_wind_distance(Geom::Curve const& c, Geom::Affine const& m, Geom::Point const& pt, Geom::Rect* bbox,
                                   int* wind, double* dist, double tolerance, Geom::Rect const* viewbox,
                                   Geom::Point& p0)
{
    if (auto const* cubic = dynamic_cast<Geom::CubicBezier const*>(&c)) {
        Geom::Point const p1 = (*cubic)[1] * m, p2 = (*cubic)[2] * m, p3 = (*cubic)[3] * m;
        Geom::Rect const control(Geom::Point(std::min({p0[Geom::X], p1[Geom::X], p2[Geom::X], p3[Geom::X]}),
                                             std::min({p0[Geom::Y], p1[Geom::Y], p2[Geom::Y], p3[Geom::Y]})),
                                 Geom::Point(std::max({p0[Geom::X], p1[Geom::X], p2[Geom::X], p3[Geom::X]}),
                                             std::max({p0[Geom::Y], p1[Geom::Y], p2[Geom::Y], p3[Geom::Y]})));
        // Off the view box only the winding is kept up, using the chord. Curve and chord wind
        // differently only around points inside the control box, so the count stays right for a
        // point in the view box. Distance and bounding box are left alone here.
        if (viewbox && !viewbox->intersects(control)) {
            if (wind)
                geom_line_wind_distance(p0[Geom::X], p0[Geom::Y], p3[Geom::X], p3[Geom::Y], pt, wind, nullptr);
        } else {
            geom_cubic_bbox_wind_distance(p0[Geom::X], p0[Geom::Y], p1[Geom::X], p1[Geom::Y], p2[Geom::X], p2[Geom::Y],
                                          p3[Geom::X], p3[Geom::Y], pt, bbox, wind, dist, tolerance);
        }
        p0 = p3;
        return;
    }
    if (dynamic_cast<Geom::LineSegment const*>(&c)) {
        Geom::Point const p1 = c.finalPoint() * m;
        if (bbox)
            bbox->expandTo(p1);
        // A line outside the view box may still cross the winding ray, so it is skipped only when
        // the distance alone is wanted.
        if (wind) {
            geom_line_wind_distance(p0[Geom::X], p0[Geom::Y], p1[Geom::X], p1[Geom::Y], pt, wind, dist);
        } else if (dist) {
            Geom::Rect const box(p0, p1);
            if (!viewbox || viewbox->intersects(box))
                geom_line_wind_distance(p0[Geom::X], p0[Geom::Y], p1[Geom::X], p1[Geom::Y], pt, nullptr, dist);
        }
        p0 = p1;
        return;
    }
    // The pieces are made in the curve's own coordinates and transformed afterwards, so `m` scales
    // the conversion error as well. `p0` moves along from piece to piece.
    for (Geom::Curve const& piece : cubicsOf(c))
        geom_curve_bbox_wind_distance(piece, m, pt, bbox, wind, dist, tolerance, viewbox, p0);
}

void pathv_matrix_point_bbox_wind_distance(Geom::PathVector const& pathv, Geom::Affine const& m, Geom::Point const& pt,
                                           Geom::Rect* bbox, int* wind, double* dist, double tolerance,
                                           Geom::Rect const* viewbox)
{
    if (wind)
        *wind = 0;
    // Infinity lets the first measured distance win, and it is what remains when nothing is
    // measured.
    if (dist)
        *dist = std::numeric_limits<double>::infinity();
    // An empty path vector leaves winding 0 and infinite distance, and the caller's box is not
    // written.
    if (pathv.empty())
        return;
    if (bbox) {
        Geom::Point const first = pathv.front().initialPoint() * m;
        *bbox = Geom::Rect(first, first);
    }
    for (Geom::Path const& path : pathv) {
        Geom::Point const start = path.initialPoint() * m;
        Geom::Point p0 = start;
        if (bbox)
            bbox->expandTo(start);
        for (Geom::Curve const& c : path)  // closing segment included when not degenerate
            geom_curve_bbox_wind_distance(c, m, pt, bbox, wind, dist, tolerance, viewbox, p0);
        // Every path counts as closed for the winding; the implicit closing line of an
        // open path is not part of its outline, so it does not change the distance.
        if (wind && p0 != start)
            geom_line_wind_distance(p0[Geom::X], p0[Geom::Y], start[Geom::X], start[Geom::Y], pt, wind, nullptr);
    }
}

// ---- conversions ----

void recursive_bezier4(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                       std::vector<Geom::Point>& points, int level)
{
    // Appends interior points only, in order from start to end, so the caller supplies both end
    // points. A piece beyond level 32 adds nothing and is left as its chord.
    if (level > 32)
        return;
    if (!finite4(x1, y1, x2, y2) || !finite4(x3, y3, x4, y4))
        return;
    double const dx = x4 - x1, dy = y4 - y1;
    double const D = dx * dx + dy * dy;
    double d2 = std::fabs((x2 - x4) * dy - (y2 - y4) * dx);
    double d3 = std::fabs((x3 - x4) * dy - (y3 - y4) * dx);
    if (d2 <= kOnChord)
        d2 = 0;
    if (d3 <= kOnChord)
        d3 = 0;

    bool keepSplitPoint = false;
    if (d2 > 0 && d3 > 0) {
        // Both sides carry the squared chord length, so the test asks whether the two control
        // points' distances from the chord sum to at most 0.5. With a chord of 10 and distances of
        // 0.2 each, d2 = d3 = 2 and 16 <= 25 accepts; distances of 0.3 give 36 and a split.
        if ((d2 + d3) * (d2 + d3) <= 0.25 * D) {
            // The point added is the middle of the inner control points, which is near the curve
            // but in general not on it.
            points.emplace_back((x2 + x3) / 2, (y2 + y3) / 2);
            return;
        }
    } else if (d2 > 0 || d3 > 0) {
        double const d = d2 > 0 ? d2 : d3;
        if (d * d <= 0.25 * D) {
            points.emplace_back((x2 + x3) / 2, (y2 + y3) / 2);
            return;
        }
    } else {
        // Collinear: nothing to add when both inner points project inside the chord;
        // otherwise the curve runs past an end and is split until the halves are simple.
        double const span = std::max({std::fabs(x2 - x1), std::fabs(y2 - y1), std::fabs(x3 - x1), std::fabs(y3 - y1),
                                      std::fabs(dx), std::fabs(dy)});
        // Without this exit a cubic shrunk to a point would be halved down to the level cap,
        // doubling the calls at each level.
        if (span < kPointCubicSpan)
            return;
        // When start and end coincide, D is 0 and there is no chord to project on, so the loop is
        // split and its halves get chords of their own.
        if (D > 0) {
            // Positions along the chord, 0 at the start and 1 at the end. For a chord from 0 to 10
            // with both inner points at 20, k2 = 2: the curve overshoots, and the split point at
            // 16.25 is kept.
            double const k2 = ((x2 - x1) * dx + (y2 - y1) * dy) / D;
            double const k3 = ((x3 - x1) * dx + (y3 - y1) * dy) / D;
            if (k2 >= 0 && k2 <= 1 && k3 >= 0 && k3 <= 1)
                return;
        }
        // The halves' chords only cover the curve's extent if the split point is kept.
        keepSplitPoint = true;
    }

    double const x12 = (x1 + x2) / 2, y12 = (y1 + y2) / 2;
    double const x23 = (x2 + x3) / 2, y23 = (y2 + y3) / 2;
    double const x34 = (x3 + x4) / 2, y34 = (y3 + y4) / 2;
    double const x123 = (x12 + x23) / 2, y123 = (y12 + y23) / 2;
    double const x234 = (x23 + x34) / 2, y234 = (y23 + y34) / 2;
    double const x1234 = (x123 + x234) / 2, y1234 = (y123 + y234) / 2;
    // First half, split point, second half: this order keeps the points sorted along the curve.
    recursive_bezier4(x1, y1, x12, y12, x123, y123, x1234, y1234, points, level + 1);
    if (keepSplitPoint)
        points.emplace_back(x1234, y1234);
    recursive_bezier4(x1234, y1234, x234, y234, x34, y34, x4, y4, points, level + 1);
}

namespace {

// `perCurve` must append to `dst` whatever replaces the curve, ending at the same point, so that
// the next one connects. Start points and the closed state are carried over here.
template <typename PerCurve>
Geom::PathVector convertEach(Geom::PathVector const& pathv, bool explicitClosing, PerCurve perCurve)
{
    Geom::PathVector out;
    for (Geom::Path const& src : pathv) {
        Geom::Path dst(src.initialPoint());
        for (std::size_t i = 0; i < src.size_open(); ++i)
            perCurve(src[i], dst);
        // Hands the closing segment to `perCurve` as well when asked, so that it does not stay an
        // implicit line. One of negligible length is left to close() instead of becoming a curve
        // without extent.
        if (explicitClosing && src.closed() &&
            Geom::distance(src.closingSegment().initialPoint(), src.closingSegment().finalPoint()) > kNumericZero)
            perCurve(src.closingSegment(), dst);
        dst.close(src.closed());
        out.push_back(dst);
    }
    return out;
}

// A curve that is not straight, appended as itself when it is a cubic Bézier already and
// as its cubic pieces otherwise.
void appendAsCubics(Geom::Curve const& c, Geom::Path& dst)
{
    if (dynamic_cast<Geom::CubicBezier const*>(&c)) {
        dst.append(c);
        return;
    }
    for (Geom::Curve const& piece : cubicsOf(c))
        dst.append(piece);
}

}  // namespace

// A cubic whose control points lie on its chord's line counts as straight and becomes one line.
// Closing segments stay implicit, as they are lines already.
Geom::PathVector pathv_to_linear_and_cubic_beziers(Geom::PathVector const& pathv)
{
    return convertEach(pathv, false, [](Geom::Curve const& c, Geom::Path& dst) {
        if (is_straight_curve(c)) {
            dst.appendNew<Geom::LineSegment>(c.finalPoint());
        } else {
            appendAsCubics(c, dst);
        }
    });
}

// The second argument is ignored. Flatness is fixed by recursive_bezier4 in the path's own units,
// so enlarging the result afterwards enlarges the deviation too.
Geom::PathVector pathv_to_linear(Geom::PathVector const& pathv, double)
{
    return convertEach(pathv, false, [](Geom::Curve const& c, Geom::Path& dst) {
        if (is_straight_curve(c)) {
            dst.appendNew<Geom::LineSegment>(c.finalPoint());
            return;
        }
        auto flatten = [&dst](Geom::CubicBezier const& b) {
            std::vector<Geom::Point> pts;
            recursive_bezier4(b[0][Geom::X], b[0][Geom::Y], b[1][Geom::X], b[1][Geom::Y], b[2][Geom::X], b[2][Geom::Y],
                              b[3][Geom::X], b[3][Geom::Y], pts, 0);
            for (Geom::Point const& p : pts)
                dst.appendNew<Geom::LineSegment>(p);
            dst.appendNew<Geom::LineSegment>(b.finalPoint());
        };
        if (auto const* cubic = dynamic_cast<Geom::CubicBezier const*>(&c)) {
            flatten(*cubic);
            return;
        }
        for (Geom::Curve const& piece : cubicsOf(c)) {
            if (auto const* b = dynamic_cast<Geom::CubicBezier const*>(&piece))
                flatten(*b);
            else
                dst.appendNew<Geom::LineSegment>(piece.finalPoint());
        }
    });
}

// Closing segments are converted explicitly, so a closed path's last side becomes a cubic like the
// others.
Geom::PathVector pathv_to_cubicbezier(Geom::PathVector const& pathv)
{
    return convertEach(pathv, true, [](Geom::Curve const& c, Geom::Path& dst) {
        if (is_straight_curve(c)) {
            // For a line from (0,0) to (10,0) the first control point becomes (3.344, 0.01); the
            // second coincides with the end point.
            Geom::Point const inner = c.pointAt(0.3334) + Geom::Point(kOffLineNudge, kOffLineNudge);
            dst.appendNew<Geom::CubicBezier>(inner, c.finalPoint(), c.finalPoint());
        } else {
            appendAsCubics(c, dst);
        }
    });
}

// ---- node counts ----

std::size_t count_path_nodes(Geom::Path const& path)
{
    std::size_t n = path.size_default();
    if (path.closed() && n > 0) {
        Geom::Curve const& last = path[n - 1];
        // A closing piece of negligible length joins two coinciding points, and counting it would
        // count that corner twice. A square whose fourth side stops just short of the start has
        // five segments but yields 4.
        if (Geom::distance(last.initialPoint(), last.finalPoint()) <= kNumericZero)
            --n;
    }
    return n;
}

std::size_t count_pathvector_nodes(Geom::PathVector const& pathv)
{
    std::size_t n = 0;
    for (Geom::Path const& p : pathv)
        n += count_path_nodes(p);
    return n;
}

void swap(Geom::Point& a, Geom::Point& b)
{
    Geom::Point const tmp = a;
    a = b;
    b = tmp;
}
