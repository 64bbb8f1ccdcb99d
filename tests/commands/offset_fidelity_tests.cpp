// Offset Path and Outline Stroke keep the drawing: their outlines lie within 0.1 % of the icon's
// larger side of the same offset made by an independent library. The path data is sampled
// finely with lib2geom, the filled area rebuilt under its fill rule, and Boost.Geometry's buffer
// grows or shrinks it with mitred corners (mitres reaching no further than four times the
// distance from the corner, bevelled beyond, as SVG draws a miter limit). How far two outlines
// part is the width of the area between them at its widest: a long mitre's tip, whose reach
// hangs on the last hundredth of a degree of the curves that meet there, may end a little
// further in one than in the other, in a sliver far thinner than the limit.
#include "filled_icons.h"

#include "CommandsOffsetSimplify.h"
#include "ElementAttributes.h"
#include "OffsetTolerances.h"
#include "VectorHelpersLivarot.h"

#include "command_harness.h"
#include "document.h"
#include "svgelement.h"

#include <2geom/path-sink.h>
#include <2geom/pathvector.h>
#include <2geom/svg-path-parser.h>

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>
#include <boost/geometry/geometries/segment.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <gtest/gtest.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace bg = boost::geometry;
using BPoint = bg::model::d2::point_xy<double>;
using BPolygon = bg::model::polygon<BPoint>;
using BMulti = bg::model::multi_polygon<BPolygon>;
using BSegment = bg::model::segment<BPoint>;
using Ring = std::vector<BPoint>;

constexpr double kMiterRatio = 4.0;
// Every point of a made outline lies within this share of the icon's larger side of the exact one:
// the thinnest part an offset keeps, which it may leave out.
constexpr double kLimitShare = offset_tolerances::kThinnestPartShare;

// A mitred join whose tip lies at most `limit` distances from the corner; a sharper corner is
// bevelled. Boost's own mitre cuts such a tip to a point instead. The tip is found from the two
// offset points, on the line that halves the corner: the point Boost hands over, where the two
// offset lines cross, is left unset when they run all but parallel.
struct MitreElseBevel {
    double limit = kMiterRatio;

    template <typename Point, typename DistanceType, typename RangeOut>
    bool apply(Point const&, Point const& vertex, Point const& perp1, Point const& perp2, DistanceType const& distance,
               RangeOut& out) const
    {
        const double ax = bg::get<0>(perp1) - bg::get<0>(vertex), ay = bg::get<1>(perp1) - bg::get<1>(vertex);
        const double bx = bg::get<0>(perp2) - bg::get<0>(vertex), by = bg::get<1>(perp2) - bg::get<1>(vertex);
        const double sx = ax + bx, sy = ay + by, halving = std::hypot(sx, sy);
        if (bg::equals(perp1, perp2) || !(halving > 0.0))
            return false;
        // Both offset points lie `distance` from the corner; the tip lies distance / cos(turn / 2)
        // from it, and the sum of the two offsets is 2 distance cos(turn / 2) long.
        const double squared = (ax * ax + ay * ay + bx * bx + by * by) / 2;
        const double reach = 2 * squared / halving;
        out.push_back(perp1);
        if (reach <= limit * std::fabs(distance)) {
            const double along = reach / halving;
            out.push_back(Point(bg::get<0>(vertex) + sx * along, bg::get<1>(vertex) + sy * along));
        }
        out.push_back(perp2);
        return true;
    }

    template <typename NumericType>
    NumericType max_distance(NumericType const& distance) const
    {
        return distance * limit;
    }
};

// Where a curve turns sharply, a vertex of its samples would carry a mitre where the curve's own
// offset turns round: such a stretch is halved until its tangent turns by less than this
// (radians) along it. A mitre then reaches a four-thousandth of the distance beyond the arc, and
// a chord parts from its curve by less than a two-hundredth of its length.
constexpr double kSampledTurn = 0.045;
constexpr int kMostHalvings = 24;

// Where a curve turns tighter than the distance, its inner side's normals cross before they
// reach it and fan out beyond: the chords of its samples sweep strips that part there, each gap
// as wide as the distance times the turn between them, and a shrink by the samples keeps a comb
// of wedges that the curve's own normals sweep. There the turn along a chord is kept to this
// share of the limit over the distance.
constexpr double kFanGapShare = 0.125;

// How finely a curve is sampled beside the sharp turns: `reach` is the distance its outline
// moves (0 for none) and `gap` the widest gap its chords' sweeps may leave where they fan out;
// `towardCusps` steps toward a cusp as below, which only the reading where rings cross follows:
// Boost's buffer loses pieces of outlines whose chords shrink so.
struct Fan {
    double reach = 0.0, gap = 0.0;
    bool towardCusps = false;
};

// The parameters of a curve between `from` and `to`, not `from`, halved where it turns sharply.
void appendTurningSamples(const Geom::Curve& curve, double from, double to, int depth, const Fan& fan,
                          std::vector<double>& at)
{
    const double turn = std::fabs(Geom::angle_between(curve.unitTangentAt(from), curve.unitTangentAt(to)));
    const double chord = Geom::distance(curve.pointAt(from), curve.pointAt(to));
    const bool fansOut = fan.reach * turn - chord > fan.gap;
    if (depth < kMostHalvings && (turn > kSampledTurn || fansOut)) {
        appendTurningSamples(curve, from, (from + to) / 2, depth + 1, fan, at);
        appendTurningSamples(curve, (from + to) / 2, to, depth + 1, fan, at);
        return;
    }
    at.push_back(to);
}

// Where a curve turns right back along the piece next to it, at a cusp, the two run a hair apart
// out from the cusp, their gap growing as the cube of the distance where they bend alike: chords
// as long as elsewhere sag across that gap and cross where the curves do not, and the fill of
// the rings gains holes that the curves never had. Toward such a cusp both curves are sampled
// at the same distances from it, each this share closer than the last, until the gap is too thin
// for the outline found where rings cross to tell its sides apart: the last chords of both then
// run to the cusp side by side.
constexpr double kCuspStepShare = 1.0 / 32.0;
constexpr double kThinnestCuspGap = 1e-8;
// The cosine of the turn, beyond which the next piece runs right back along the curve.
constexpr double kTurnsRightBack = -0.999;

// The parameter at which a curve lies `radius` from the point it starts at, out to its middle.
double timeAtRadius(const Geom::Curve& curve, double radius)
{
    double near = 0.0, far = 0.5;
    for (int k = 0; k < 60; ++k) {
        const double middle = (near + far) / 2;
        (Geom::distance(curve.pointAt(middle), curve.initialPoint()) < radius ? near : far) = middle;
    }
    return (near + far) / 2;
}

// The steps toward a cusp where `in` ends and `out` turns right back along it: for both, the
// parameters (from the cusp: of `out`, and 1 less those of `in`) at the same distances from the
// cusp, each this share closer, so that the two curves' chords run side by side, down to where
// they part by less than kThinnestCuspGap.
std::vector<double> towardCusp(const Geom::Curve& in, const Geom::Curve& out, bool ofIn)
{
    const std::unique_ptr<Geom::Curve> back(in.reverse());
    std::vector<double> at;
    const double reach = std::min(Geom::distance(back->pointAt(0.5), back->initialPoint()),
                                  Geom::distance(out.pointAt(0.5), out.initialPoint()));
    for (double radius = reach * (1 - kCuspStepShare); radius > 0.0; radius *= 1 - kCuspStepShare) {
        const double t = timeAtRadius(*back, radius), u = timeAtRadius(out, radius);
        if (Geom::distance(back->pointAt(t), out.pointAt(u)) < kThinnestCuspGap)
            break;
        at.push_back(ofIn ? t : u);
    }
    return at;
}

// The sub-paths of path data as rings of points (closed, as a fill closes them, unless `open`):
// lines by their ends, curves by `samples` points each and more where they turn sharply or fan
// out as `fan` tells, or run into a cusp.
std::vector<Ring> ringsOf(const std::string& data, bool open = false, int samples = 96, const Fan& fan = Fan())
{
    std::vector<Ring> rings;
    const Geom::PathVector paths = Geom::parse_svg_path(data.c_str());
    for (const Geom::Path& path : paths) {
        Ring ring{BPoint(path.initialPoint()[Geom::X], path.initialPoint()[Geom::Y])};
        // The pieces that are drawn, those of no length left out: they tell no direction.
        std::vector<const Geom::Curve*> pieces;
        for (auto curve = path.begin(); curve != (open ? path.end_default() : path.end_closed()); ++curve)
            if (!curve->isDegenerate())
                pieces.push_back(&*curve);
        // Whether the piece `from` ends where `to` starts, and `to` turns right back along it.
        auto turnsRightBack = [&](std::size_t from, std::size_t to) {
            return Geom::are_near(pieces[from]->finalPoint(), pieces[to]->initialPoint(), 0.0) &&
                   Geom::dot(pieces[from]->unitTangentAt(1.0), pieces[to]->unitTangentAt(0.0)) < kTurnsRightBack;
        };
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Geom::Curve* curve = pieces[i];
            std::vector<double> at;
            if (curve->isLineSegment()) {
                at.push_back(1.0);
            } else {
                // A quarter step at each end, so the first and last chords run nearly along the
                // curve's own end tangents, which a mitre at the end follows (a chord a whole step
                // long turns a long mitre by a degree). Boost's buffer loses whole pieces of some
                // outlines where a chord is much shorter than its neighbours.
                const double nearEnd = 1.0 / (4.0 * samples);
                std::vector<double> even{0.0, nearEnd};
                for (int k = 1; k < samples; ++k)
                    even.push_back(double(k) / samples);
                even.push_back(1.0 - nearEnd);
                even.push_back(1.0);
                const bool closed = !open && pieces.size() > 1;
                const std::size_t before = (i + pieces.size() - 1) % pieces.size(), after = (i + 1) % pieces.size();
                // No sample lies closer to a cusp than the last of the steps toward it.
                double first = 0.0, last = 1.0;
                if (fan.towardCusps && (i > 0 || closed) && turnsRightBack(before, i))
                    for (double t : towardCusp(*pieces[before], *curve, false)) {
                        even.push_back(t);
                        first = t;
                    }
                if (fan.towardCusps && (i + 1 < pieces.size() || closed) && turnsRightBack(i, after))
                    for (double t : towardCusp(*curve, *pieces[after], true)) {
                        even.push_back(1.0 - t);
                        last = 1.0 - t;
                    }
                even.erase(std::remove_if(even.begin(), even.end(),
                                          [&](double t) { return (t > 0.0 && t < first) || (t > last && t < 1.0); }),
                           even.end());
                std::sort(even.begin(), even.end());
                even.erase(std::unique(even.begin(), even.end()), even.end());
                for (std::size_t k = 1; k < even.size(); ++k)
                    appendTurningSamples(*curve, even[k - 1], even[k], 0, fan, at);
            }
            for (double t : at) {
                const Geom::Point p = curve->pointAt(t);
                ring.emplace_back(p[Geom::X], p[Geom::Y]);
            }
        }
        if (ring.size() >= (open ? 2u : 3u))
            rings.push_back(std::move(ring));
    }
    return rings;
}

double signedArea(const Ring& ring)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const BPoint& a = ring[i];
        const BPoint& b = ring[(i + 1) % ring.size()];
        twice += a.x() * b.y() - b.x() * a.y();
    }
    return twice / 2.0;
}

int windingOf(const Ring& ring, const BPoint& p)
{
    int winding = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const BPoint& a = ring[i];
        const BPoint& b = ring[(i + 1) % ring.size()];
        const double side = (b.x() - a.x()) * (p.y() - a.y()) - (p.x() - a.x()) * (b.y() - a.y());
        if (a.y() <= p.y() && b.y() > p.y() && side > 0)
            ++winding;
        else if (a.y() > p.y() && b.y() <= p.y() && side < 0)
            --winding;
    }
    return winding;
}

BPolygon polygonOf(const Ring& ring)
{
    BPolygon polygon;
    for (const BPoint& p : ring)
        bg::append(polygon.outer(), p);
    bg::append(polygon.outer(), ring.front());
    bg::correct(polygon);
    return polygon;
}

// Takes out of an area's rings the dangles a union can leave where pieces met along a stretch of
// one edge: a ring that runs out along an edge and straight back over it, enclosing nothing. The
// references would sweep such a dangle as two edges and cut a notch round it into the area.
void withoutDangles(BMulti& area)
{
    auto clean = [](auto& ring) {
        bool removed = true;
        while (removed && ring.size() > 4) {
            removed = false;
            // A closed ring repeats its first point last.
            const std::size_t n = ring.size() - 1;
            for (std::size_t i = 0; i < n && ring.size() > 4; ++i) {
                const BPoint &a = ring[(i + n - 1) % n], &b = ring[i], &c = ring[(i + 1) % n];
                const double ax = a.x() - b.x(), ay = a.y() - b.y(), cx = c.x() - b.x(), cy = c.y() - b.y();
                const double la = std::hypot(ax, ay), lc = std::hypot(cx, cy);
                if (!(la > 0.0 && lc > 0.0) || ax * cx + ay * cy <= 0.0 ||
                    std::fabs(ax * cy - ay * cx) > 1e-6 * la * lc)
                    continue;
                ring.erase(ring.begin() + std::ptrdiff_t(i));
                ring.back() = ring.front();
                removed = true;
                break;
            }
        }
    };
    for (BPolygon& polygon : area) {
        clean(polygon.outer());
        for (auto& inner : polygon.inners())
            clean(inner);
    }
}

// The area the rings fill under the rule. The plane is cut into pieces of one winding each: every
// ring splits the pieces it overlaps into the part it holds, whose winding it turns by one, and
// the part it does not, and adds what no piece held yet. Rings of opposite turns that overlap
// cancel there, which no union or difference of whole rings can tell.
BMulti filledArea(const std::vector<Ring>& rings, bool evenOdd)
{
    using Box = bg::model::box<BPoint>;
    struct Part {
        BMulti area;
        Box box;
        int winding;
    };
    auto partOf = [](BMulti area, int winding) {
        Box box;
        bg::envelope(area, box);
        return Part{std::move(area), box, winding};
    };
    std::vector<Part> parts;
    for (const Ring& ring : rings) {
        const double area = signedArea(ring);
        if (std::fabs(area) < 1e-12)
            continue;
        const int turn = area > 0 ? 1 : -1;
        const BMulti inside{polygonOf(ring)};
        Box box;
        bg::envelope(inside, box);
        BMulti rest = inside;
        std::vector<Part> next;
        for (Part& part : parts) {
            if (!bg::intersects(part.box, box)) {
                next.push_back(std::move(part));
                continue;
            }
            BMulti held, outside, left;
            bg::intersection(part.area, inside, held);
            bg::difference(part.area, inside, outside);
            bg::difference(rest, part.area, left);
            rest = std::move(left);
            if (!held.empty())
                next.push_back(partOf(std::move(held), part.winding + turn));
            if (!outside.empty())
                next.push_back(partOf(std::move(outside), part.winding));
        }
        if (!rest.empty())
            next.push_back(partOf(std::move(rest), turn));
        parts = std::move(next);
    }
    BMulti filled;
    for (const Part& part : parts)
        if (evenOdd ? part.winding % 2 != 0 : part.winding != 0) {
            BMulti next;
            bg::union_(filled, part.area, next);
            filled = std::move(next);
        }
    withoutDangles(filled);
    return filled;
}

// Boost simplifies its input by a thousandth of the distance before it buffers: enough to
// straighten a small bend at a sharp tip, and a mitre there then reaches out where the drawn
// corner is bevelled, or the other way round. Only points that all but coincide are merged here.
struct FineDistance : bg::strategy::buffer::distance_symmetric<double> {
    using distance_symmetric::distance_symmetric;
    double simplify_distance() const { return 1e-8; }
};

BMulti exactOffset(const BMulti& area, double distance)
{
    BMulti grown;
    bg::buffer(area, grown, FineDistance(distance), bg::strategy::buffer::side_straight(), MitreElseBevel(),
               bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_square());
    return grown;
}

// The edges of a region's outlines and holes.
class Edges {
public:
    explicit Edges(const BMulti& region)
    {
        std::vector<BSegment> edges;
        auto collect = [&](const auto& ring) {
            for (std::size_t i = 0; i + 1 < ring.size(); ++i)
                edges.emplace_back(ring[i], ring[i + 1]);
        };
        for (const BPolygon& polygon : region) {
            collect(polygon.outer());
            for (const auto& inner : polygon.inners())
                collect(inner);
        }
        tree_ = Tree(edges.begin(), edges.end());
    }

    bool empty() const { return tree_.empty(); }

    // The distance from a point to the nearest edge.
    double distance(const BPoint& p) const
    {
        if (tree_.empty())
            return HUGE_VAL;
        std::vector<BSegment> nearest;
        tree_.query(bg::index::nearest(p, 1), std::back_inserter(nearest));
        return bg::distance(p, nearest.front());
    }

    // How far a point lies inside the region: its distance from the edges, less than 0 outside.
    double depth(const BPoint& p) const { return inside(p) ? distance(p) : -distance(p); }

private:
    using Tree = bg::index::rtree<BSegment, bg::index::rstar<16>>;

    // Inside when a ray to the right crosses the edges an odd number of times: the region's
    // polygons never overlap, so their outlines and holes all count alike.
    bool inside(const BPoint& p) const
    {
        const bg::model::box<BPoint> ray(p, BPoint(HUGE_VAL, p.y()));
        bool odd = false;
        for (auto it = tree_.qbegin(bg::index::intersects(ray)); it != tree_.qend(); ++it) {
            const BPoint &a = it->first, &b = it->second;
            if ((a.y() > p.y()) != (b.y() > p.y()) &&
                p.x() < a.x() + (p.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y()))
                odd = !odd;
        }
        return odd;
    }

    Tree tree_;
};

// The union of many polygons, merged two at a time so that each merge joins pieces of like size:
// neighbours along an outline first, then ever larger stretches of it.
BMulti unionOf(std::vector<BMulti> pieces)
{
    while (pieces.size() > 1) {
        std::vector<BMulti> merged;
        for (std::size_t k = 0; k + 1 < pieces.size(); k += 2) {
            BMulti both;
            bg::union_(pieces[k], pieces[k + 1], both);
            merged.push_back(std::move(both));
        }
        if (pieces.size() % 2)
            merged.push_back(std::move(pieces.back()));
        pieces = std::move(merged);
    }
    return pieces.empty() ? BMulti() : std::move(pieces.front());
}

using Box = bg::model::box<BPoint>;

// The outline of an area as edges, each knowing the side the inside lies on and the edge that
// follows it round the outline (`kNone` where none does).
struct Outline {
    static constexpr std::size_t kNone = std::size_t(-1);
    struct Edge {
        BPoint from, to, along;  // `along`: the edge's direction, of unit length
        std::size_t next;
        bool insideOnTheLeft = true;
    };
    std::vector<Edge> edges;
    std::size_t unfollowed = 0;  // edges that no edge follows
};

// The points of a closed ring, each further than a millionth of a unit from the one before,
// the last from the first: points that all but coincide tell no direction.
template <typename Points>
std::vector<BPoint> uncrowded(const Points& ring)
{
    std::vector<BPoint> points;
    for (const BPoint& p : ring)
        if (points.empty() || bg::distance(p, points.back()) > 1e-6)
            points.push_back(p);
    while (points.size() > 1 && bg::distance(points.front(), points.back()) <= 1e-6)
        points.pop_back();
    return points;
}

// The outline of a Boost area: its outer rings and holes, as they run, points that all but
// coincide merged.
Outline outlineOf(const BMulti& area)
{
    Outline outline;
    auto add = [&](const auto& ring, bool insideOnTheLeft) {
        const std::vector<BPoint> points = uncrowded(ring);
        const std::size_t n = points.size();
        if (n < 3)
            return;
        const std::size_t first = outline.edges.size();
        for (std::size_t i = 0; i < n; ++i) {
            const BPoint &a = points[i], &b = points[(i + 1) % n];
            const double length = bg::distance(a, b);
            outline.edges.push_back({a, b, BPoint((b.x() - a.x()) / length, (b.y() - a.y()) / length),
                                     first + (i + 1) % n, insideOnTheLeft});
        }
    };
    for (const BPolygon& polygon : area) {
        // Boost's outer rings run the other way round from its holes, and the inside lies on
        // the same side of both.
        const bool insideOnTheLeft = signedArea(Ring(polygon.outer().begin(), polygon.outer().end())) > 0;
        add(polygon.outer(), insideOnTheLeft);
        for (const auto& inner : polygon.inners())
            add(inner, insideOnTheLeft);
    }
    return outline;
}

// The outline of the area that rings fill under the rule, rings that cross themselves or each
// other included, points that all but coincide merged (the samples of a curve whose handle lies
// on its end crowd there, and tell no direction). Every edge is cut where another crosses it or
// ends on it; a piece lies on the
// outline where the rings fill one side of it and not the other (read a ten-billionth of a unit
// to either side of its middle), and runs with the filled side on its left. Where several pieces
// leave the point a piece ends at, it is followed by the one that turns furthest left, so that
// parts that touch at a point are outlined each on its own. A piece keeps its whole edge's
// direction, which a short piece's own ends would tell poorly.
Outline outlineOf(const std::vector<Ring>& rings, bool evenOdd)
{
    struct Source {
        BPoint a, b;
        std::vector<std::pair<double, BPoint>> cuts;
    };
    constexpr double kNear = 1e-9;
    // A ring that comes back to a point, or another ring that passes it, reaches it by sums of
    // steps that can round apart: points this near are taken as the first of them, so that the
    // pieces that meet there meet exactly.
    bg::index::rtree<BPoint, bg::index::rstar<16>> seen;
    auto snapped = [&](const BPoint& p) {
        std::vector<BPoint> nearest;
        seen.query(bg::index::nearest(p, 1), std::back_inserter(nearest));
        if (!nearest.empty() && bg::distance(nearest.front(), p) <= kNear)
            return nearest.front();
        seen.insert(p);
        return p;
    };
    std::vector<Source> sources;
    for (const Ring& ring : rings) {
        std::vector<BPoint> points = uncrowded(ring);
        for (BPoint& p : points)
            p = snapped(p);
        if (points.size() >= 2)
            for (std::size_t i = 0; i < points.size(); ++i)
                sources.push_back({points[i], points[(i + 1) % points.size()], {}});
    }
    using Value = std::pair<Box, std::size_t>;
    std::vector<Value> boxes;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        Box box;
        bg::envelope(BSegment(sources[i].a, sources[i].b), box);
        boxes.emplace_back(box, i);
    }
    const bg::index::rtree<Value, bg::index::rstar<16>> tree(boxes.begin(), boxes.end());
    auto cut = [&](Source& e, const BPoint& p) {
        const double dx = e.b.x() - e.a.x(), dy = e.b.y() - e.a.y();
        const double t = ((p.x() - e.a.x()) * dx + (p.y() - e.a.y()) * dy) / (dx * dx + dy * dy);
        if (t > 0.0 && t < 1.0 && !bg::equals(p, e.a) && !bg::equals(p, e.b))
            e.cuts.emplace_back(t, p);
    };
    for (std::size_t i = 0; i < sources.size(); ++i) {
        Box near = boxes[i].first;
        bg::expand(near, BPoint(bg::get<bg::min_corner, 0>(near) - kNear, bg::get<bg::min_corner, 1>(near) - kNear));
        bg::expand(near, BPoint(bg::get<bg::max_corner, 0>(near) + kNear, bg::get<bg::max_corner, 1>(near) + kNear));
        for (auto it = tree.qbegin(bg::index::intersects(near)); it != tree.qend(); ++it) {
            const std::size_t j = it->second;
            if (j <= i)
                continue;
            Source &e = sources[i], &f = sources[j];
            const BSegment se(e.a, e.b), sf(f.a, f.b);
            // An end of one lying on the other is where they meet (or, lying along each other,
            // where one's stretch along the other begins or ends).
            bool touching = false;
            for (const BPoint& p : {f.a, f.b})
                if (bg::distance(p, se) <= kNear) {
                    cut(e, p);
                    touching = true;
                }
            for (const BPoint& p : {e.a, e.b})
                if (bg::distance(p, sf) <= kNear) {
                    cut(f, p);
                    touching = true;
                }
            if (touching)
                continue;
            const double rx = e.b.x() - e.a.x(), ry = e.b.y() - e.a.y();
            const double sx = f.b.x() - f.a.x(), sy = f.b.y() - f.a.y();
            const double denominator = rx * sy - ry * sx;
            if (!(std::fabs(denominator) > 0.0))
                continue;
            const double cx = f.a.x() - e.a.x(), cy = f.a.y() - e.a.y();
            const double t = (cx * sy - cy * sx) / denominator, u = (cx * ry - cy * rx) / denominator;
            if (t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0) {
                // One point for both, so that the pieces on either side meet exactly there.
                const BPoint p(e.a.x() + t * rx, e.a.y() + t * ry);
                cut(e, p);
                cut(f, p);
            }
        }
    }
    auto windingAt = [&](const BPoint& p) {
        int winding = 0;
        for (auto it = tree.qbegin(bg::index::intersects(Box(p, BPoint(HUGE_VAL, p.y())))); it != tree.qend(); ++it) {
            const BPoint &a = sources[it->second].a, &b = sources[it->second].b;
            const double side = (b.x() - a.x()) * (p.y() - a.y()) - (p.x() - a.x()) * (b.y() - a.y());
            if (a.y() <= p.y() && b.y() > p.y() && side > 0)
                ++winding;
            else if (a.y() > p.y() && b.y() <= p.y() && side < 0)
                --winding;
        }
        return evenOdd ? winding % 2 != 0 : winding != 0;
    };
    constexpr double kAside = 1e-10;
    Outline outline;
    for (Source& e : sources) {
        std::sort(e.cuts.begin(), e.cuts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<BPoint> points{e.a};
        for (const auto& [t, p] : e.cuts)
            if (!bg::equals(p, points.back()))
                points.push_back(p);
        if (!bg::equals(e.b, points.back()))
            points.push_back(e.b);
        const double length = bg::distance(e.a, e.b);
        const BPoint along((e.b.x() - e.a.x()) / length, (e.b.y() - e.a.y()) / length);
        for (std::size_t k = 0; k + 1 < points.size(); ++k) {
            const BPoint &p = points[k], &q = points[k + 1];
            const BPoint middle((p.x() + q.x()) / 2, (p.y() + q.y()) / 2);
            const bool left = windingAt(BPoint(middle.x() - along.y() * kAside, middle.y() + along.x() * kAside));
            const bool right = windingAt(BPoint(middle.x() + along.y() * kAside, middle.y() - along.x() * kAside));
            if (left && !right)
                outline.edges.push_back({p, q, along, Outline::kNone});
            else if (right && !left)
                outline.edges.push_back({q, p, BPoint(-along.x(), -along.y()), Outline::kNone});
        }
    }
    std::map<std::pair<double, double>, std::vector<std::size_t>> leaving;
    for (std::size_t k = 0; k < outline.edges.size(); ++k)
        leaving[{outline.edges[k].from.x(), outline.edges[k].from.y()}].push_back(k);
    for (Outline::Edge& e : outline.edges) {
        const auto found = leaving.find({e.to.x(), e.to.y()});
        double furthest = -HUGE_VAL;
        if (found != leaving.end())
            for (std::size_t k : found->second) {
                const BPoint& out = outline.edges[k].along;
                const double turn = std::atan2(e.along.x() * out.y() - e.along.y() * out.x(),
                                               e.along.x() * out.x() + e.along.y() * out.y());
                if (turn > furthest) {
                    furthest = turn;
                    e.next = k;
                }
            }
        outline.unfollowed += e.next == Outline::kNone;
    }
    return outline;
}

// Everything that an outline sweeps over as it moves by `distance`, inward where less than 0 and
// outward where more, with mitred corners, bevelled where the mitre would reach further than four
// times the distance from the corner. Every edge sweeps the strip between it and its moved copy;
// where the outline turns away from the side it moves to, the copies of the two edges part, and
// the mitre (or bevel) between them is swept too. Each piece is one polygon, and all of them turn
// the same way round.
std::vector<BMulti> sweptPieces(const Outline& outline, double distance)
{
    const double d = std::fabs(distance);
    std::vector<BMulti> swept;
    auto moved = [d](const BPoint& p, const BPoint& by, double times = 1.0) {
        return BPoint(p.x() + by.x() * d * times, p.y() + by.y() * d * times);
    };
    auto add = [&](std::initializer_list<BPoint> corners) {
        BPolygon piece;
        for (const BPoint& p : corners)
            bg::append(piece.outer(), p);
        bg::append(piece.outer(), *corners.begin());
        bg::correct(piece);
        if (bg::area(piece) > 1e-14)
            swept.push_back(BMulti{std::move(piece)});
    };
    // The side an edge moves to: +1 its left.
    auto sideOf = [distance](const Outline::Edge& e) {
        return (e.insideOnTheLeft ? 1.0 : -1.0) * (distance < 0 ? 1.0 : -1.0);
    };
    auto normalOf = [&](const Outline::Edge& e) { return BPoint(-e.along.y() * sideOf(e), e.along.x() * sideOf(e)); };
    for (const Outline::Edge& e : outline.edges) {
        const BPoint normal = normalOf(e);
        add({e.from, e.to, moved(e.to, normal), moved(e.from, normal)});
        if (e.next == Outline::kNone)
            continue;
        // Where the next edge's copy parts from this one's, the join between them: a mitre, or a
        // bevel where the mitre would reach too far.
        const Outline::Edge& next = outline.edges[e.next];
        const double turn = e.along.x() * next.along.y() - e.along.y() * next.along.x();
        if (!(turn * sideOf(e) < 0))
            continue;
        const BPoint nextNormal = normalOf(next);
        const BPoint halving(normal.x() + nextNormal.x(), normal.y() + nextNormal.y());
        const double length = std::hypot(halving.x(), halving.y());
        // The tip lies distance / cos(half the turn) from the corner, and the two normals add up
        // to 2 cos(half the turn).
        if (length > 0.0 && 2.0 / length <= kMiterRatio)
            add({e.to, moved(e.to, normal), moved(e.to, halving, 2.0 / (length * length)), moved(e.to, nextNormal)});
        else
            add({e.to, moved(e.to, normal), moved(e.to, nextNormal)});
    }
    return swept;
}

std::vector<BMulti> sweptPieces(const BMulti& area, double distance)
{
    return sweptPieces(outlineOf(area), distance);
}

// The area shrunk by `distance`: the area less the union of what its outlines sweep. Nothing is
// simplified and no buffer is grown, so parts that collapse cost no more than those that do not:
// Boost's own shrink runs for minutes where many parts of an icon collapse at once.
BMulti exactShrink(const BMulti& area, double distance)
{
    const std::vector<BMulti> swept = sweptPieces(area, distance);
    BMulti band = unionOf(swept);
    // A union of thousands of pieces that meet edge to edge can lose some where rounding leaves
    // them all but flat: each piece's middle must lie in the band, and those that do not are
    // joined to it once more.
    auto lostOf = [&](const BMulti& united) {
        const Edges edges(united);
        std::vector<BMulti> lost;
        for (const BMulti& piece : swept) {
            BPoint middle;
            bg::centroid(piece, middle);
            if (edges.depth(middle) < -1e-9)
                lost.push_back(piece);
        }
        return lost;
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::vector<BMulti> lost = lostOf(band);
        if (lost.empty())
            break;
        lost.push_back(band);
        band = unionOf(std::move(lost));
    }
    EXPECT_EQ(lostOf(band).size(), 0u) << "the union of the swept pieces lost some of them";
    BMulti shrunk, kept;
    bg::difference(area, band, shrunk);
    // Where two sweeps meet edge to edge the difference leaves specks of no width; a part whose
    // mean width (twice its area over its outline) is far below any measure is such a speck.
    for (BPolygon& part : shrunk)
        if (2 * bg::area(part) >= 1e-5 * bg::perimeter(part))
            kept.push_back(std::move(part));
    return kept;
}

// The largest distance from a point of one boundary to the other boundary, both ways, the
// boundaries sampled every `step`.
double boundaryDistance(const BMulti& a, const BMulti& b, double step)
{
    auto oneWay = [step](const BMulti& from, const BMulti& to) {
        const Edges edges(to);
        if (edges.empty())
            return from.empty() ? 0.0 : HUGE_VAL;
        BMulti dense;
        bg::densify(from, dense, step);
        double worst = 0.0;
        bg::for_each_point(dense, [&](const BPoint& p) { worst = std::max(worst, edges.distance(p)); });
        return worst;
    };
    return std::max(oneWay(a, b), oneWay(b, a));
}

// The width of the widest part of a region: the diameter of the largest disc that fits in it,
// when it lies between `from` and `upTo`, found to a 256th of that span; `upTo` when it is wider.
// A disc of a radius fits where the region shrunk by that radius keeps a corner that lies that
// far inside: shrinking a thin region with many points can leave spikes along its edge, whose
// corners lie nearer the edge. How far inside is measured from `outlines` when given, whose
// inside is where a ray crosses them an odd number of times: the overlay that made the region
// from them can go astray where their edges run all but along each other.
double widestPart(const BMulti& region, double from, double upTo, const BMulti* outlines = nullptr)
{
    if (!(bg::area(region) > 0.0))
        return 0.0;
    const Edges edges(outlines ? *outlines : region);
    auto fits = [&](double radius) {
        BMulti shrunk;
        bg::buffer(region, shrunk, bg::strategy::buffer::distance_symmetric<double>(-radius),
                   bg::strategy::buffer::side_straight(), bg::strategy::buffer::join_miter(),
                   bg::strategy::buffer::end_flat(), bg::strategy::buffer::point_square());
        bool fit = false;
        bg::for_each_point(shrunk, [&](const BPoint& p) { fit = fit || edges.depth(p) >= 0.99 * radius; });
        return fit;
    };
    if (fits(upTo / 2))
        return upTo;
    double thin = from, wide = upTo;
    for (int k = 0; k < 8; ++k) {
        const double middle = (thin + wide) / 2;
        (fits(middle / 2) ? thin : wide) = middle;
    }
    return wide;
}

struct Measured {
    double distance = 0.0;  // how far the outlines part: the width of the area between them at its widest
    double apart = 0.0;     // the largest distance from a point of one boundary to the other
    bool measured = true;   // false: a sub-path crosses itself, which the reference cannot fill
};

bool simple(const std::vector<Ring>& rings)
{
    return std::all_of(rings.begin(), rings.end(), [](const Ring& ring) {
        return std::fabs(signedArea(ring)) < 1e-12 || bg::is_valid(polygonOf(ring));
    });
}

// How far the outlines of two areas part, and the largest distance between their boundaries.
Measured compare(const BMulti& exact, const BMulti& made, double side)
{
    Measured m;
    m.apart = boundaryDistance(exact, made, side * 0.0005);
    BMulti between;
    bg::sym_difference(exact, made, between);
    // Both outlines side by side: a point lies between them where it lies within one alone.
    BMulti outlines = exact;
    outlines.insert(outlines.end(), made.begin(), made.end());
    const double limit = kLimitShare * side;
    m.distance = widestPart(between, 0.0, limit, &outlines);
    if (m.distance >= limit)
        m.distance = widestPart(between, limit, std::clamp(4.0 * m.apart, 2.0 * limit, side), &outlines);
    return m;
}

using Reference = BMulti (*)(const BMulti& area, double distance);

// The sampling of a source whose outline moves by `distance` in an icon `side` wide.
Fan fanFor(double distance, double side)
{
    return Fan{std::fabs(distance), kFanGapShare * kLimitShare * side};
}

// The offset made by `made` (path data, drawn under `fillRule`) against the exact offset of
// `source` by `distance` that `reference` makes, its curves sampled by `samples` points each.
Measured measure(const std::string& source, const std::string& fillRule, double distance, const std::string& made,
                 double side, int samples = 96, Reference reference = exactOffset)
{
    const bool evenOdd = fillRule == "evenodd";
    // The swept shrink follows a tight curve's fan as finely as the limit asks; Boost's buffer
    // loses pieces of outlines sampled that finely.
    const std::vector<Ring> sourceRings =
        ringsOf(source, false, samples, reference == exactShrink ? fanFor(distance, side) : Fan());
    if (!simple(sourceRings))
        return Measured{0.0, 0.0, false};
    const BMulti sourceArea = filledArea(sourceRings, evenOdd);
    const BMulti exact = reference(sourceArea, distance);
    const BMulti result = filledArea(ringsOf(made), evenOdd);
    return compare(exact, result, side);
}

// Edges that fill a region by how often they wind round a point: where the winding is not 0, or
// where it is odd under the even-odd rule. No ring needs to be simple, and pieces that overlap
// all turning the same way round fill their union.
struct Filling {
    std::vector<BSegment> edges;
    bool evenOdd = false;

    bool holds(int winding) const { return evenOdd ? winding % 2 != 0 : winding != 0; }

    template <typename Points>
    void addClosed(const Points& ring)
    {
        for (std::size_t i = 0; i < ring.size(); ++i)
            edges.emplace_back(ring[i], ring[(i + 1) % ring.size()]);
    }
};

Filling fillingOf(const std::vector<Ring>& rings, bool evenOdd)
{
    Filling filling{{}, evenOdd};
    for (const Ring& ring : rings)
        filling.addClosed(ring);
    return filling;
}

Filling fillingOf(const std::vector<BMulti>& regions)
{
    Filling filling;
    for (const BMulti& region : regions)
        for (const BPolygon& polygon : region) {
            filling.addClosed(polygon.outer());
            for (const auto& inner : polygon.inners())
                filling.addClosed(inner);
        }
    return filling;
}

using Stretches = std::vector<std::pair<double, double>>;

// A region read on rows `spacing` apart, the first at `top`: the stretches of each row that it
// holds, their ends exact where the row crosses the edges.
struct Rows {
    double top = 0.0, spacing = 0.0;
    std::vector<Stretches> stretches;
};

// The rows over `box` of the region where `holds` accepts the fillings' windings round a point.
// A row crosses an edge that starts at or above it and ends below it, so a row through a corner
// counts it once and a level edge never.
template <typename Holds>
Rows rowsWhere(const std::vector<const Filling*>& fillings, const Box& box, double spacing, Holds holds)
{
    struct Edge {
        double low, high, x, y, slope;  // the row at height h crosses it at x + (h - y) slope
        std::size_t layer;
        int turn;
    };
    std::vector<Edge> edges;
    for (std::size_t layer = 0; layer < fillings.size(); ++layer)
        for (const BSegment& e : fillings[layer]->edges) {
            const BPoint &a = e.first, &b = e.second;
            if (a.y() != b.y())
                edges.push_back({std::min(a.y(), b.y()), std::max(a.y(), b.y()), a.x(), a.y(),
                                 (b.x() - a.x()) / (b.y() - a.y()), layer, a.y() < b.y() ? 1 : -1});
        }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.low < b.low; });
    Rows rows;
    rows.spacing = spacing;
    // Half a row in, so that rows miss the level edges that icons draw at whole units.
    rows.top = bg::get<bg::min_corner, 1>(box) + spacing / 2;
    rows.stretches.resize(std::size_t(std::max(0.0, (bg::get<bg::max_corner, 1>(box) - rows.top) / spacing)) + 1);
    std::vector<const Edge*> active;
    std::size_t next = 0;
    struct Crossing {
        double x;
        std::size_t layer;
        int turn;
    };
    std::vector<Crossing> crossings;
    std::vector<int> windings(fillings.size());
    for (std::size_t i = 0; i < rows.stretches.size(); ++i) {
        const double y = rows.top + double(i) * spacing;
        while (next < edges.size() && edges[next].low <= y)
            active.push_back(&edges[next++]);
        active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge* e) { return e->high <= y; }),
                     active.end());
        crossings.clear();
        for (const Edge* e : active)
            crossings.push_back({e->x + (y - e->y) * e->slope, e->layer, e->turn});
        std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        std::fill(windings.begin(), windings.end(), 0);
        Stretches& row = rows.stretches[i];
        for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
            windings[crossings[k].layer] += crossings[k].turn;
            const double from = crossings[k].x, to = crossings[k + 1].x;
            if (!(to > from) || !holds(windings))
                continue;
            if (!row.empty() && row.back().second == from)
                row.back().second = to;
            else
                row.emplace_back(from, to);
        }
    }
    return rows;
}

// The width of the widest part of a region read on rows: the diameter of the largest disc that
// fits in it, `upTo` when it is wider. Points a row apart or closer along each row are tried as
// the disc's centre, and a point's clearance is its distance from the nearest point of its own
// row or another that the region does not hold: exact along a row, and where the row straight
// above or below it holds nothing there, half a row short of that row, where the outline
// crosses between the two on the mean. A part thinner than a row that a row happens to cross
// thus counts half a row wide.
double widestPartOf(const Rows& rows, double upTo)
{
    const double h = rows.spacing;
    const long count = long(rows.stretches.size());
    auto clearance = [&](long i, double x) {
        if (i < 0 || i >= count)
            return 0.0;
        const Stretches& row = rows.stretches[std::size_t(i)];
        const auto it =
            std::upper_bound(row.begin(), row.end(), x, [](double at, const auto& s) { return at < s.second; });
        return it == row.end() || it->first > x ? 0.0 : std::min(x - it->first, it->second - x);
    };
    double best = 0.0;  // the radius of the largest disc found
    for (long i = 0; i < count; ++i)
        for (const auto& [a, b] : rows.stretches[std::size_t(i)]) {
            if ((b - a) / 2 <= best)
                continue;
            const int samples = std::max(1, int(std::ceil((b - a) / h)));
            for (int j = 0; j < samples; ++j) {
                const double x = a + (j + 0.5) * (b - a) / samples;
                double radius = std::min(x - a, b - x);
                // Rows further than the clearance found so far, or than half of `upTo`, cannot
                // bring it under `best`.
                for (long k = 1; radius > best && (k - 0.5) * h < std::min(radius, upTo / 2); ++k)
                    for (long row : {i - k, i + k}) {
                        const double g = clearance(row, x);
                        radius = std::min(radius, g > 0.0 ? std::hypot(double(k) * h, g) : (double(k) - 0.5) * h);
                    }
                best = std::max(best, radius);
                if (2 * best >= upTo)
                    return upTo;
            }
        }
    return 2 * best;
}

// Rows per limit in the pointwise reading: the widest part it finds lies within two rows of the
// true one, an eighth of the limit.
constexpr double kRowsPerLimit = 16.0;

// The width of the widest part of the region where `holds` accepts the fillings' windings round
// a point, up to `upTo`, read on rows a sixteenth of the limit apart over all of their edges.
template <typename Holds>
double widestPartWhere(const std::vector<const Filling*>& fillings, Holds holds, double side, double upTo)
{
    Box box(BPoint(HUGE_VAL, HUGE_VAL), BPoint(-HUGE_VAL, -HUGE_VAL));
    for (const Filling* filling : fillings)
        for (const BSegment& e : filling->edges) {
            bg::expand(box, e.first);
            bg::expand(box, e.second);
        }
    if (!(bg::get<bg::max_corner, 1>(box) >= bg::get<bg::min_corner, 1>(box)))
        return 0.0;
    return widestPartOf(rowsWhere(fillings, box, kLimitShare * side / kRowsPerLimit, holds), upTo);
}

// How far a region parts from the exact offset of an area by `distance`, read pointwise: a point
// lies in the exact shrink where the source fills it and no piece that the area's outline sweeps
// inward holds it, in the exact grow where the source fills it or a piece swept outward holds it.
// No union of the pieces is made, which can lose some of them, and no ring needs to be simple.
// The width of the widest part of the difference, up to sixteen times the limit.
double pointwiseApart(const Filling& source, const Outline& outline, double distance, const Filling& other, double side)
{
    const Filling swept = fillingOf(sweptPieces(outline, distance));
    const bool grown = distance > 0;
    return widestPartWhere(
        {&source, &swept, &other},
        [&](const std::vector<int>& windings) {
            const bool filled = source.holds(windings[0]), sweeps = swept.holds(windings[1]);
            return (grown ? filled || sweeps : filled && !sweeps) != other.holds(windings[2]);
        },
        side, 16 * kLimitShare * side);
}

// The outline of the area that a path's rings fill: Boost's fill where every sub-path is simple,
// else the one found where the rings cross.
Outline sourceOutlineOf(const std::vector<Ring>& rings, bool evenOdd)
{
    if (simple(rings))
        return outlineOf(filledArea(rings, evenOdd));
    return outlineOf(rings, evenOdd);
}

// A hole of a source narrower than this share of its side is read as filled. The exact shrink
// cuts a disc as wide as the distance round every hole, however narrow, and a hole that thin is
// beyond what a drawing shows or its digits hold: the middle wave of the fog, whose round end
// crosses back over the hook it leaves from, holds one 4e-6 wide and 0.034 long, which a move of
// the hook's handle by 5e-5 closes, and its exact shrink by 0.15 of a unit jumps by a tenth of a
// unit with it. A hundredth of the limit is far wider than such a hole and far narrower than
// anything an offset is measured by.
constexpr double kClosedHoleShare = 1e-5;

// The holes among an outline's loops, the unfilled regions they enclose, in which no disc
// `narrower` wide fits, read on rows a sixteenth of that apart (a region's mean width, twice its
// area over its outline's length, is at most that of the widest disc in it), as rings.
std::vector<Ring> narrowHolesOf(const Outline& outline, double narrower)
{
    std::vector<Ring> holes;
    std::vector<bool> seen(outline.edges.size(), false);
    for (std::size_t start = 0; start < outline.edges.size(); ++start) {
        Ring ring;
        double length = 0.0;
        std::size_t k = start;
        for (; k != Outline::kNone && !seen[k]; k = outline.edges[k].next) {
            seen[k] = true;
            ring.push_back(outline.edges[k].from);
            length += bg::distance(outline.edges[k].from, outline.edges[k].to);
        }
        if (k != start || ring.size() < 3)
            continue;
        // A loop encloses the side it turns to: a hole where that is not its filled side.
        const double area = signedArea(ring);
        if ((area > 0) == outline.edges[start].insideOnTheLeft || !(2 * std::fabs(area) < narrower * length))
            continue;
        Box box(BPoint(HUGE_VAL, HUGE_VAL), BPoint(-HUGE_VAL, -HUGE_VAL));
        for (const BPoint& p : ring)
            bg::expand(box, p);
        const Filling hole = fillingOf({ring}, false);
        const Rows rows = rowsWhere({&hole}, box, narrower / kRowsPerLimit,
                                    [&](const std::vector<int>& windings) { return hole.holds(windings[0]); });
        if (widestPartOf(rows, narrower) < narrower)
            holes.push_back(std::move(ring));
    }
    return holes;
}

// What the reference reads of a source: its rings, with a ring round each hole narrower than
// kClosedHoleShare of the side that fills it, and the outline of the area they fill.
struct SourceRead {
    std::vector<Ring> rings;
    Outline outline;
};

SourceRead readSource(std::vector<Ring> rings, bool evenOdd, double side)
{
    Outline outline = sourceOutlineOf(rings, evenOdd);
    const std::vector<Ring> holes = narrowHolesOf(outline, kClosedHoleShare * side);
    if (holes.empty())
        return {std::move(rings), std::move(outline)};
    // A ring turns its hole's winding by one, which fills it under either rule, and runs along
    // the hole's outline exactly, which then bounds filled areas on both sides.
    rings.insert(rings.end(), holes.begin(), holes.end());
    outline = outlineOf(rings, evenOdd);
    return {std::move(rings), std::move(outline)};
}

// The offset made by `made` (path data, drawn under `fillRule`) against the exact offset of
// `source` by `distance`, read pointwise: its `apart` is the spacing of the rows read.
Measured measurePointwise(const std::string& source, const std::string& fillRule, double distance,
                          const std::string& made, double side)
{
    const bool evenOdd = fillRule == "evenodd";
    Fan fan = fanFor(distance, side);
    fan.towardCusps = true;
    const SourceRead read = readSource(ringsOf(source, false, 96, fan), evenOdd, side);
    const double apart =
        pointwiseApart(fillingOf(read.rings, evenOdd), read.outline, distance, fillingOf(ringsOf(made), evenOdd), side);
    return Measured{apart, kLimitShare * side / kRowsPerLimit, true};
}

struct Row {
    std::string name;
    double distance, apart, limit;
};

void printTable(
    const std::string& title, std::vector<Row> rows, std::size_t shown,
    const std::string& columns = "how far the outlines part, largest distance between the boundaries, limit")
{
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return a.distance / a.limit > b.distance / b.limit; });
    std::cout << "[ " << title << ": the worst of " << rows.size() << " (" << columns << ")\n";
    for (std::size_t k = 0; k < std::min(shown, rows.size()); ++k)
        std::cout << "    " << std::left << std::setw(48) << rows[k].name << std::right << std::setw(11)
                  << rows[k].distance << std::setw(11) << rows[k].apart << std::setw(9) << rows[k].limit << "\n";
    std::cout << "]\n";
}

void expectWithin(const Row& row)
{
    EXPECT_LE(row.distance, row.limit) << row.name;
}

// The commands of path data with the points they end at, absolute: "L" and "C" pieces.
struct Piece {
    char kind;
    Geom::Point from, to;
};

std::vector<Piece> piecesOf(const std::string& data)
{
    std::vector<Piece> pieces;
    for (const Geom::Path& path : Geom::parse_svg_path(data.c_str()))
        for (auto curve = path.begin(); curve != path.end_closed(); ++curve)
            if (!Geom::are_near(curve->initialPoint(), curve->finalPoint(), 1e-9) || !curve->isLineSegment())
                pieces.push_back({curve->isLineSegment() ? 'L' : 'C', curve->initialPoint(), curve->finalPoint()});
    return pieces;
}

int countOf(const std::vector<Piece>& pieces, char kind)
{
    return int(std::count_if(pieces.begin(), pieces.end(), [kind](const Piece& p) { return p.kind == kind; }));
}

// Whether a straight piece of the data runs through both points.
bool straightThrough(const std::vector<Piece>& pieces, Geom::Point a, Geom::Point b, double near)
{
    for (const Piece& piece : pieces) {
        if (piece.kind != 'L')
            continue;
        const Geom::Point along = piece.to - piece.from;
        const double length = Geom::L2(along);
        if (!(length > 0.0))
            continue;
        auto onPiece = [&](Geom::Point p) {
            const double t = Geom::dot(p - piece.from, along) / (length * length);
            return t > -1e-9 && t < 1 + 1e-9 && std::fabs(Geom::cross(along, p - piece.from)) / length < near;
        };
        if (onPiece(a) && onPiece(b))
            return true;
    }
    return false;
}

double shortestLine(const std::vector<Piece>& pieces)
{
    double shortest = HUGE_VAL;
    for (const Piece& piece : pieces)
        if (piece.kind == 'L')
            shortest = std::min(shortest, Geom::L2(piece.to - piece.from));
    return shortest;
}

bool hasCorner(const std::vector<Piece>& pieces, Geom::Point corner, double near)
{
    return std::any_of(pieces.begin(), pieces.end(), [&](const Piece& p) { return Geom::L2(p.to - corner) < near; });
}

std::string offsetOf(const std::string& data, double distance, const std::string& fillRule = std::string(),
                     double side = 16.0)
{
    const Result<std::string> made = offsetPath(data, float(distance), false, fillRule, side);
    return made.ok() ? made.value() : std::string("refused");
}

bool filledBy(const std::vector<Ring>& rings, bool evenOdd, const BPoint& p)
{
    int winding = 0;
    for (const Ring& ring : rings)
        winding += windingOf(ring, p);
    return evenOdd ? winding % 2 != 0 : winding != 0;
}

// The area that the source fills. Rings that cross themselves are beyond the reference's fill:
// the area is then the one our engine reads at distance 0, once every point of a grid over it
// that lies clear of both outlines is filled in it exactly where the source's winding fills it.
// Curves are sampled by `samples` points each.
BMulti sourceAreaOf(const std::string& source, const std::string& fillRule, double side, int samples = 96)
{
    const bool evenOdd = fillRule == "evenodd";
    const std::vector<Ring> rings = ringsOf(source, false, samples);
    if (simple(rings))
        return filledArea(rings, evenOdd);
    const BMulti area = filledArea(ringsOf(offsetOf(source, 0.0, fillRule, side), false, samples), false);
    bg::model::box<BPoint> box;
    bg::envelope(BMulti(area), box);
    BMulti all;
    for (const Ring& ring : rings)
        all.push_back(polygonOf(ring));
    const Edges sourceEdges(all), areaEdges(area);
    const double clear = kLimitShare * side;
    constexpr int kSteps = 120;
    int wrong = 0;
    for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
            const BPoint p(-1 + bg::get<bg::min_corner, 0>(box) +
                               (i * (2 + bg::get<bg::max_corner, 0>(box) - bg::get<bg::min_corner, 0>(box))) / kSteps,
                           -1 + bg::get<bg::min_corner, 1>(box) +
                               (j * (2 + bg::get<bg::max_corner, 1>(box) - bg::get<bg::min_corner, 1>(box))) / kSteps);
            if (sourceEdges.distance(p) < clear || areaEdges.distance(p) < clear)
                continue;
            wrong += filledBy(rings, evenOdd, p) != bg::within(p, area);
        }
    EXPECT_EQ(wrong, 0) << "the area read at distance 0 differs from the source's fill";
    return area;
}

struct ShrinkFaults {
    double outside = 0.0;        // how far a point of the made outline lies outside the source's fill
    double thinnest = HUGE_VAL;  // the width of the thinnest part left, at most `upTo`
};

// What a shrink must never do: reach outside the source, or leave a part thinner than the
// limit (a sliver, a hairline out to a collapsed tip).
ShrinkFaults shrinkFaults(const std::string& source, const std::string& fillRule, const std::string& made, double side)
{
    const bool evenOdd = fillRule == "evenodd";
    const std::vector<Ring> sourceRings = ringsOf(source);
    BMulti sourceOutlines;
    for (const Ring& ring : sourceRings)
        sourceOutlines.push_back(polygonOf(ring));
    const Edges sourceEdges(sourceOutlines);
    ShrinkFaults faults;
    const BMulti result = filledArea(ringsOf(made), evenOdd);
    BMulti dense;
    bg::densify(result, dense, side * 0.0005);
    bg::for_each_point(dense, [&](const BPoint& p) {
        if (!filledBy(sourceRings, evenOdd, p))
            faults.outside = std::max(faults.outside, sourceEdges.distance(p));
    });
    const double limit = kLimitShare * side;
    for (const BPolygon& part : result)
        faults.thinnest = std::min(faults.thinnest, widestPart(BMulti{part}, 0.0, 2.0 * limit));
    return faults;
}

// Where a made outline has no width: a sub-path that encloses all but nothing along its length
// (twice its area over its length under a hundredth of the limit), or a run that goes out and
// straight back over itself, its two sides parting by less than that at the end of the shorter
// one, which is longer than eight times the limit. A curve that touches a line, as a circle its
// tangent, leaves a cusp whose sides stay that close for up to four and a half times the limit
// where the curve is as wide as the icon. Empty where there is none; else what and where.
std::string partOfNoWidth(const std::string& made, double side)
{
    const double limit = kLimitShare * side, none = limit / 100;
    std::ostringstream found;
    for (Ring ring : ringsOf(made)) {
        ring.erase(std::unique(ring.begin(), ring.end(),
                               [](const BPoint& a, const BPoint& b) { return bg::distance(a, b) < 1e-9; }),
                   ring.end());
        while (ring.size() > 1 && bg::distance(ring.front(), ring.back()) < 1e-9)
            ring.pop_back();
        double length = 0.0;
        for (std::size_t i = 0; i < ring.size(); ++i)
            length += bg::distance(ring[i], ring[(i + 1) % ring.size()]);
        if (ring.size() < 3 || 2 * std::fabs(signedArea(ring)) < none * length) {
            found << "a sub-path of no width at " << bg::wkt(ring.front()) << "; ";
            continue;
        }
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const BPoint &a = ring[(i + ring.size() - 1) % ring.size()], &b = ring[i], &c = ring[(i + 1) % ring.size()];
            const double ax = a.x() - b.x(), ay = a.y() - b.y(), cx = c.x() - b.x(), cy = c.y() - b.y();
            const double la = std::hypot(ax, ay), lc = std::hypot(cx, cy);
            if (ax * cx + ay * cy <= 0.0 || std::min(la, lc) <= 8 * limit)
                continue;
            // The shorter side's end from the longer side's line.
            const double apart = std::fabs(ax * cy - ay * cx) / std::max(la, lc);
            if (apart < none)
                found << "a run out to " << bg::wkt(b) << " and back, " << std::min(la, lc) << " long; ";
        }
    }
    return found.str();
}

void expectNoShrinkFaults(const std::string& name, const ShrinkFaults& faults, double limit)
{
    EXPECT_LE(faults.outside, limit) << name << ": the shrink reaches outside the shape";
    EXPECT_GE(faults.thinnest, limit) << name << ": a part thinner than the limit is left";
}

struct ShrinkCase {
    std::string name, d, fillRule;
    double distance;
};

// Each shrink against the exact one, with the faults a shrink must not have, in a table.
void expectExactShrinks(const std::string& title, const std::vector<ShrinkCase>& cases, double side)
{
    const double limit = kLimitShare * side;
    std::vector<Row> rows;
    for (const ShrinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string made = offsetOf(c.d, c.distance, c.fillRule, side);
        ASSERT_NE(made, "refused");
        const BMulti exact = exactOffset(sourceAreaOf(c.d, c.fillRule, side), c.distance);
        const Measured m = compare(exact, filledArea(ringsOf(made), c.fillRule == "evenodd"), side);
        rows.push_back({c.name, m.distance, m.apart, limit});
        expectWithin(rows.back());
        expectNoShrinkFaults(c.name, shrinkFaults(c.d, c.fillRule, made, side), limit);
    }
    printTable(title, rows, 12);
}

// A circle as a polygon of `vertices` points, written with 10 significant digits or, as a tracer
// writes them, with `decimals` decimals.
std::string polygonCircle(int vertices, double cx, double cy, double r, int decimals = -1)
{
    std::ostringstream d;
    if (decimals >= 0)
        d << std::fixed << std::setprecision(decimals);
    else
        d << std::setprecision(10);
    for (int k = 0; k < vertices; ++k) {
        const double a = 2 * M_PI * k / vertices;
        d << (k == 0 ? "M" : "L") << cx + r * std::cos(a) << " " << cy + r * std::sin(a) << " ";
    }
    d << "z";
    return d.str();
}

}  // namespace

// Shapes of straight edges, sharp and blunt corners, holes under both fill rules, curves and
// circles, grown and shrunk in a 16-unit icon: the table of the worst distances, each within
// 0.1 % of the side.
TEST(OffsetFidelity, ShapesKeepTheExactMitredOffset)
{
    const double side = 16.0, limit = kLimitShare * side;
    const char* const plane = "M15.964.686a.5.5 0 0 0-.65-.65L.767 5.855H.766l-.452.18a.5.5 0 0 0-.082.887l.41.26"
                              ".001.002 4.995 3.178 1.59 2.498C8 14 8 13 8 12.5a4.5 4.5 0 0 1 5.026-4.47zm-1.833 "
                              "1.89L6.637 10.07l-.215-.338a.5.5 0 0 0-.154-.154l-.338-.215 7.494-7.494 1.178-.471z";
    const char* const badge = "M16 12.5a3.5 3.5 0 1 1-7 0 3.5 3.5 0 0 1 7 0m-1.993-1.679a.5.5 0 0 0-.686.172l-1.17 "
                              "1.95-.547-.547a.5.5 0 0 0-.708.708l.774.773a.75.75 0 0 0 1.174-.144l1.335-2.226a.5.5 "
                              "0 0 0-.172-.686";
    const struct {
        const char* name;
        const char* d;
        const char* fillRule;
        std::vector<double> distances;
    } cases[] = {
        {"square", "M3 3H13V13H3z", "", {1.0, -1.0, 0.25}},
        {"L-shape (a corner turning in)", "M2 2H14V6H6V14H2z", "", {1.0, -1.0}},
        {"sharp spike (mitre cut to a bevel)", "M2 8L14 7.2V8.8z", "", {0.5, -0.2}},
        {"blunt triangle", "M2 13L8 3L14 13z", "", {1.0, -1.0}},
        {"square ring, evenodd hole", "M1 1H15V15H1zM5 5H11V11H5z", "evenodd", {0.5, 1.0, -0.5}},
        {"square ring, nonzero hole drawn backwards", "M1 1H15V15H1zM5 5V11H11V5z", "", {0.5, 2.5, -0.5}},
        {"overlapping squares, nonzero", "M1 1H10V10H1zM6 6H15V15H6z", "", {0.5, -0.5}},
        {"disc", "M15 8a7 7 0 1 1-14 0 7 7 0 0 1 14 0", "", {1.0, -2.0}},
        {"ring of arcs", "M15 8a7 7 0 1 1-14 0 7 7 0 0 1 14 0M12 8a4 4 0 1 0-8 0 4 4 0 0 0 8 0", "", {0.5, -1.0}},
        {"wave of cubics", "M1 10C4 2 6 14 9 6S14 4 15 10V15H1z", "", {0.75, -0.75}},
        {"rounded rectangle",
         "M4 2H12A2 2 0 0 1 14 4V12A2 2 0 0 1 12 14H4A2 2 0 0 1 2 12V4A2 2 0 0 1 4 2z",
         "",
         {1.0, -1.0}},
        {"paper plane", plane, "", {1.0, 0.5, -0.1}},
        {"badge with a check cut out", badge, "", {1.0, 0.25, -0.25}},
        // A lune whose sharp tip bends back through a tiny S: the S's offset side reaches round
        // further than any step of its flattening points.
        {"lune with a tiny S at its tip",
         "M8.664062 5.132812c.71875.261719 1.273438.929688 1.324219 1.730469 0-.003906.003907-.003906.003907-.011719"
         "-.054688-.796874-.601563-1.457031-1.328126-1.722656z",
         "",
         {0.6}},
        // An arrow whose rounded tip dips 0.0008 into a bar: the two meet along a short stretch,
        // and the shrunk bar and arrow stay joined there, where the gaps' mitres are bevelled.
        {"rounded tip laid on a bar by a hair",
         "M1 3V5H15V3zM7.84375 5.011719C7.636719 5.042969 7.441406 5.140625 7.292969 5.292969L2 10.6H14L8.707031 "
         "5.292969C8.480469 5.066406 8.160156 4.960938 7.84375 5.011719z",
         "",
         {-0.15, 0.6}},
        // A cubic whose handles both sit on its end leaves and arrives along its third derivative.
        {"corner closed by a cubic of three equal points",
         "M8 1 6 7H10L8.004 1c-.004 0-.004 0-.004 0z",
         "",
         {0.6, -0.15}},
    };
    std::vector<Row> rows;
    for (const auto& c : cases)
        for (double distance : c.distances) {
            std::ostringstream name;
            name << c.name << " " << std::showpos << distance;
            SCOPED_TRACE(name.str());
            const std::string made = offsetOf(c.d, distance, c.fillRule, side);
            ASSERT_NE(made, "refused");
            const Measured m = measure(c.d, c.fillRule, distance, made, side);
            rows.push_back({name.str(), m.distance, m.apart, limit});
            expectWithin(rows.back());
        }
    printTable("offset of shapes in a 16-unit icon", rows, rows.size());
}

// What the outline is made of: straight edges come back as lines along the exact offset line,
// mitred corners as sharp corners at the mitre's tip, circles as few curves.
TEST(OffsetFidelity, StraightEdgesStayLinesCornersStaySharpAndCirclesFewCurves)
{
    constexpr double near = 1e-3;
    {
        const std::vector<Piece> grown = piecesOf(offsetOf("M3 3H13V13H3z", 1.0));
        EXPECT_EQ(countOf(grown, 'C'), 0);
        EXPECT_EQ(countOf(grown, 'L'), 4);
        for (Geom::Point corner : {Geom::Point(2, 2), Geom::Point(14, 2), Geom::Point(14, 14), Geom::Point(2, 14)})
            EXPECT_TRUE(hasCorner(grown, corner, near)) << corner;
    }
    {
        // The L-shape's inner corner, grown, meets where its two offset edges cross.
        const std::vector<Piece> grown = piecesOf(offsetOf("M2 2H14V6H6V14H2z", 1.0));
        EXPECT_EQ(countOf(grown, 'C'), 0);
        for (Geom::Point corner : {Geom::Point(1, 1), Geom::Point(15, 1), Geom::Point(15, 7), Geom::Point(7, 7),
                                   Geom::Point(7, 15), Geom::Point(1, 15)})
            EXPECT_TRUE(hasCorner(grown, corner, near)) << corner;
        const std::vector<Piece> shrunk = piecesOf(offsetOf("M2 2H14V6H6V14H2z", -0.5));
        for (Geom::Point corner : {Geom::Point(2.5, 2.5), Geom::Point(13.5, 2.5), Geom::Point(13.5, 5.5),
                                   Geom::Point(5.5, 5.5), Geom::Point(5.5, 13.5), Geom::Point(2.5, 13.5)})
            EXPECT_TRUE(hasCorner(shrunk, corner, near)) << corner;
    }
    {
        // The plane's long top edge (from .767,5.855 to 15.314,.036), grown by 1.
        const std::vector<Piece> grown =
            piecesOf(offsetOf("M15.964.686a.5.5 0 0 0-.65-.65L.767 5.855H.766l-.452.18a.5.5 0 0 0-.082.887l.41.26"
                              ".001.002 4.995 3.178 1.59 2.498C8 14 8 13 8 12.5a4.5 4.5 0 0 1 5.026-4.47z",
                              1.0));
        const Geom::Point a(.767, 5.855), b(15.314, .036);
        const Geom::Point out = Geom::unit_vector(Geom::rot90(b - a)) * -1.0;  // away from the plane
        EXPECT_TRUE(straightThrough(grown, a + 0.25 * (b - a) + out, a + 0.75 * (b - a) + out, near));
        // Where the outline was cut, at a curve's end or where two offset pieces meet, no sliver
        // of a line is left.
        EXPECT_GT(shortestLine(grown), near);
    }
    for (const auto& [name, circle] :
         {std::pair<const char*, const char*>{"disc of arcs", "M15 8a7 7 0 1 1-14 0 7 7 0 0 1 14 0"},
          {"disc of four cubics", "M8 1C11.866 1 15 4.134 15 8S11.866 15 8 15 1 11.866 1 8 4.134 1 8 1z"}})
        for (double distance : {1.0, -2.0, 0.5}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(distance));
            const std::vector<Piece> made = piecesOf(offsetOf(circle, distance));
            EXPECT_LE(countOf(made, 'C'), 8);
            EXPECT_GE(countOf(made, 'C'), 2);
        }
}

// The same measure over Outline Stroke with mitred joins: a stroke of an open path is the area
// within half its width with flat ends, of a closed one the area between the outline grown and
// shrunk by half the width.
TEST(OffsetFidelity, MitredStrokeOutlinesKeepTheExactOutline)
{
    const double side = 16.0, limit = kLimitShare * side;
    const struct {
        const char* name;
        const char* d;
        double width;
    } cases[] = {
        {"zigzag", "M1 12L5 4L9 12L13 4L15 8", 1.0},  {"sharp turn bevelled", "M1 4L15 6L1 8", 1.0},
        {"open curve", "M2 12C2 4 14 4 14 12", 1.5},  {"closed square", "M3 3H13V13H3z", 1.0},
        {"closed triangle", "M2 13L8 3L14 13z", 0.5}, {"closed disc", "M15 8a7 7 0 1 1-14 0 7 7 0 0 1 14 0z", 1.0},
    };
    std::vector<Row> rows;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<std::string> made = generateStrokeOutlinePath(c.d, float(c.width), "butt", "miter", "4");
        ASSERT_TRUE(made.ok());
        const bool closed = std::string(c.d).back() == 'z';
        const std::vector<Ring> rings = ringsOf(c.d, !closed);
        ASSERT_EQ(rings.size(), 1u);
        BMulti exact;
        if (closed) {
            const BMulti area = filledArea(rings, false);
            bg::difference(exactOffset(area, c.width / 2), exactOffset(area, -c.width / 2), exact);
        } else {
            bg::model::linestring<BPoint> line(rings[0].begin(), rings[0].end());
            bg::buffer(line, exact, bg::strategy::buffer::distance_symmetric<double>(c.width / 2),
                       bg::strategy::buffer::side_straight(), MitreElseBevel(), bg::strategy::buffer::end_flat(),
                       bg::strategy::buffer::point_square());
        }
        const BMulti result = filledArea(ringsOf(made.value()), false);
        const Measured m = compare(exact, result, side);
        const Row row{c.name, m.distance, m.apart, limit};
        rows.push_back(row);
        expectWithin(row);
    }
    printTable("outline of mitred strokes in a 16-unit icon", rows, rows.size());
}

// The turn of a written outline at its sharpest corner between pieces longer than `longer`, in
// degrees: an outline that goes out and comes back, a tooth, turns by nearly 180.
double sharpestTurn(const std::string& data, double longer)
{
    double sharpest = 0.0;
    for (const Geom::Path& path : Geom::parse_svg_path(data.c_str())) {
        std::vector<Geom::Point> points;
        for (auto curve = path.begin(); curve != path.end_closed(); ++curve)
            if (!Geom::are_near(curve->initialPoint(), curve->finalPoint(), longer))
                points.push_back(curve->initialPoint());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Geom::Point in = points[i] - points[(i + points.size() - 1) % points.size()];
            const Geom::Point out = points[(i + 1) % points.size()] - points[i];
            sharpest = std::max(sharpest, std::fabs(std::atan2(Geom::cross(in, out), Geom::dot(in, out))) * 180 / M_PI);
        }
    }
    return sharpest;
}

// A cusp, where a curve stops and turns back on itself, grown: its offset near the cusp turns
// round with the curve's normals, bevelled only at the cusp itself. Grown by 1.5 it keeps the
// reference's offset within 0.1 % of the side; near a cusp the sampled reference's chords turn by
// a fixed angle per sample however short they get, and its offset opens gaps that wide times the
// distance, so the curve is sampled finely. Grown by nearly the icon's side, where the reference
// cannot be sampled finely enough, the outline makes no tooth: no corner between pieces longer
// than 0.1 % of the side turns back on itself.
TEST(OffsetFidelity, CuspGrownKeepsTheExactOffsetWithoutTeeth)
{
    const char* const cusp = "M2 12 C22 2 2 2 22 12 Z";
    const double side = 24.0;
    const std::string grown = offsetOf(cusp, 1.5, "", side);
    const Measured m = measure(cusp, "", 1.5, grown, side, 1600);
    const Row row{"cusp +1.5", m.distance, m.apart, kLimitShare * side};
    expectWithin(row);
    printTable("offset of a cusp", {row}, 1);
    const std::string far = offsetOf(cusp, 20.0, "", side);
    ASSERT_NE(far, "refused");
    EXPECT_LT(sharpestTurn(far, kLimitShare * side), 120.0) << far;
}

// A blob of four curves that crosses itself, its outline curling more tightly than the distance
// into a sharp point, grown by 1.5 in a 24-unit icon under either rule: past where the curve's
// normals cross, the fans of its steps meet along those normals, and the outline keeps no crack
// between two of them, a spike of no width.
TEST(OffsetFidelity, GrownCurlsLeaveNoPartOfNoWidth)
{
    const char* const blob = "M9.267 15.736C10.057 14.790 11.628 17.845 12.535 16.209C9.560 14.533 10.754 15.391 "
                             "11.280 15.743C12.096 16.987 11.713 17.743 12.365 16.097C11.338 17.211 10.901 14.586 "
                             "9.267 15.736Z";
    for (const char* fillRule : {"", "evenodd"}) {
        const std::string made = offsetOf(blob, 1.5, fillRule, 24.0);
        ASSERT_NE(made, "refused");
        EXPECT_EQ(partOfNoWidth(made, 24.0), "") << fillRule << " " << made;
    }
}

// Where two sides twice the distance apart all but meet, the exact offset keeps a strip thinner
// than a ten-thousandth of the side: a narrowing slit hole grown shut, and a tapering arm of a square
// shrunk into a needle from the square. Offset leaves out such a strip, which has no width to
// draw, rather than keep a sub-path enclosing nothing or a run out and straight back.
TEST(OffsetFidelity, SidesThatAllButMeetLeaveNoPartOfNoWidth)
{
    const double side = 30.0;
    const struct {
        const char* name;
        const char* d;
        double distance;
    } cases[] = {
        {"slit narrowing grown shut", "M0 0H30V30H0Z M5 10V12L25 12.0002V10Z", 1.0},
        {"tapering arm shrunk", "M0 0L20 0L20 -4L30 -4L30 6L20 6L20 2.0002L0 2Z", -1.0},
    };
    std::vector<Row> rows;
    for (const auto& c : cases) {
        const std::string made = offsetOf(c.d, c.distance, "", side);
        ASSERT_NE(made, "refused") << c.name;
        EXPECT_EQ(partOfNoWidth(made, side), "") << c.name << ": " << made;
        const Measured m = measure(c.d, "", c.distance, made, side);
        rows.push_back({c.name, m.distance, m.apart, kLimitShare * side});
        expectWithin(rows.back());
    }
    printTable("sides that all but meet", rows, 2);
}

// A curve that rises to a tip, where a short arc turns back and ends on another curve just below
// the first one (0.002 apart there), in a 36-unit icon grown by 1.5: the tip is bevelled and the
// notch below it follows the second curve's own normal, as the drawn pieces' tangents make them,
// though the flattened curves would cross there. Arcs of several radii, the second curve leaving
// at several angles, and the whole drawn mirrored, its arc turning the other way.
TEST(OffsetFidelity, ShortArcTurningBackOntoACurveKeepsTheExactOffset)
{
    const double side = 36.0, limit = kLimitShare * side;
    const struct {
        double radius, handleX, handleY;  // the second curve's first handle, from its start
    } cases[] = {{0.3, 3, 1}, {0.3, 3, 0}, {0.3, 2, 3}, {1, 3, 1}, {1, 3, 0}, {1, 2, 3}, {0.1, 2, 3}};
    std::vector<Row> rows;
    for (const auto& c : cases)
        for (bool mirrored : {false, true}) {
            // x drawn as 36 - x when mirrored, the arc then turning the other way.
            auto x = [&](double at) { return mirrored ? side - at : at; };
            std::ostringstream d;
            d << "M" << x(4) << " 32C" << x(8) << " 20 " << x(12) << " 14 " << x(20) << " 12A" << c.radius << " "
              << c.radius << " 0 0 " << (mirrored ? 0 : 1) << " " << x(19.85) << " 12.0402C" << x(19.85 + c.handleX)
              << " " << 12.0402 + c.handleY << " " << x(30) << " 20 " << x(30) << " 32Z";
            SCOPED_TRACE(d.str());
            const std::string made = offsetOf(d.str(), 1.5, "", side);
            ASSERT_NE(made, "refused");
            const Measured m = measure(d.str(), "", 1.5, made, side);
            ASSERT_TRUE(m.measured);
            rows.push_back({d.str().substr(d.str().find('A')), m.distance, m.apart, limit});
            expectWithin(rows.back());
        }
    printTable("short arc turning back onto a curve, grown by 1.5 in a 36-unit icon", rows, 4);
}

// A disc of radius 1 about (8, 5.999) laid on a bar 2 high, overlapping it by 0.001.
const char* const kTipOnBar = "M0 3H16V5H0zM9 5.999A1 1 0 1 1 7 5.999A1 1 0 1 1 9 5.999z";
// A chevron 2 wide whose round tip, of radius 1 about (10, 8), meets a bar 2 wide in one outline:
// the bar's edge turns back all but head-on into the tip's arcs at two notches 0.074 apart.
const char* const kChevronOnBar =
    "m 12 0 c -0.550781 0 -1 0.449219 -1 1 v 6.964844 c -0.007812 -0.253906 -0.113281 -0.496094 -0.292969 -0.671875 "
    "l -6 -6 c -0.390625 -0.390625 -1.023437 -0.390625 -1.414062 0 c -0.1875 0.1875 -0.292969 0.441406 -0.292969 "
    "0.707031 s 0.105469 0.519531 0.292969 0.707031 l 5.292969 5.292969 l -5.292969 5.292969 c -0.1875 0.1875 "
    "-0.292969 0.441406 -0.292969 0.707031 s 0.105469 0.519531 0.292969 0.707031 c 0.390625 0.390625 1.023437 "
    "0.390625 1.414062 0 l 6 -6 c 0.179688 -0.179687 0.285157 -0.417969 0.292969 -0.667969 v 6.960938 c 0 0.550781 "
    "0.449219 1 1 1 s 1 -0.449219 1 -1 v -14 c 0 -0.550781 -0.449219 -1 -1 -1 z";
// An ear of four curves, its tip turning tightly, in a 24-unit icon.
const char* const kEar = "M6 3C12 1 19 5 18 12C17.5 17 13 21 8 20C11 17 12 13 10 10C9 7 7 6 6 3z";
// The round end of a fog's wave, its loop's handle moved by 0.0005: a straight edge runs into a
// small loop that ends in a cusp, where the round end turns right back along the loop. Out from
// the cusp the two bend alike and part only as the cube of the distance, the loop's last stretch
// below, so the sliver between them is filled twice; the loop's tip crosses itself and leaves a
// hole 0.0007 wide.
const char* const kLoopIntoACusp = "M3 2.960938L0.882812 2.960938c-0.113281 0.113761 -0.121093 0.03125 0.113282 0.03125"
                                   "c-0.546875 0 -0.996094 0.449218 -0.996094 0.996093L0 6H3Z";
// The area it fills drawn as simple rings: the loop up to where it crosses the round end and the
// round end from there, both cut there by de Casteljau's construction, and the hole of the
// loop's tip, drawn the other way round.
const char* const kLoopIntoACuspDrawnSimply =
    "M3 2.960938L0.882812 2.960938C0.861622805004 2.98221697893 0.844123722411 2.99662886192 0.83120949427 "
    "3.00599812615C0.361757761618 3.08540730207 0 3.4975223751 0 3.988281L0 6H3Z"
    "M0.815387337775 3.0164988839C0.803386088791 3.02358004249 0.802417872019 3.02160574227 0.815387337775 "
    "3.0164988839Z";

// Shrinks where thin parts collapse: a plane with a badge whose wing tips and the gap between
// them close, rings thinner than twice the distance, a lobe with a tight turn, two sub-paths that
// cross themselves and each other. Nothing may reach outside the shape or be left thinner than
// the limit.
TEST(OffsetFidelity, ShrinksWhereThinPartsCollapseKeepTheExactOffset)
{
    const std::string planeAndBadge =
        "M15.964.686a.5.5 0 0 0-.65-.65L.767 5.855H.766l-.452.18a.5.5 0 0 0-.082.887l.41.26.001.002 4.995 3.178 "
        "1.59 2.498C8 14 8 13 8 12.5a4.5 4.5 0 0 1 5.026-4.47zm-1.833 1.89L6.637 10.07l-.215-.338a.5.5 0 0 "
        "0-.154-.154l-.338-.215 7.494-7.494 1.178-.471zM16 12.5a3.5 3.5 0 1 1-7 0 3.5 3.5 0 0 1 7 0m-1.993-1.679a.5.5 0 "
        "0 0-.686.172l-1.17 1.95-.547-.547a.5.5 0 0 0-.708.708l.774.773a.75.75 0 0 0 1.174-.144l1.335-2.226a.5.5 0 0 "
        "0-.172-.686";
    // Three rings 0.8 wide round a disc, overlapping it and each other.
    const std::string rings = "M12 5a3.4 3.4 0 1 1 0 6.8 3.4 3.4 0 1 1 0-6.8zm0 .8a2.6 2.6 0 1 0 0 5.2 2.6 2.6 0 1 0 "
                              "0-5.2zM7.5 12.5a3.4 3.4 0 1 1 0 6.8 3.4 3.4 0 1 1 0-6.8zm0 .8a2.6 2.6 0 1 0 0 5.2 2.6 "
                              "2.6 0 1 0 0-5.2zM16.5 12.5a3.4 3.4 0 1 1 0 6.8 3.4 3.4 0 1 1 0-6.8zm0 .8a2.6 2.6 0 1 0 "
                              "0 5.2 2.6 2.6 0 1 0 0-5.2zM12 12.2a2 2 0 1 1 0 4 2 2 0 1 1 0-4z";
    const std::string crossing =
        "M14.393388989801158 20.02174984778435 C13.667728247488641 20.984027752598017 17.483938395347106 "
        "18.853668826739412 16.866034545393813 17.421850004943455 C18.08107980951429 19.22589742939024 "
        "17.20700968429269 17.40558412286633 17.48408280583188 17.356729379712327 C17.675272284675046 "
        "18.491215060865443 19.400863985709393 18.87951850244041 19.49024241159498 18.72779576501849 "
        "C19.870006580874705 19.194237477990743 12.850125877743503 18.794057717630054 14.393388989801158 "
        "20.02174984778435Z M18.542475077762553 20.70053729074322 L18.662692638171507 18.311551101919434 "
        "L19.900160047059323 18.71351601322079 L20.621239327917348 18.406135245132976Z";
    const std::string startHere =
        "m 13.628906 0.00390625 c -3.324218 0 -3.949218 4.73828175 -2.078125 4.73828175 c 1.871094 0 5.402344 "
        "-4.73828175 2.078125 -4.73828175 z m -5.132812 0.58203175 c -0.054688 0 -0.113282 0.003906 -0.167969 "
        "0.011718 c -1.871094 0.242188 -1.214844 3.492188 -0.21875 3.554688 c 0.964844 0.058594 2.019531 -3.558594 "
        "0.386719 -3.566406 z m -3.242188 1.285156 c -0.101562 0.003906 -0.207031 0.027344 -0.324218 0.074218 c "
        "-1.503907 0.621094 -0.230469 3.183594 0.613281 3.007813 c 0.773437 -0.15625 0.875 -3.105469 -0.289063 "
        "-3.082031 z m -2.398437 2.007812 c -0.128907 0 -0.269531 0.039063 -0.421875 0.144532 c -1.203125 0.832031 "
        "0.40625 2.839843 1.113281 2.53125 c 0.621094 -0.273438 0.222656 -2.644532 -0.691406 -2.675782 z m 6.875 "
        "1.539063 c -2.582031 -0.042969 -5.984375 1.25 -6.5625 3.847656 c -0.628907 2.816406 2.585937 6.71875 "
        "5.941406 6.71875 c 1.652344 0 3.554687 -1.492187 3.914063 -3.382813 c 0.269531 -1.4375 -3.203126 -0.859374 "
        "-3.078126 0.09375 c 0.148438 1.140626 -0.839843 1.707032 -1.804687 0.96875 c -3.082031 -2.34375 5.09375 "
        "-3.515624 4.558594 -6.714843 c -0.167969 -1 -1.421875 -1.503907 -2.96875 -1.53125 z m 0 0";
    std::vector<ShrinkCase> sixteen{{"plane and badge -0.5", planeAndBadge, "", -0.5},
                                    {"plane and badge -1", planeAndBadge, "", -1.0},
                                    {"start-here -1", startHere, "", -1.0}};
    // The plane alone, across the shrink where its wings between the slit and the edges, 1.0
    // wide, close: the slit's end runs parallel to the tip's edges, so its mitre reaches the
    // centre of the tip's arc just as the wings close, and the tip beyond the slit goes with them.
    const std::string plane = planeAndBadge.substr(0, planeAndBadge.find("zM") + 1);
    for (double d : {-0.25, -0.49, -0.5, -0.51, -0.75})
        sixteen.push_back({"plane " + std::to_string(d), plane, "", d});
    std::vector<ShrinkCase> twentyFour;
    for (double d : {-0.3, -0.5, -0.75})
        twentyFour.push_back({"rings " + std::to_string(d), rings, "", d});
    for (double d : {-0.5, -1.5, -2.0, -3.0, -5.0})
        twentyFour.push_back({"sub-paths crossing themselves " + std::to_string(d), crossing, "", d});
    for (double d : {-0.75, -1.5})
        twentyFour.push_back({"ear " + std::to_string(d), kEar, "", d});
    expectExactShrinks("shrinks in a 16-unit icon", sixteen, 16.0);
    expectExactShrinks("shrinks in a 24-unit icon", twentyFour, 24.0);
}

// A part of a shrink in which no disc as wide as the limit fits goes, and one in which it fits
// stays, whatever its mean width: an arc-shaped band 1 wide shrunk by 0.5 leaves a crescent
// 0.0157 wide at its widest, a hook one 0.0164 wide; bars shrink to 0.012 and 0.02 wide, a disc
// to a dot 0.024 wide (half that wide on the mean).
TEST(OffsetFidelity, ShrinksLeaveNoPartThinnerThanTheLimit)
{
    const std::string band = "m 1.957031 2.023438 c -0.125 0.003906 -0.25 0.054687 -0.34375 0.152343 l -0.238281 "
                             "0.25 c -0.933594 0.96875 -1.3984375 2.273438 -1.3984375 3.574219 s 0.4648435 2.605469 "
                             "1.3984375 3.574219 l 0.238281 0.25 c 0.1875 0.199219 0.503907 0.203125 0.699219 "
                             "0.015625 c 0.199219 -0.191406 0.207031 -0.503906 0.015625 -0.703125 l -0.234375 -0.25 "
                             "c -1.46875 -1.53125 -1.46875 -4.238281 0 -5.773438 l 0.234375 -0.25 c 0.191406 "
                             "-0.199219 0.183594 -0.511719 -0.015625 -0.703125 c -0.097656 -0.09375 -0.226562 "
                             "-0.140625 -0.355469 -0.136718 z";
    // A corner cut out of a square along tiny bumps: shrunk by 0.5, a bump leaves a hairline
    // that folds back on itself in the hole, which is no hole of the square's outline.
    const std::string cornerCutOut =
        "m 4 1 c -1.660156 0 -3 1.339844 -3 3 v 8 c 0 1.660156 1.339844 3 3 3 h 8 c 1.660156 0 3 -1.339844 3 -3 v -8 "
        "c 0 -1.660156 -1.339844 -3 -3 -3 z m 5 2 h 3.011719 c 0.125 0 0.253906 0.027344 0.371093 0.074219 c 0.003907 "
        "0.003906 0.011719 0.003906 0.015626 0.007812 c 0.113281 0.046875 0.21875 0.117188 0.304687 0.203125 c "
        "0.007813 0.007813 0.015625 0.011719 0.019531 0.019532 c 0.089844 0.089843 0.160156 0.191406 0.207032 "
        "0.308593 c 0 0.003907 0.003906 0.007813 0.007812 0.015625 c 0.046875 0.117188 0.070312 0.242188 0.074219 "
        "0.371094 l -0.011719 3 h -2 v -2 h -2 z";
    // A hook drawn round a mount: shrunk by 0.5, its bend leaves a crescent 0.0164 wide at its
    // widest, which stays, though curves fitted to its sides within their usual tolerance make it
    // thinner than the limit.
    const std::string hook =
        "m 7.296875 -0.0117188 c -0.078125 0 -0.160156 0.0039063 -0.234375 0.0117188 c -0.453125 0.0507812 -0.882812 "
        "0.222656 -1.25 0.5 c -0.488281 0.371094 -0.8125 0.957031 -0.8125 1.6875 v 3.8125 h -2.273438 c -0.402343 0 "
        "-0.726562 0.324219 -0.726562 0.726562 v 6.546876 c 0 0.402343 0.324219 0.726562 0.726562 0.726562 h 5.546876 "
        "c 0.402343 0 0.726562 -0.324219 0.726562 -0.726562 v -6.546876 c 0 -0.402343 -0.324219 -0.726562 -0.726562 "
        "-0.726562 h -2.273438 v -3.8125 c 0 -0.449219 0.171875 -0.703125 0.4375 -0.90625 s 0.664062 -0.300781 1.0625 "
        "-0.28125 s 0.785156 0.152344 1.0625 0.40625 s 0.46875 0.585938 0.46875 1.125 c 0 2.164062 1.464844 3.507812 3 "
        "3.46875 c 0.855469 -0.023438 1.6875 -0.476562 2.25 -1.3125 l -0.5625 -1 c -0.375 0.914062 -1.066406 1.296875 "
        "-1.71875 1.3125 c -0.960938 0.023438 -1.96875 -0.730469 -1.96875 -2.46875 c 0 -0.792969 -0.335938 -1.445312 "
        "-0.8125 -1.875 s -1.082031 -0.6289062 -1.6875 -0.65625 c -0.074219 -0.00390625 -0.15625 -0.0078125 -0.234375 "
        "-0.0117188 z";
    expectExactShrinks("parts at the limit",
                       {{"arc-shaped band -0.5", band, "", -0.5},
                        {"hook -0.5", hook, "", -0.5},
                        {"corner cut out along tiny bumps -0.5", cornerCutOut, "", -0.5},
                        {"bar 1.012 wide -0.5", "M3 4H13V5.012H3z", "", -0.5},
                        {"bar 1.02 wide -0.5", "M3 4H13V5.02H3z", "", -0.5},
                        {"disc 1.024 wide -0.5", "M8.512 8a.512.512 0 1 1-1.024 0 .512.512 0 1 1 1.024 0z", "", -0.5}},
                       16.0);
}

// The measure sees a piece the offset lost: the plane shrunk by 0.5 against a reference that
// also holds a triangle 0.2 wide at the wing tip, where the exact mitred shrink has none.
TEST(OffsetFidelity, AMissingPieceCountsAsFarOff)
{
    const std::string plane = "M15.964.686a.5.5 0 0 0-.65-.65L.767 5.855H.766l-.452.18a.5.5 0 0 0-.082.887l.41.26"
                              ".001.002 4.995 3.178 1.59 2.498C8 14 8 13 8 12.5a4.5 4.5 0 0 1 5.026-4.47zm-1.833 "
                              "1.89L6.637 10.07l-.215-.338a.5.5 0 0 0-.154-.154l-.338-.215 7.494-7.494 1.178-.471z";
    const double side = 16.0;
    const BMulti made = filledArea(ringsOf(offsetOf(plane, -0.5)), false);
    const BMulti exact = exactOffset(filledArea(ringsOf(plane), false), -0.5);
    EXPECT_LE(compare(exact, made, side).distance, kLimitShare * side);
    // The tip's arc centre and the two edges' directions away from it.
    const BPoint centre(15.5, 0.5), top(-0.928, 0.371), bottom(-0.3714, 0.9285);
    BPolygon triangle;
    for (const BPoint& p : {centre, BPoint(15.5 + 0.39 * top.x(), 0.5 + 0.39 * top.y()),
                            BPoint(15.5 + 0.39 * bottom.x(), 0.5 + 0.39 * bottom.y()), centre})
        bg::append(triangle.outer(), p);
    bg::correct(triangle);
    ASSERT_NEAR(widestPart(BMulti{triangle}, 0.0, 1.0), 0.2, 0.01);
    BMulti withTip;
    bg::union_(exact, triangle, withTip);
    EXPECT_GE(compare(withTip, made, side).distance, 0.19);
}

// Narrow tips ending in a small round arc, the edges tangent to it, shrunk by the arc's radius

// The swept shrink that the collapsing icons are measured against gives the shrinks known
// exactly: a square, an L whose inner corner is mitred, a disc, a ring under either rule, a bar
// exactly twice the distance wide (nothing left) and one a hair wider (a strip that hair wide), a
// round tip laid on a bar (the needle between the bevels of two notches that meet head-on).
// A notch whose sharp inner corner is bevelled, and the plane with its slit, match Boost's own
// shrink, which is quick on them. It does so both as the union of the sweeps and read pointwise.
TEST(OffsetFidelity, TheSweptShrinkIsExactOnShapesOfKnownShrink)
{
    const double side = 16.0, limit = kLimitShare * side;
    const std::string disc7 = "M15 8a7 7 0 1 1-14 0 7 7 0 0 1 14 0z", disc4 = "M12 8a4 4 0 1 1-8 0 4 4 0 0 1 8 0z";
    const std::string rounded = "M4 2H12A2 2 0 0 1 14 4V12A2 2 0 0 1 12 14H4A2 2 0 0 1 2 12V4A2 2 0 0 1 4 2z";
    const std::string notch = "M2 2H14V14H8.4L8 4L7.6 14H2z";
    auto area = [](const std::string& d, bool evenOdd = false) { return filledArea(ringsOf(d), evenOdd); };
    const struct {
        const char* name;
        BMulti source;
        double distance;
        BMulti expected;
    } cases[] = {
        {"square", area("M3 3H13V13H3z"), -1.0, area("M4 4H12V12H4z")},
        {"L", area("M2 2H14V6H6V14H2z"), -1.0, area("M3 3H13V5H5V13H3z")},
        {"disc", area(disc7), -2.0, area(polygonCircle(400, 8, 8, 5))},
        {"ring, evenodd", area(disc7 + disc4, true), -1.0,
         area(polygonCircle(400, 8, 8, 6) + polygonCircle(400, 8, 8, 5), true)},
        {"ring, nonzero hole drawn backwards", area(disc7 + "M12 8a4 4 0 1 0-8 0 4 4 0 0 0 8 0z"), -1.0,
         area(polygonCircle(400, 8, 8, 6) + polygonCircle(400, 8, 8, 5), true)},
        {"bar twice the distance wide", area("M2 7H14V9H2z"), -1.0, BMulti()},
        {"bar a hair wider", area("M2 6.98H14V9.02H2z"), -1.0, area("M3 7.98H13V8.02H3z")},
        {"notch bevelled at its end", area(notch), -1.0, exactOffset(area(notch), -1.0)},
        // A disc of radius 1 about (8, 5.999) crosses the bar's edge at x = 8 -+ 0.0447102, where
        // the bevels leave the triangle between the two radii there, down to the centre.
        // Sampled finely: the needle's sides run along the tip's chords next to the notches, whose
        // sweeps lean past the tip's normals there by half their turn.
        {"round tip laid on a bar", filledArea(ringsOf(kTipOnBar, false, 1024), false), -1.0,
         area("M7.9552898 4H8.0447102L8 5.999z")},
        {"rounded square", area(rounded), -1.0,
         area("M4 3H12A1 1 0 0 1 13 4V12A1 1 0 0 1 12 13H4A1 1 0 0 1 3 12V4A1 1 0 0 1 4 3z")},
        {"rounded square past its corners' radius", area(rounded), -3.0, area("M5 5H11V11H5z")},
    };
    std::vector<Row> rows, pointwise;
    for (const auto& c : cases) {
        const Measured m = compare(c.expected, exactShrink(c.source, c.distance), side);
        rows.push_back({c.name, m.distance, m.apart, limit / 8});
        expectWithin(rows.back());
        // The same shrink read pointwise, its source filled by the winding of the area's outlines.
        const double apart =
            pointwiseApart(fillingOf({c.source}), outlineOf(c.source), c.distance, fillingOf({c.expected}), side);
        pointwise.push_back({c.name, apart, limit / kRowsPerLimit, limit / 8});
        expectWithin(pointwise.back());
    }
    printTable("the swept shrink against shrinks known exactly", rows, rows.size());
    printTable("the same read pointwise", pointwise, pointwise.size(),
               "how far the outlines part, spacing of the rows read, limit");
}

// The outline found where rings cross sweeps as the outline of the area they fill: a bow-tie,
// whose two halves touch at a point, two overlapping squares, their overlap filled twice
// (nonzero) or not at all (even-odd, two L-shapes touching at two corners), a square whose
// outline loops inside it from a corner back to that corner, which its steps reach again a
// rounding apart, and a loop running into a cusp, whose curves' samples there must not cross
// where the curves do not, grown and shrunk and read pointwise against Boost's offset of the same
// area drawn as simple rings.
TEST(OffsetFidelity, TheOutlineWhereRingsCrossSweepsAsTheAreaTheyFill)
{
    const double side = 16.0, limit = kLimitShare * side;
    const std::string squares = "M1 1H10V10H1zM6 6H15V15H6z";
    // A square whose outline runs round a small loop inside it from a corner and back, where the
    // sum of the loop's relative steps comes back a rounding off the corner.
    const std::string loop = "M2 2H10l-0.7 0.9-0.2-0.6 0.9-0.3V10H2z";
    const struct {
        const char* name;
        std::string crossing, fillRule, simpleRings;
    } cases[] = {
        {"bow-tie", "M2 2L14 14V2L2 14z", "", "M2 2L8 8L2 14zM14 2V14L8 8z"},
        {"bow-tie, evenodd", "M2 2L14 14V2L2 14z", "evenodd", "M2 2L8 8L2 14zM14 2V14L8 8z"},
        {"overlapping squares", squares, "", "M1 1H10V6H15V15H6V10H1z"},
        {"overlapping squares, evenodd", squares, "evenodd", "M1 1H10V6H6V10H1zM10 6H15V15H6V10H10z"},
        {"loop back to a corner", loop, "", "M2 2H10V10H2z"},
        {"loop into a cusp", kLoopIntoACusp, "", kLoopIntoACuspDrawnSimply},
    };
    std::vector<Row> rows;
    for (const auto& c : cases)
        for (double distance : {-1.0, -0.5, 0.5, 1.5}) {
            std::ostringstream name;
            name << c.name << " " << std::showpos << distance;
            SCOPED_TRACE(name.str());
            const bool evenOdd = c.fillRule == "evenodd";
            const std::vector<Ring> rings = ringsOf(c.crossing, false, 96, Fan{0.0, 0.0, true});
            const Outline outline = outlineOf(rings, evenOdd);
            EXPECT_EQ(outline.unfollowed, 0u);
            const BMulti exact = exactOffset(filledArea(ringsOf(c.simpleRings), false), distance);
            const double apart = pointwiseApart(fillingOf(rings, evenOdd), outline, distance, fillingOf({exact}), side);
            rows.push_back({name.str(), apart, limit / kRowsPerLimit, limit / 8});
            expectWithin(rows.back());
        }
    printTable("the outline where rings cross against the area drawn as simple rings", rows, rows.size(),
               "how far the outlines part, spacing of the rows read, limit");
}

// The reference reads a hole narrower than kClosedHoleShare of the side as filled: a square with a
// slit 0.00001 wide, shrunk and grown, keeps the offset of the square alone, which cuts no disc as
// wide as the distance round the slit; a slit 0.001 wide stays a hole, and its offsets keep Boost's
// offset of the square with the slit.
TEST(OffsetFidelity, TheReferenceReadsAHoleFarNarrowerThanTheLimitAsFilled)
{
    const double side = 16.0, limit = kLimitShare * side;
    const struct {
        const char *name, *source, *expected;
    } cases[] = {
        {"slit 0.00001 wide", "M2 2H14V14H2zM8 5H8.00001V11H8z", "M2 2H14V14H2z"},
        {"slit 0.001 wide", "M2 2H14V14H2zM8 5H8.001V11H8z", "M2 2H14V14H2zM8 5H8.001V11H8z"},
    };
    std::vector<Row> rows;
    for (const auto& c : cases)
        for (double distance : {-1.0, 0.5}) {
            std::ostringstream name;
            name << c.name << " " << std::showpos << distance;
            SCOPED_TRACE(name.str());
            const SourceRead read = readSource(ringsOf(c.source), true, side);
            const BMulti exact = exactOffset(filledArea(ringsOf(c.expected), true), distance);
            rows.push_back(
                {name.str(),
                 pointwiseApart(fillingOf(read.rings, true), read.outline, distance, fillingOf({exact}), side),
                 limit / kRowsPerLimit, limit / 8});
            expectWithin(rows.back());
        }
    printTable("holes far narrower than the limit read as filled", rows, rows.size(),
               "how far the outlines part, spacing of the rows read, limit");
}

// The pointwise reading of a region's widest part reads known widths within two rows: a square,
// a small disc, level and slanted bars thinner than the limit, a frame (whose widest part is in
// its corners), a long thin spike (twice the radius of the circle within it), a disc just wider
// than twice the limit.
TEST(OffsetFidelity, ThePointwiseReadingFindsTheWidthsOfKnownShapes)
{
    const double side = 16.0, limit = kLimitShare * side;
    // The spike's inscribed circle: twice its area over its perimeter.
    const double spikeWidth = 2 * (12 * 0.2) / (0.2 + 2 * std::hypot(12.0, 0.1));
    // A disc in a corner of the frame touches both outer sides and the hole's corner.
    const double frameWidth = 2 * 0.1 * std::sqrt(2.0) / (1 + std::sqrt(2.0));
    const struct {
        const char* name;
        std::string d, fillRule;
        double width;
    } cases[] = {
        {"square", "M3 3H3.2V3.2H3z", "", 0.2},
        {"disc", polygonCircle(400, 8, 8, 0.05), "", 0.1},
        {"level bar", "M2 7.99H14V8.002H2z", "", 0.012},
        {"slanted bar", "M2 2L14 14L13.99151472 14.00848528L1.99151472 2.00848528z", "", 0.012},
        {"frame, evenodd", "M2 2H4V4H2zM2.1 2.1H3.9V3.9H2.1z", "evenodd", frameWidth},
        {"frame, nonzero hole drawn backwards", "M2 2H4V4H2zM2.1 2.1V3.9H3.9V2.1z", "", frameWidth},
        {"spike", "M2 2L14 2.1L2 2.2z", "", spikeWidth},
        {"disc a little wider than twice the limit", polygonCircle(400, 8, 8, 1.1 * limit), "", 2.2 * limit},
    };
    std::vector<Row> rows;
    for (const auto& c : cases) {
        const Filling filling = fillingOf(ringsOf(c.d), c.fillRule == "evenodd");
        const double width = widestPartWhere(
            {&filling}, [&](const std::vector<int>& windings) { return filling.holds(windings[0]); }, side, side);
        rows.push_back({c.name, std::fabs(width - c.width), width, limit / 8});
        expectWithin(rows.back());
    }
    printTable("widths read pointwise against known ones", rows, rows.size(),
               "how far the width read is from the known one, width read, limit");
}
// and by a little less and more: a little less keeps a small arc at the tip, the radius brings
// both edges' offsets through the arc's centre, a little more ends the tip where they cross.
TEST(OffsetFidelity, RoundTipsShrinkToTheirCentreAndPast)
{
    const double side = 16.0, limit = kLimitShare * side;
    std::vector<Row> rows;
    for (double halfAngle : {5.0, 15.0, 30.0})
        for (double radius : {0.25, 0.5}) {
            // The tip's arc about (14, 8), its edges running 12 units back to the left.
            const double a = halfAngle * M_PI / 180, length = 12.0;
            const double tx = 14.0 - radius * std::sin(a), ty = radius * std::cos(a);
            std::ostringstream d;
            d << std::setprecision(12) << "M" << tx - length * std::cos(a) << " " << 8 + ty + length * std::sin(a)
              << "L" << tx << " " << 8 + ty << "A" << radius << " " << radius << " 0 0 0 " << tx << " " << 8 - ty << "L"
              << tx - length * std::cos(a) << " " << 8 - ty - length * std::sin(a) << "z";
            for (double share : {0.9, 1.0, 1.1}) {
                std::ostringstream name;
                name << "half angle " << halfAngle << ", radius " << radius << ", shrunk by " << share * radius;
                SCOPED_TRACE(name.str());
                const std::string made = offsetOf(d.str(), -share * radius);
                ASSERT_NE(made, "refused");
                const Measured m = measure(d.str(), "", -share * radius, made, side);
                rows.push_back({name.str(), m.distance, m.apart, limit});
                expectWithin(rows.back());
            }
        }
    printTable("narrow round tips shrunk in a 16-unit icon", rows, 6);
}

// Curves that turn towards the inside as tightly as the distance, shrunk: a round tip laid on a
// bar, whose outline meets the bar's edge nearly head-on at two notches, keeps the needle between
// their bevels out to the tip's centre, and so does a chevron's tip drawn in one outline with the
// bar, whose curves turn a little tighter than the distance next to the notches; a smile's ends,
// round caps, leave no loose piece beside the collapsed smile.
TEST(OffsetFidelity, CurvesTurningInwardsAsTightlyAsTheDistanceKeepTheExactShrink)
{
    const double side = 16.0, limit = kLimitShare * side;
    const std::string smile =
        "M4.425781 9.007812c-.050781.003907-.101562.023438-.148437.046876c-.246094.121093-.347656.421874-.226563."
        "667968c0 0 1.183594 2.277344 3.949219 2.277344s3.949219-2.277344 3.949219-2.277344c.121093-.246094.019531-"
        ".546875-.226563-.667968c-.246094-.125-.546875-.023438-.671875.222656c0 0-.816406 1.722656-3.050781 "
        "1.722656s-3.050781-1.722656-3.050781-1.722656c-.097657-.195313-.308594-.304688-.523438-.269532z";
    const ShrinkCase cases[] = {
        {"round tip laid on a bar -1", kTipOnBar, "", -1.0},
        {"round tip laid on a bar -0.9", kTipOnBar, "", -0.9},
        {"chevron's round tip meeting a bar -1", kChevronOnBar, "", -1.0},
        {"smile -0.4", smile, "", -0.4},
        {"smile -0.45", smile, "", -0.45},
    };
    std::vector<Row> rows;
    for (const ShrinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string made = offsetOf(c.d, c.distance, c.fillRule, side);
        ASSERT_NE(made, "refused");
        // Sampled finely: the needle's sides lean on the chords next to the notches. The smile's
        // zero-length handles make rings that Boost cannot fill, read as our engine reads them.
        const std::vector<Ring> fine = ringsOf(c.d, false, 1024);
        const BMulti source =
            simple(fine) ? filledArea(fine, c.fillRule == "evenodd") : sourceAreaOf(c.d, c.fillRule, side);
        const Measured m =
            compare(exactShrink(source, c.distance), filledArea(ringsOf(made), c.fillRule == "evenodd"), side);
        rows.push_back({c.name, m.distance, m.apart, limit});
        expectWithin(rows.back());
        expectNoShrinkFaults(c.name, shrinkFaults(c.d, c.fillRule, made, side), limit);
    }
    printTable("curves turning inwards as tightly as the distance", rows, rows.size());
}

// Sub-paths that overlap with opposite turns, under nonzero, cancel there and leave a hole; a
// curve that turns round within a hair (a tip drawn as a curve, not a corner) has an offset that
// turns round it as an arc as wide as the distance, neither a mitre nor a chord across it. Each
// keeps the exact offset within 0.1 % of the side.
TEST(OffsetFidelity, HolesOfOppositeTurnsAndTipsDrawnAsCurvesKeepTheExactOffset)
{
    const double side = 24.0, limit = kLimitShare * side;
    // A loop whose tip dips into a pentagon drawn the other way round: their overlap is empty.
    const std::string loopOnPentagon = "M15.815 15.465 L11.877 16.122 L8.788 11.794 L12.116 9.593 L16.649 9.653 Z "
                                       "M13.296 2.893 C9.173 2.154 10.178 1.434 10.602 10.199 C11.751 11.895 "
                                       "13.793 5.694 13.296 2.893 Z";
    // A horn whose last curve runs on past its end and turns back to it within 0.002.
    const std::string hookedHorn = "M15.216 12.992 C14.316 5.525 18.859 11.796 19.848 6.961 C13.946 13.657 "
                                   "20.655 10.720 19.068 5.634 C15.236 5.792 15.227 13.980 15.216 12.992 Z";
    const struct {
        const char* name;
        std::string d;
        double distance;
    } cases[] = {
        {"loop on a pentagon drawn the other way", loopOnPentagon, -0.5},
        {"loop on a pentagon drawn the other way", loopOnPentagon, 0.5},
        {"horn with a hooked tip", hookedHorn, 1.5},
        {"horn with a hooked tip", hookedHorn, 0.5},
    };
    std::vector<Row> rows;
    for (const auto& c : cases) {
        std::ostringstream name;
        name << c.name << " " << std::showpos << c.distance;
        SCOPED_TRACE(name.str());
        const std::string made = offsetOf(c.d, c.distance, "", side);
        ASSERT_NE(made, "refused");
        const Measured m =
            compare(exactOffset(sourceAreaOf(c.d, "", side), c.distance), filledArea(ringsOf(made), false), side);
        rows.push_back({name.str(), m.distance, m.apart, limit});
        expectWithin(rows.back());
    }
    printTable("holes of opposite turns and tips drawn as curves", rows, rows.size());
}

// The theme's tape: an outline, its hole, and in the hole two wheels joined by a bar, each wheel
// with a hole of its own.
const char* const kTape =
    "m 3 2 c -1.644531 0 -3 1.355469 -3 3 v 6 c 0 1.644531 1.355469 3 3 3 h 10 c 1.644531 0 3 -1.355469 3 -3 v -6 "
    "c 0 -1.644531 -1.355469 -3 -3 -3 z m 0 2 h 10 c 0.570312 0 1 0.429688 1 1 v 6 c 0 0.554688 -0.445312 1 -1 1 "
    "h -10 c -0.554688 0 -1 -0.445312 -1 -1 v -6 c 0 -0.570312 0.429688 -1 1 -1 z m 2 2 c -1.097656 0 -2 0.902344 "
    "-2 2 s 0.902344 2 2 2 h 6 c 1.097656 0 2 -0.902344 2 -2 s -0.902344 -2 -2 -2 s -2 0.902344 -2 2 c 0 0.363281 "
    "0.101562 0.707031 0.273438 1 h -2.542969 c 0.167969 -0.292969 0.269531 -0.636719 0.269531 -1 c 0 -1.097656 "
    "-0.902344 -2 -2 -2 z m 0 1 c 0.558594 0 1 0.441406 1 1 s -0.441406 1 -1 1 s -1 -0.441406 -1 -1 s 0.441406 -1 "
    "1 -1 z m 6 0 c 0.558594 0 1 0.441406 1 1 s -0.441406 1 -1 1 s -1 -0.441406 -1 -1 s 0.441406 -1 1 -1 z";

// A shrink keeps a curve a curve where the input was one. Where the shrink of the lines and
// curves swept a piece wrongly, only that piece takes the lines of the flattened outline's
// shrink: the ear's curves and the speaker's round corners stay curves. The tape's sides are
// as wide as twice the distance and collapse exactly, which leaves the two shrinks beyond
// comparing; its curves stay, and its outline, where the flattened one went astray. Each stays
// within the limit of the exact shrink.
TEST(OffsetFidelity, ShrinksKeepTheirCurves)
{
    const std::string speaker =
        "m 3.960938 0.00390625 c -0.257813 0.01171875 -0.511719 0.12109375 -0.6875 0.30468775 c -0.332032 0.351562 "
        "-0.375 0.988281 0.03125 1.390625 l 3.304687 3.300781 h 1.390625 v -1.421875 l -3.3125 -3.292969 c -0.203125 "
        "-0.207031 -0.46875 -0.2929685 -0.726562 -0.28124975 z m 5.039062 1.00390575 v 13.992188 c 0.277344 0.003906 "
        "0.558594 -0.105469 0.765625 -0.359375 l 3.234375 -3.640625 h 1 c 1.089844 0 2 -0.910156 2 -2 v -2 c 0 "
        "-1.15625 -0.90625 -2 -2 -2 h -1 l -3.234375 -3.640625 c -0.1875 -0.226563 -0.46875 -0.355469 -0.765625 "
        "-0.351563 z m -7 5.992188 c -0.75 0 -1 0.5 -1 1 s 0.25 1 1 1 h 6 v -2 z m 4.609375 4 l -3.316406 3.300781 c "
        "-0.402344 0.402344 -0.359375 1.039063 -0.027344 1.390625 c 0.347656 0.371094 1.007813 0.433594 1.410156 "
        "0.023438 l 3.324219 -3.292969 v -1.421875 z";
    const struct {
        ShrinkCase shrink;
        double side;
        int fewestCurves, mostLines;
    } cases[] = {
        {{"ear -0.75", kEar, "", -0.75}, 24.0, 4, 4},
        {{"speaker -1", speaker, "", -1.0}, 16.0, 3, 12},
        {{"tape -0.5", kTape, "", -0.5}, 16.0, 8, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shrink.name);
        const std::string made = offsetOf(c.shrink.d, c.shrink.distance, c.shrink.fillRule, c.side);
        const std::vector<Piece> pieces = piecesOf(made);
        EXPECT_GE(countOf(pieces, 'C'), c.fewestCurves) << made;
        EXPECT_LE(countOf(pieces, 'L'), c.mostLines) << made;
        expectExactShrinks("shrink keeping its curves", {c.shrink}, c.side);
    }
}

// A frame and a ring 1 wide, shrunk by a hair less than half their width, leave a band thinner
// than the rounding (0.005 and 0.003 wide; the ring's curves are fitted to the exact offset
// within a share of the side that makes its band measure wider): it goes as a whole, though its
// outline and its hole each enclose a wide area. A band 0.1 wide stays.
TEST(OffsetFidelity, ThinBandsBetweenAnOutlineAndItsHoleGo)
{
    const char* const frame = "M2 2H14V14H2zM3 3V13H13V3z";
    const char* const ring = "M8 1a7 7 0 1 1 0 14a7 7 0 1 1 0-14zm0 1a6 6 0 1 0 0 12a6 6 0 1 0 0-12z";
    const struct {
        ShrinkCase shrink;
        std::size_t subpaths;
    } cases[] = {
        {{"frame -0.4975", frame, "", -0.4975}, 0},
        {{"ring -0.4985", ring, "", -0.4985}, 0},
        {{"frame -0.45", frame, "", -0.45}, 2},
        {{"ring -0.45", ring, "", -0.45}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shrink.name);
        const std::string made = offsetOf(c.shrink.d, c.shrink.distance, c.shrink.fillRule, 16.0);
        EXPECT_EQ(ringsOf(made).size(), c.subpaths) << made;
        expectExactShrinks("thin band", {c.shrink}, 16.0);
    }
}

// A grow fills every hole narrower than twice the distance with all it holds, and leaves no speck
// inside where the sweeps of the hole and what lies in it meet; a wider hole stays.
TEST(OffsetFidelity, HolesAGrowFillsLeaveNothingInside)
{
    const char* const frame = "M1 1H15V15H1zM5 5H11V11H5z";
    const struct {
        const char* name;
        const char* d;
        double distance;
        std::size_t subpaths;
    } cases[] = {
        {"tape 3.2", kTape, 3.2, 1},
        {"frame 3.5", frame, 3.5, 1},
        {"frame 2.5", frame, 2.5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string made = offsetOf(c.d, c.distance, "evenodd", 16.0);
        EXPECT_EQ(ringsOf(made).size(), c.subpaths) << made;
    }
}

// Parts and gaps exactly twice the distance wide, and a few thousandths either side of it: rings
// round and square, bars, capsules, letters inside a ring and gaps between letters and frames,
// drawn with curves and with lines, shrunk and grown, under both fill rules. A part or gap that
// collapses exactly goes with nothing left, no path is refused for it, and each path keeps the
// exact offset with no sub-path or run of no width; `subpaths` (when not 0) are the outlines left.
TEST(OffsetFidelity, PartsAndGapsTwiceTheDistanceWideGoWithNothingLeft)
{
    const std::string roundRing = "M1 8a7 7 0 1 0 14 0A7 7 0 0 0 1 8m15 0A8 8 0 1 1 0 8a8 8 0 0 1 16 0";
    const std::string squareInRing = roundRing + "M6.5 6.5h3v3h-3z";
    const std::string capsuleHole = "M2 2h20v20H2z M12 7a3 3 0 0 0 -3 3v4a3 3 0 0 0 3 3a3 3 0 0 0 3 -3v-4a3 3 0 0 0 "
                                    "-3 -3m1 7a1 1 0 0 1 -2 0v-4a1 1 0 0 1 2 0z";
    const std::string notchedCapsuleHole = "M2 2h20v20H2z M12 7a3 3 0 0 0 -3 3v4a3 3 0 0 0 3 3a3 3 0 0 0 3 -3v-4a3 3 0 "
                                           "0 0 -3 -3m1 7h-.059a.996 .996 0 0 0 -.941 1a1 1 0 0 1 -1 -1v-4a1 1 0 0 1 2 "
                                           "0z";
    // A ring 1 wide round a centre, its inner radius `inner`, in a 16-unit icon.
    auto ringOfInnerRadius = [](double inner) {
        std::ostringstream d;
        d << std::setprecision(10) << "M" << 8 - inner << " 8a" << inner << " " << inner << " 0 1 0 " << 2 * inner
          << " 0a" << inner << " " << inner << " 0 1 0 " << -2 * inner << " 0z"
          << "M0 8a8 8 0 1 1 16 0a8 8 0 1 1 -16 0z";
        return d.str();
    };
    // A frame 2 wide round a square whose edge lies `gap` inside it, in a 24-unit icon.
    auto frameRoundSquareApart = [](double gap) {
        std::ostringstream d;
        d << std::setprecision(10) << "M0 0H24V24H0zM2 2V22H22V2zM" << 2 + gap << " " << 2 + gap << "H" << 22 - gap
          << "V" << 22 - gap << "H" << 2 + gap << "z";
        return d.str();
    };
    const struct {
        const char* name;
        std::string d;
        double distance, side;
        std::size_t subpaths;
    } cases[] = {
        {"square in a round ring 1 wide -0.5", squareInRing, -0.5, 16.0, 1},
        {"round ring 1 wide round letters 1.2 wide -0.5", roundRing + "M5 4H6.2V12H5zM9.8 4H11V12H9.8z", -0.5, 16.0, 2},
        {"round ring 1.004 wide -0.5", ringOfInnerRadius(6.996), -0.5, 16.0, 0},
        {"round ring 0.996 wide beside a disc -0.5", ringOfInnerRadius(7.004) + "M6 8a2 2 0 1 1 4 0a2 2 0 1 1 -4 0z",
         -0.5, 16.0, 1},
        {"square in a square ring 1 wide -0.5", "M0 0H16V16H0zM1 1V15H15V1zM5 5H11V11H5z", -0.5, 16.0, 1},
        {"square across a round ring 1 wide -0.5", roundRing + "M6 0.5H10V6H6z", -0.5, 16.0, 1},
        {"bars 2 and 4 wide -1", "M2 2H22V4H2zM2 8H22V12H2z", -1.0, 24.0, 1},
        {"bars 2.003 and 1.997 wide beside a disc -1",
         "M2 2H22V4.003H2zM2 8H22V9.997H2zM12 14a4 4 0 1 1 0 8a4 4 0 1 1 0-8z", -1.0, 24.0, 1},
        {"capsule 2 wide beside a disc -1", "M3 3H13A1 1 0 0 1 13 5H3A1 1 0 0 1 3 3zM8 10a4 4 0 1 1 0 8a4 4 0 1 1 0-8z",
         -1.0, 24.0, 1},
        {"capsule hole round a capsule +1", capsuleHole, 1.0, 24.0, 1},
        {"capsule hole round a notched capsule +1.5", notchedCapsuleHole, 1.5, 24.0, 1},
        {"capsule hole round a notched capsule +1.2", notchedCapsuleHole, 1.2, 24.0, 2},
        {"square 2 inside a frame +1", frameRoundSquareApart(2.0), 1.0, 24.0, 1},
        {"square 2.003 inside a frame +1", frameRoundSquareApart(2.003), 1.0, 24.0, 0},
        {"square 1.997 inside a frame +1", frameRoundSquareApart(1.997), 1.0, 24.0, 1},
        {"arc band 1 inside a round ring 1 wide +0.5", roundRing + "M2 8a6 6 0 0 1 12 0h-1a5 5 0 0 0 -10 0z", 0.5, 16.0,
         0},
        {"letters 1.2 apart +0.6", "M4 4H8V20H4zM9.2 4H13.2V20H9.2zM14.4 4H18.4V20H14.4z", 0.6, 24.0, 1},
        {"bars 1.2 apart +0.6", "M2 2.3H22V6.3H2zM2 7.5H22V11.5H2zM2 12.7H22V16.7H2z", 0.6, 24.0, 1},
        {"disc 2 inside a round ring +1",
         "M2 12a10 10 0 1 0 20 0a10 10 0 1 0 -20 0zM6 12a6 6 0 1 1 12 0a6 6 0 1 1 -12 0zM12 8a4 4 0 1 0 0 8a4 4 0 1 "
         "0 0 -8z",
         1.0, 24.0, 1},
    };
    std::vector<Row> rows;
    for (const auto& c : cases)
        for (const std::string fillRule : {"", "evenodd"}) {
            const std::string name = c.name + std::string(fillRule.empty() ? " nonzero" : " evenodd");
            SCOPED_TRACE(name);
            const std::string made = offsetOf(c.d, c.distance, fillRule, c.side);
            EXPECT_NE(made, "refused");
            if (made == "refused")
                continue;
            EXPECT_EQ(partOfNoWidth(made, c.side), "") << made;
            if (c.subpaths > 0) {
                EXPECT_EQ(ringsOf(made).size(), c.subpaths) << made;
            }
            const Measured m = measure(c.d, fillRule, c.distance, made, c.side);
            rows.push_back({name, m.distance, m.apart, kLimitShare * c.side});
            expectWithin(rows.back());
            if (c.distance < 0.0)
                expectNoShrinkFaults(name, shrinkFaults(c.d, fillRule, made, c.side), kLimitShare * c.side);
        }
    printTable("parts and gaps twice the distance wide", rows, 40);
}
// Curves that curl tighter than the distance on their inner side, alone or cut by other
// sub-paths, shrunk in a 24-unit icon: each is offset from the points of its flattening, and
// the area it sweeps is bounded by those same points, so no wedge or strip of it stays behind.
TEST(OffsetFidelity, CurvesThatFoldShrinkWithoutWedges)
{
    const std::string cutFold =
        "M17.220 13.508 C17.306 15.085 16.603 16.008 14.838 15.984 C14.224 15.093 13.789 13.397 "
        "14.110 12.822 C14.092 11.677 15.478 11.566 16.006 11.546 C17.183 11.521 18.675 12.581 "
        "17.220 13.508 Z M14.105 17.539 C13.485 18.565 12.177 18.602 11.315 17.601 C10.262 16.975 "
        "11.352 15.546 11.912 14.630 C14.534 14.486 15.263 15.221 14.105 17.539 Z";
    const std::string curl = "M19.451 16.581 C19.166 14.142 18.337 12.952 20.988 15.718 C16.299 16.807 18.292 13.646 "
                             "19.451 16.581 Z";
    const std::string loopsBesideAPolygon =
        "M7.670 6.202 C5.381 6.659 6.972 9.943 10.798 4.357 C8.960 12.415 7.137 10.145 "
        "6.618 7.408 C5.814 7.058 7.203 9.604 7.670 6.202 Z M9.302 14.878 L6.158 15.360 "
        "L3.900 14.808 L4.760 11.308 L6.146 10.639 L8.284 11.938 Z";
    expectExactShrinks("curves that fold",
                       {{"folding curve cut by another sub-path -0.5", cutFold, "", -0.5},
                        {"curl -0.5", curl, "", -0.5},
                        {"curl -1", curl, "", -1.0},
                        {"self-crossing loops beside a polygon -0.5", loopsBesideAPolygon, "evenodd", -0.5}},
                       24.0);
}

// Loops far smaller than the distance, whose crossings turn the outline at clear angles, grown:
// the mitres at the crossings reach out many times the loops' size and swing with the curves'
// directions there. And a sliver whose sides leave its tip almost head-on, bevelled there, one of
// them curling far more tightly than the distance into the tip: past the bevel no normal of the
// curl reaches, and the grow holds no wedge there. Read pointwise, as the sources cross
// themselves (the sliver's sides 0.0024 short of its tip). Where the sides cross a few
// thousandths short of the tip, the loop past the crossing is filled too, and inside it the
// sides have swapped: the grow's edge by the tip follows the other side's normals, and no made
// outline keeps a part of no width there.
TEST(OffsetFidelity, SmallLoopsGrownFarKeepTheirMitresAtTheCrossings)
{
    struct Case {
        std::string name, d;
        double distance;
    };
    const std::vector<Case> cases{
        {"a squiggle of four loops",
         "M7.988281 6.984375 s0 .003906-.007812 .003906 c-.015625 .007813-.003907-.007812"
         "-.003907 .011719 c-.011718 .007812-.019531 .015625-.027343 .023438 c.011719 0 .023437"
         "-.011719 .035156-.011719 c.015625 0 .003906 .007812 .007813-.007813 c.007812-.015625"
         " .011718 0 0-.011718 c-.007813-.007813-.003907-.007813-.003907-.007813z",
         0.6},
        {"a curl closed by a line", "M7.980469 6.988281 C7.964844 6.996094 7.976562 6.980469 7.976562 7Z", 0.5},
        {"a sliver curling into its tip",
         "M8.792969 8.757812c-.253907.113282-.507813.242188-.792969.242188v.113281l.664062-.234375"
         "c.058594-.019531.074219-.097656.128907-.121094z",
         0.6},
        {"a sliver whose sides cross 0.005 short of its tip",
         "M8.792969 8.757812c-.253907.113282-.507813.242188-.792969.242188v.113281l.664062-.234375"
         "c.058594-.019531.074219-.09875.128907-.121094z",
         0.6},
        {"a sliver whose sides cross 0.0077 short of its tip",
         "M8.792969 8.757812c-.253907.113282-.507813.242188-.792969.242188v.113281l.664062-.234375"
         "c.058594-.019531.074219-.099961.128907-.121094z",
         0.6},
    };
    const double side = 16.0, limit = kLimitShare * side;
    std::vector<Row> rows;
    for (const Case& c : cases) {
        const std::string made = offsetOf(c.d, c.distance, "", side);
        ASSERT_NE(made, "refused") << c.name;
        EXPECT_EQ(partOfNoWidth(made, side), "") << c.name << ": " << made;
        rows.push_back({c.name, measurePointwise(c.d, "", c.distance, made, side).distance, 0.0, limit});
        expectWithin(rows.back());
    }
    printTable("small loops grown far, read pointwise", rows, 12);
}

// A curve that runs right back along the one before it from a cusp, the two a hair apart out
// from it, grown and shrunk in a 16-unit icon: the area is the one the curves bound, not one that
// the chords of a coarse flattening cut where they cross each other, and each offset keeps the
// exact offset of that area drawn as simple rings within 0.1 % of the side.
TEST(OffsetFidelity, ACurveRunningRightBackFromACuspKeepsTheExactOffset)
{
    const double side = 16.0, limit = kLimitShare * side;
    const BMulti area = filledArea(ringsOf(kLoopIntoACuspDrawnSimply), false);
    std::vector<Row> rows;
    for (double d : {-0.15, -0.5, -1.0, 0.6}) {
        std::ostringstream name;
        name << "loop into a cusp " << std::showpos << d;
        SCOPED_TRACE(name.str());
        const std::string made = offsetOf(kLoopIntoACusp, d, "", side);
        ASSERT_NE(made, "refused");
        const Measured m = compare(exactOffset(area, d), filledArea(ringsOf(made), false), side);
        rows.push_back({name.str(), m.distance, m.apart, limit});
        expectWithin(rows.back());
    }
    printTable("a curve running right back from a cusp", rows, rows.size());
}

// A glyph's straight edge that turns right back into a tiny knob filling the inner corner of a
// bar and its stem: the knob curls far tighter than the distance, and its normals fan out across
// the corner, so the exact shrink's edge there is an arc about the knob, whole. Sampled as coarsely
// as elsewhere, the knob's chords would sweep a comb of strips with wedges between them, each
// as wide as the distance times the turn along a chord.
TEST(OffsetFidelity, AKnobInAnInnerCornerShrinksToTheArcItsNormalsSweep)
{
    const double side = 16.0, limit = kLimitShare * side;
    const std::string knob = "M7 3.011719v2h1.917969c-.054688 0 .085937.160156.085937.082031V8H11V3.011719z";
    std::vector<Row> rows;
    for (double d : {-0.5, -1.0}) {
        const std::string name = "knob in an inner corner " + std::to_string(d);
        SCOPED_TRACE(name);
        const std::string made = offsetOf(knob, d, "", side);
        ASSERT_NE(made, "refused");
        const Measured m = measure(knob, "", d, made, side, 96, exactShrink);
        rows.push_back({name, m.distance, m.apart, limit});
        expectWithin(rows.back());
        expectNoShrinkFaults(name, shrinkFaults(knob, "", made, side), limit);
    }
    printTable("a knob in an inner corner", rows, rows.size());
}

namespace {

// Path data with each '#' of `pattern` replaced by the next of `numbers`.
std::string pathData(const std::string& pattern, std::initializer_list<double> numbers)
{
    std::ostringstream d;
    d << std::setprecision(10);
    auto number = numbers.begin();
    for (char c : pattern)
        if (c == '#' && number != numbers.end())
            d << *number++;
        else
            d << c;
    return d.str();
}

}  // namespace

// A segment shorter than this share of the icon's side (0.0036 units in a 36-unit icon, a tenth
// of a pixel at a thousand pixels) makes no corner a user sees, and Offset may join its sides as
// one corner, or round or bevel it: the sweep's grid swings so short a segment by degrees, and a
// handle that short is read as none. From this length up, a segment's corners are corners.
constexpr double kVisibleSegmentShare = 1e-4;

// Corners made by short segments, in a 36-unit icon, each as long as the shortest a user sees
// and longer: a square corner cut or rounded by one, turned by two or by five, a short curve at a
// sharp corner, a hook, a curve running into one, a spike blunted by one and a notch cut by one.
// Grown and shrunk, each offset keeps the exact offset's mitres at those corners within 0.1 %
// of the side: the mitre there reaches up to 2 units beyond a bevel.
TEST(OffsetFidelity, CornersMadeByShortSegmentsKeepTheirMitres)
{
    const double side = 36.0, limit = kLimitShare * side;
    std::vector<Row> rows;
    for (double length : {kVisibleSegmentShare * side, 0.01, 0.1}) {
        const double l = length, a = l / std::sqrt(2.0);
        std::string traced = "M10 10H20";
        for (int k = 0; k < 5; ++k) {
            const double turn = M_PI / 2 * (k + 0.5) / 5;
            traced += pathData("l# #", {l * std::cos(turn), l * std::sin(turn)});
        }
        const std::pair<std::string, std::string> shapes[] = {
            {"cut corner", pathData("M10 10H#L20 #V20H10z", {20 - a, 10 + a})},
            {"rounded corner", pathData("M10 10H#C# 10 20 # 20 #V20H10z", {20 - l, 20 - l / 2, 10 + l / 2, 10 + l})},
            {"corner of two", pathData("M10 10H20l# #l# #V20H10z", {l, 0.3 * l, 0.3 * l, l})},
            {"corner of five", traced + "V20H10z"},
            {"short side then a sharp turn", pathData("M10 10L26 14l# #L10 16z", {0.97 * l, 0.24 * l})},
            {"short curve at a sharp corner",
             pathData("M10 10L28 16c# 0 # # # #L10 20z", {l / 2, l, 0.3 * l, 0.2 * l, l})},
            {"hook", pathData("M10 10H20c# # # # 0 #V20H10z", {l, -l, l, 2 * l, l})},
            {"curve into a short side", pathData("M10 20C12 12 18 9 26 10l# #L10 20z", {0.6 * l, 0.8 * l})},
            {"curve curling into a short side",
             pathData("M10 20C10 14 14 10 20 10l# #C26 14 26 20 20 26z", {l, 0.2 * l})},
            {"blunted spike", pathData("M6 17C14 16 22 17 30 #v#C22 19 14 20 6 19z", {18 - l / 2, l})},
            {"cut notch", pathData("M10 10H30V20H#L20 #V30H10z", {20 + a, 20 + a})},
        };
        for (const auto& [shape, d] : shapes)
            for (double distance : {1.5, 0.6, -1.5}) {
                std::ostringstream name;
                name << shape << ", " << length << " long, " << std::showpos << distance;
                SCOPED_TRACE(name.str() + ": " + d);
                const std::string made = offsetOf(d, distance, "", side);
                ASSERT_NE(made, "refused");
                const Measured m = measure(d, "", distance, made, side);
                ASSERT_TRUE(m.measured);
                rows.push_back({name.str(), m.distance, m.apart, limit});
                expectWithin(rows.back());
            }
    }
    printTable("corners made by short segments in a 36-unit icon", rows, 12);
}

// A circle drawn as a polygon of thousands of vertices, as traced icons are made, shrinks into
// one polygon whose every point lies the distance inside the circle (the polygon's sides lie
// within 0.0001 of it), with the area of that smaller circle. A tracer writes its points with 3
// decimals: rounded so, the polygon's tiny sides zigzag about the circle, turning either way at
// each vertex, and the shrink is measured against the exact shrink of that polygon too. Each
// polygon is its own entry, so that the large ones run side by side.
struct DenseCircle {
    int vertices, decimals;  // decimals < 0: 10 significant digits
    double radius, centre, side;
    std::vector<double> distances;
};

void PrintTo(const DenseCircle& c, std::ostream* out)
{
    *out << c.vertices << " vertices";
    if (c.decimals >= 0)
        *out << " at " << c.decimals << " decimals";
}

class DensePolygons : public ::testing::TestWithParam<DenseCircle> {};

TEST_P(DensePolygons, ShrinkAsTheirCircle)
{
    const DenseCircle& c = GetParam();
    const double limit = kLimitShare * c.side;
    const std::string circle = polygonCircle(c.vertices, c.centre, c.centre, c.radius, c.decimals);
    std::vector<Row> rows;
    for (double d : c.distances) {
        const std::string name = std::to_string(c.vertices) + " vertices " + std::to_string(d);
        SCOPED_TRACE(name);
        const std::string made = offsetOf(circle, d, "", c.side);
        const std::vector<Ring> rings = ringsOf(made);
        EXPECT_EQ(rings.size(), 1u);
        const BMulti result = filledArea(rings, false);
        BMulti dense;
        bg::densify(result, dense, c.side * 0.0005);
        double apart = 0.0;
        bg::for_each_point(dense, [&](const BPoint& p) {
            apart = std::max(apart, std::fabs(std::hypot(p.x() - c.centre, p.y() - c.centre) - (c.radius + d)));
        });
        const double shrunk = c.radius + d;
        EXPECT_NEAR(bg::area(result), M_PI * shrunk * shrunk, 2 * M_PI * shrunk * limit);
        rows.push_back({name, apart, apart, limit});
        expectWithin(rows.back());
        if (c.decimals >= 0) {
            const Measured m = measure(circle, "", d, made, c.side);
            rows.push_back({name + " against its polygon", m.distance, m.apart, limit});
            expectWithin(rows.back());
        }
    }
    printTable("dense circle polygons", rows, rows.size());
}

INSTANTIATE_TEST_SUITE_P(OffsetFidelity, DensePolygons,
                         ::testing::Values(DenseCircle{5000, -1, 10, 12, 24, {-0.75, -1.0, -1.25, -3.0}},
                                           DenseCircle{8000, -1, 10, 12, 24, {-0.75, -1.0, -1.25, -3.0}},
                                           DenseCircle{10000, -1, 10, 12, 24, {-0.75, -1.0, -1.25, -3.0}},
                                           DenseCircle{20000, -1, 10, 12, 24, {-0.75, -1.25}},
                                           DenseCircle{15000, 3, 14, 16, 32, {-2.0}}));

// Every filled path of every filled Adwaita icon grown by 0.6 and shrunk by 0.15, 0.5 and 1 of 16
// units, and grown by 0.5 and 1 units, half the common stroke widths, which close the icons' gaps
// of those widths exactly: the worst distance from the exact offset, each within 0.1 % of the
// side. Shrunk by 0.5 and 1, where the thin parts of the icons collapse, the exact shrink is the
// swept one (the outside library's buffer runs for minutes there and leaves pieces lying on the
// outline), and no path reaches outside itself or leaves a part thinner than the limit. No made
// outline keeps a part of no width. An offset is read pointwise where Boost cannot fill the
// source or the made outline, a sub-path crossing itself, or where the union of the sweeps
// fails. The icons are dealt out to entries that run side by side.
constexpr int kIconShards = 16;

// Shrinks measured against the swept shrink read pointwise, for which the union of the sweeps
// loses pieces however often it is repaired (the two muted speakers, the shared screen, the
// shield, the question mark). A source or a made outline with a sub-path that crosses itself,
// which Boost cannot fill, is read pointwise in every offset.
const std::vector<std::string> kMeasuredPointwise{
    "audio-volume-muted-rtl-symbolic.svg shrunk by 0.5/16",
    "audio-volume-muted-symbolic-rtl.svg shrunk by 0.5/16",
    "screen-shared-symbolic.svg shrunk by 1/16",
    "security-medium-rtl-symbolic.svg shrunk by 0.5/16",
    "security-medium-symbolic-rtl.svg shrunk by 0.5/16",
    "system-help-symbolic.svg shrunk by 0.5/16",
};

bool listed(const std::vector<std::string>& list, const std::string& name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

const std::vector<std::pair<std::string, filled_icons::Icon>>& filledIcons()
{
    static const auto icons = filled_icons::filledAdwaitaIcons(1);
    return icons;
}

class EveryFilledAdwaitaIcon : public ::testing::TestWithParam<int> {};

TEST_P(EveryFilledAdwaitaIcon, KeepsTheExactOffset)
{
    const auto& icons = filledIcons();
    if (icons.empty())
        GTEST_SKIP() << "Adwaita icon theme not installed";
    std::vector<Row> rows, collapsing, pointwise;
    // An offset read pointwise, its worst distance kept in `row`.
    auto measurePointwiseInto = [&](const filled_icons::Operand& operand, double distance, const std::string& made,
                                    double side, Row& row) {
        const Measured m = measurePointwise(operand.d, operand.fillRule, distance, made, side);
        row.distance = std::max(row.distance, m.distance);
        row.apart = m.apart;
    };
    auto expectSomeWidthEverywhere = [&](const std::string& name, const std::string& made, double side) {
        EXPECT_EQ(partOfNoWidth(made, side), "") << name << ": a part of the outline has no width";
    };
    auto pushWithin = [&](std::vector<Row>& to, const Row& row) {
        to.push_back(row);
        expectWithin(row);
    };
    for (std::size_t index = GetParam(); index < icons.size(); index += kIconShards) {
        const auto& [file, icon] = icons[index];
        double x = 0, y = 0, width = 0, height = 0;
        std::istringstream(std::regex_replace(icon.viewBox, std::regex(","), " ")) >> x >> y >> width >> height;
        const double side = std::max(width, height);
        if (!(side > 0.0))
            continue;
        const double limit = kLimitShare * side;
        // Besides the shares of the side, grows by half the common stroke widths, 1 and 2 units,
        // which close the icons' own gaps of those widths exactly. Those are read pointwise:
        // where two grown outlines touch exactly, as a clock's hand and its ring do, Boost's
        // union of the buffers goes astray by the width of a hand.
        const struct {
            double distance;
            const char* how;
            bool pointwise;
        } grownOrShrunk[] = {{0.6 / 16.0 * side, " grown", false},
                             {-0.15 / 16.0 * side, " shrunk", false},
                             {0.5, " grown by 0.5", true},
                             {1.0, " grown by 1", true}};
        for (const auto& [distance, how, byPoints] : grownOrShrunk) {
            const std::string name = file + how;
            Row worst{name, 0.0, 0.0, limit}, readPointwise{name, 0.0, 0.0, limit};
            bool anyPointwise = false;
            for (const filled_icons::Operand& operand : icon.operands) {
                const std::string made = offsetOf(operand.d, distance, operand.fillRule, side);
                if (made == "refused")
                    continue;  // a path without area
                expectSomeWidthEverywhere(name, made, side);
                // Boost fills neither a source nor a made outline with a sub-path crossing itself.
                if (byPoints || !simple(ringsOf(operand.d)) || !simple(ringsOf(made))) {
                    measurePointwiseInto(operand, distance, made, side, readPointwise);
                    anyPointwise = true;
                    continue;
                }
                const Measured m = measure(operand.d, operand.fillRule, distance, made, side);
                worst.distance = std::max(worst.distance, m.distance);
                worst.apart = std::max(worst.apart, m.apart);
            }
            if (!byPoints)
                pushWithin(rows, worst);
            if (anyPointwise)
                pushWithin(pointwise, readPointwise);
        }
        // At 16 units the shares are the halves of strokes 1 and 2 wide, which collapse exactly;
        // an icon of another side is shrunk by those halves too.
        std::vector<std::pair<double, std::string>> collapsingShrinks{{-0.5 / 16.0 * side, " shrunk by 0.5/16"},
                                                                      {-1.0 / 16.0 * side, " shrunk by 1/16"}};
        if (side != 16.0)
            collapsingShrinks.insert(collapsingShrinks.end(), {{-0.5, " shrunk by 0.5"}, {-1.0, " shrunk by 1"}});
        for (const auto& [distance, how] : collapsingShrinks) {
            std::ostringstream name;
            name << file << how;
            Row worst{name.str(), 0.0, HUGE_VAL, limit}, measured{name.str(), 0.0, 0.0, limit},
                readPointwise{name.str(), 0.0, 0.0, limit};
            const bool allPointwise = listed(kMeasuredPointwise, name.str());
            bool anySwept = false, anyPointwise = false;
            for (std::size_t k = 0; k < icon.operands.size(); ++k) {
                const filled_icons::Operand& operand = icon.operands[k];
                const std::string made = offsetOf(operand.d, distance, operand.fillRule, side);
                if (made == "refused")
                    continue;
                expectSomeWidthEverywhere(name.str(), made, side);
                if (allPointwise || !simple(ringsOf(operand.d)) || !simple(ringsOf(made))) {
                    measurePointwiseInto(operand, distance, made, side, readPointwise);
                    anyPointwise = true;
                } else {
                    const Measured m = measure(operand.d, operand.fillRule, distance, made, side, 96, exactShrink);
                    measured.distance = std::max(measured.distance, m.distance);
                    measured.apart = std::max(measured.apart, m.apart);
                    anySwept = true;
                }
                const ShrinkFaults faults = shrinkFaults(operand.d, operand.fillRule, made, side);
                worst.distance = std::max(worst.distance, faults.outside);
                worst.apart = std::min(worst.apart, faults.thinnest);
                expectNoShrinkFaults(name.str() + ", path " + std::to_string(k + 1), faults, limit);
            }
            if (anySwept)
                pushWithin(rows, measured);
            if (anyPointwise)
                pushWithin(pointwise, readPointwise);
            collapsing.push_back(worst);
        }
    }
    printTable("offset of the filled Adwaita icons of this entry", rows, 12);
    printTable("the same icons offset, read pointwise", pointwise, 12,
               "how far the outlines part, spacing of the rows read, limit");
    printTable("the same icons shrunk where thin parts collapse", collapsing, 12,
               "how far outside the path, width of the thinnest part up to twice the limit, limit");
}

INSTANTIATE_TEST_SUITE_P(OffsetFidelity, EveryFilledAdwaitaIcon, ::testing::Range(0, kIconShards));

// The swept shrink read pointwise agrees, within two rows of the reading, with the union of the
// sweeps where that union holds: on theme icons whose thin parts collapse, the gears with many
// teeth, and the glyph whose knob in an inner corner both sample alike.
TEST(OffsetFidelity, TheSweptShrinkReadPointwiseAgreesWithTheUnionOfTheSweeps)
{
    const auto& icons = filledIcons();
    if (icons.empty())
        GTEST_SKIP() << "Adwaita icon theme not installed";
    const double side = 16.0, limit = kLimitShare * side;
    const std::pair<std::string, double> cases[] = {{"go-top-symbolic.svg", 1.0},
                                                    {"weather-tornado-symbolic.svg", 1.0},
                                                    {"emblem-system-symbolic.svg", 1.0},
                                                    {"font-select-symbolic.svg", 0.5}};
    std::vector<Row> rows;
    for (const auto& [file, shrink] : cases) {
        const auto icon = std::find_if(icons.begin(), icons.end(), [&](const auto& i) { return i.first == file; });
        ASSERT_NE(icon, icons.end()) << file;
        for (std::size_t k = 0; k < icon->second.operands.size(); ++k) {
            const filled_icons::Operand& operand = icon->second.operands[k];
            const bool evenOdd = operand.fillRule == "evenodd";
            const std::vector<Ring> rings = ringsOf(operand.d);
            ASSERT_TRUE(simple(rings)) << file;
            const BMulti area = filledArea(rings, evenOdd);
            const double distance = -shrink * side / 16;
            const double apart = pointwiseApart(fillingOf(rings, evenOdd), outlineOf(area), distance,
                                                fillingOf({exactShrink(area, distance)}), side);
            std::ostringstream name;
            name << file << ", path " << k + 1 << " shrunk by " << shrink << "/16";
            rows.push_back({name.str(), apart, limit / kRowsPerLimit, limit / 8});
            expectWithin(rows.back());
        }
    }
    printTable("the swept shrink read pointwise against the union of the sweeps", rows, rows.size(),
               "how far the two part, spacing of the rows read, limit");
}

namespace {

// A random shape in a 24-unit icon: up to eight sub-paths of polygons and closed cubic curves,
// placed anywhere so some overlap, their points taken in any order so some cross themselves.
std::string randomShape(std::mt19937& random)
{
    std::uniform_real_distribution<double> centre(5.0, 19.0), radius(1.5, 6.0), unit(0.0, 1.0);
    std::uniform_int_distribution<int> subPaths(1, 8), corners(3, 7), curves(2, 4);
    std::ostringstream d;
    d << std::fixed << std::setprecision(3);
    const int count = subPaths(random);
    for (int s = 0; s < count; ++s) {
        const double cx = centre(random), cy = centre(random), r = radius(random);
        const bool crossing = unit(random) < 0.4;
        auto point = [&](int k, int of) {
            const double turn = crossing ? unit(random) : (k + 0.2 + 0.6 * unit(random)) / of;
            const double reach = r * (0.4 + 0.6 * unit(random));
            const double a = 2 * M_PI * turn;
            return std::pair<double, double>(std::clamp(cx + reach * std::cos(a), 0.0, 24.0),
                                             std::clamp(cy + reach * std::sin(a), 0.0, 24.0));
        };
        if (unit(random) < 0.5) {
            const int n = corners(random);
            for (int k = 0; k < n; ++k) {
                const auto [x, y] = point(k, n);
                d << (k == 0 ? "M" : "L") << x << " " << y << " ";
            }
        } else {
            const int n = curves(random);
            const auto [x0, y0] = point(0, 3 * n);
            d << "M" << x0 << " " << y0 << " ";
            for (int k = 1; k <= 3 * n; ++k) {
                const auto [x, y] = k == 3 * n ? std::pair<double, double>(x0, y0) : point(k, 3 * n);
                d << (k % 3 == 1 ? "C" : "") << x << " " << y << " ";
            }
        }
        d << "Z ";
    }
    return d.str();
}

// Random shapes of many sub-paths, overlapping and crossing themselves, under both fill rules,
// shrunk and grown: each within 0.1 % of the side of the exact offset, a shrink nowhere outside
// the shape, a grow covering it, no part left thinner than the limit and no part of the outline
// without width. A failing row names its seed and shape, so it can be made again. The given
// shapes of a seed are checked (shape k is the k-th the seed draws); each list of them is an
// entry of its own, so they run side by side.
// The reference samples the shapes' curves by 96 points each, and by `grownSamples` where it grows them.
void expectExactOffsetsOfRandomShapes(unsigned seed, const std::vector<int>& shapes, int grownSamples = 96)
{
    const double side = 24.0, limit = kLimitShare * side;
    std::vector<Row> rows;
    std::mt19937 random(seed);
    const int last = shapes.empty() ? -1 : *std::max_element(shapes.begin(), shapes.end());
    for (int shape = 0; shape <= last; ++shape) {
        const std::string d = randomShape(random);
        if (std::find(shapes.begin(), shapes.end(), shape) == shapes.end())
            continue;
        const std::string fillRule = shape % 2 ? "evenodd" : "";
        const bool evenOdd = fillRule == "evenodd";
        const BMulti sourceArea = sourceAreaOf(d, fillRule, side);
        const BMulti grownArea = grownSamples == 96 ? sourceArea : sourceAreaOf(d, fillRule, side, grownSamples);
        const std::vector<Ring> sourceRings = ringsOf(d);
        for (double distance : {-1.0, -0.5, 0.5, 1.5}) {
            std::ostringstream name;
            name << "seed " << seed << " shape " << shape << " " << std::showpos << distance;
            SCOPED_TRACE(name.str() + " " + (evenOdd ? "evenodd " : "nonzero ") + d);
            const std::string made = offsetOf(d, distance, fillRule, side);
            ASSERT_NE(made, "refused");
            EXPECT_EQ(partOfNoWidth(made, side), "") << "a part of the outline has no width";
            const BMulti result = filledArea(ringsOf(made), evenOdd);
            const Measured m = compare(exactOffset(distance > 0 ? grownArea : sourceArea, distance), result, side);
            rows.push_back({name.str(), m.distance, m.apart, limit});
            expectWithin(rows.back());
            const ShrinkFaults faults = shrinkFaults(d, fillRule, made, side);
            EXPECT_GE(faults.thinnest, limit) << "a part thinner than the limit is left";
            if (distance < 0) {
                EXPECT_LE(faults.outside, limit) << "the shrink reaches outside the shape";
                continue;
            }
            // Every point the shape fills, clear of its outlines, lies inside the grown one.
            const Edges grown(result);
            double uncovered = 0.0;
            for (int i = 0; i <= 96; ++i)
                for (int j = 0; j <= 96; ++j) {
                    const BPoint p(i * side / 96, j * side / 96);
                    if (filledBy(sourceRings, evenOdd, p))
                        uncovered = std::max(uncovered, -grown.depth(p));
                }
            EXPECT_LE(uncovered, limit) << "the grow leaves part of the shape uncovered";
        }
    }
    printTable("random shapes in a 24-unit icon", rows, 12);
}

}  // namespace

TEST(OffsetFidelity, SeededRandomShapesKeepTheExactOffsetSeed37)
{
    expectExactOffsetsOfRandomShapes(37, {0, 1, 2, 3});
}

TEST(OffsetFidelity, SeededRandomShapesKeepTheExactOffsetSeed23)
{
    expectExactOffsetsOfRandomShapes(23, {3, 4, 5, 6});
}

TEST(OffsetFidelity, SeededRandomShapesKeepTheExactOffsetSeed11)
{
    expectExactOffsetsOfRandomShapes(11, {4, 5, 6, 7});
}

// Shapes whose curves fold where they shrink, some cut by other sub-paths.
TEST(OffsetFidelity, SeededRandomShapesKeepTheExactOffsetSeed37FoldingCurves)
{
    expectExactOffsetsOfRandomShapes(37, {22});
}

TEST(OffsetFidelity, SeededRandomShapesKeepTheExactOffsetSeed23FoldingCurves)
{
    expectExactOffsetsOfRandomShapes(23, {0, 2, 21});
}

TEST(OffsetFidelity, SeededRandomShapesKeepTheExactOffsetSeed11FoldingCurves)
{
    expectExactOffsetsOfRandomShapes(11, {1, 3});
}

// Polygons that overlap, one's sides crossing another's edge: their union once kept a dangle
// along that edge.
TEST(OffsetFidelity, SeededRandomShapesKeepTheExactOffsetSeed37OverlappingPolygons)
{
    expectExactOffsetsOfRandomShapes(37, {26});
}

// A blob of three curves shrunk by 1 to a part a little wider than the thinnest a shrink keeps.
TEST(OffsetFidelity, SeededRandomShapesKeepTheExactOffsetSeed23PartsAtTheLimit)
{
    expectExactOffsetsOfRandomShapes(23, {25});
}

// Shapes whose curves curl more tightly than the distance where they run into a sharp corner,
// grown. Beyond such a curve lies the area its converging normals sweep once they have crossed,
// bounded by the curve's evolute. The reference's chords sweep rectangles as wide out there as
// at the curve, which spill past the evolute by up to half a chord: where it grows them, their
// curves are sampled by 200 points each, for chords short enough to keep that within the limit.
TEST(OffsetFidelity, SeededRandomShapesKeepTheExactOffsetSeed23Grows)
{
    expectExactOffsetsOfRandomShapes(23, {20}, 200);
}

TEST(OffsetFidelity, SeededRandomShapesKeepTheExactOffsetSeed37Grows)
{
    expectExactOffsetsOfRandomShapes(37, {8}, 200);
}

TEST(OffsetFidelity, SeededRandomShapesKeepTheExactOffsetSeed11Grows)
{
    expectExactOffsetsOfRandomShapes(11, {14, 19, 20}, 200);
}
