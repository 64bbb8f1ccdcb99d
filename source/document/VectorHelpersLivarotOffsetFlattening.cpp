// How Offset flattens a path before offsetting it (VectorHelpersLivarotOffsetFlattening.h).

#include "VectorHelpersLivarotOffsetFlattening.h"

#include "OffsetTolerances.h"
#include "Path.h"

#include <2geom/bezier-curve.h>
#include <2geom/convex-hull.h>
#include <2geom/rect.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace offset_tolerances;

// Sub-paths drawn to touch one another (a rounded tip laid on a bar) may overlap by less than
// the flattening's sag, and chords cut short of the curve would part them, or their crossing
// would move along the near-level curve by far more than the sag. So may two pieces of one
// sub-path that pass each other without touching (a short arc turning back under the curve it
// leaves): their chords would cross where the curves do not, and the fill would cut the outline
// there into a sliver and pieces joined at corners that are not drawn. A cubic whose control
// points come within `near` of another piece that it does not end on is flattened in even steps
// no longer than `near` (at most kMostTouchingSteps) before the usual tolerance applies within
// each: its crossings then fall where the curve's do. Steps much shorter would fall below the
// sweep's grid.

// Whether two pieces' control points lie within `near` of each other: the convex hulls that
// hold the curves overlap, or an edge of one passes that close to a corner of the other.
bool hullsWithin(const std::vector<Geom::Point>& a, const std::vector<Geom::Point>& b, double near)
{
    auto edges = [](const std::vector<Geom::Point>& points) {
        std::vector<std::pair<Geom::Point, Geom::Point>> all;
        for (std::size_t i = 0; i < points.size(); ++i)
            for (std::size_t j = i + 1; j < points.size(); ++j)
                all.emplace_back(points[i], points[j]);
        return all;
    };
    auto apart = [](const Geom::Point& p, const std::pair<Geom::Point, Geom::Point>& edge) {
        const Geom::Point along = edge.second - edge.first;
        const double squared = Geom::dot(along, along);
        const double t = squared > 0.0 ? std::clamp(Geom::dot(p - edge.first, along) / squared, 0.0, 1.0) : 0.0;
        return Geom::L2(p - (edge.first + t * along));
    };
    auto crossing = [](const std::pair<Geom::Point, Geom::Point>& e, const std::pair<Geom::Point, Geom::Point>& f) {
        auto side = [](const Geom::Point& from, const Geom::Point& to, const Geom::Point& p) {
            return Geom::cross(to - from, p - from);
        };
        return side(e.first, e.second, f.first) * side(e.first, e.second, f.second) < 0.0 &&
               side(f.first, f.second, e.first) * side(f.first, f.second, e.second) < 0.0;
    };
    const Geom::ConvexHull hullOfA(a), hullOfB(b);
    if (std::any_of(a.begin(), a.end(), [&](const Geom::Point& p) { return hullOfB.contains(p); }) ||
        std::any_of(b.begin(), b.end(), [&](const Geom::Point& p) { return hullOfA.contains(p); }))
        return true;
    // Every pair of control points is an edge, the hulls' own edges among them.
    const auto edgesOfA = edges(a), edgesOfB = edges(b);
    for (const auto& e : edgesOfA)
        for (const auto& f : edgesOfB)
            if (crossing(e, f) || apart(e.first, f) <= near || apart(e.second, f) <= near ||
                apart(f.first, e) <= near || apart(f.second, e) <= near)
                return true;
    return false;
}

// A drawing command with its control points, from the point it starts at to the one it ends at
// (a close's line back to its sub-path's start among them).
struct Piece {
    int command, subpath;
    bool cubic;
    std::vector<Geom::Point> points;
};

// The piece's line or cubic.
std::unique_ptr<Geom::Curve> curveOf(const Piece& piece)
{
    if (piece.cubic)
        return std::make_unique<Geom::CubicBezier>(piece.points[0], piece.points[1], piece.points[2], piece.points[3]);
    return std::make_unique<Geom::LineSegment>(piece.points.front(), piece.points.back());
}

// The pieces of the path in order; moves are none.
std::vector<Piece> piecesOf(const Path& path)
{
    std::vector<Piece> pieces;
    Geom::Point current(0, 0), start(0, 0);
    int subpath = -1;
    for (std::size_t i = 0; i < path.commands.size(); ++i) {
        const PathDescr* command = path.commands[i].get();
        Geom::Point to = current;
        std::vector<Geom::Point> points{current};
        switch (command->type) {
        case descr_moveto:
            current = start = static_cast<const PathDescrMoveTo*>(command)->position;
            ++subpath;
            continue;
        case descr_close: to = start; break;
        case descr_lineto: to = static_cast<const PathDescrLineTo*>(command)->position; break;
        case descr_cubicto: {
            const auto* cubic = static_cast<const PathDescrCubicTo*>(command);
            to = cubic->position;
            points.push_back(current + cubic->startTangent / 3.0);
            points.push_back(to - cubic->endTangent / 3.0);
            break;
        }
        default: continue;
        }
        points.push_back(to);
        pieces.push_back({int(i), subpath, command->type == descr_cubicto, std::move(points)});
        current = to;
    }
    return pieces;
}

// Every cubic marked `fine` flattened in even steps no longer than `near` along its control
// polygon (at most kMostTouchingSteps), before the usual tolerance applies within each.
void flattenEvenly(Path& path, const std::vector<Piece>& pieces, const std::vector<bool>& fine, double near)
{
    std::vector<Path::ForcedSubdivision> forced;
    for (const auto& existing : path.forcedSubdivisions)
        if (!fine[std::size_t(existing.commandIndex)])
            forced.push_back(existing);
    for (const Piece& piece : pieces) {
        if (!fine[std::size_t(piece.command)])
            continue;
        double reach = 0.0;
        for (std::size_t k = 1; k < piece.points.size(); ++k)
            reach += Geom::L2(piece.points[k] - piece.points[k - 1]);
        const int steps = std::clamp(int(std::ceil(reach / near)), 1, kMostTouchingSteps);
        for (int k = 1; k < steps; ++k)
            forced.push_back({piece.command, double(k) / steps});
    }
    std::stable_sort(forced.begin(), forced.end(),
                     [](const auto& x, const auto& y) { return x.commandIndex < y.commandIndex; });
    path.forcedSubdivisions = std::move(forced);
}

}  // namespace

void flattenFinelyWhereSubpathsMeet(Path& path, double near)
{
    struct Box {
        Geom::Rect hull;  // of the piece's control points
        const Piece* piece;
    };
    const std::vector<Piece> pieces = piecesOf(path);
    std::vector<Box> boxes;
    for (const Piece& piece : pieces) {
        Box box{Geom::Rect(piece.points.front(), piece.points.front()), &piece};
        for (const Geom::Point& p : piece.points)
            box.hull.expandTo(p);
        boxes.push_back(box);
    }
    std::sort(boxes.begin(), boxes.end(), [](const Box& x, const Box& y) { return x.hull.left() < y.hull.left(); });
    std::vector<bool> fine(path.commands.size(), false);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size() && boxes[j].hull.left() <= boxes[i].hull.right() + near; ++j) {
            const Piece &x = *boxes[i].piece, &y = *boxes[j].piece;
            if (!(x.cubic || y.cubic))
                continue;
            // Pieces that follow each other meet at their common end, which tells nothing.
            if (x.subpath == y.subpath && (x.points.back() == y.points.front() || y.points.back() == x.points.front()))
                continue;
            Geom::Rect within = boxes[i].hull;
            within.expandBy(near);
            if (!within.intersects(boxes[j].hull) || (x.subpath == y.subpath && !hullsWithin(x.points, y.points, near)))
                continue;
            fine[std::size_t(x.command)] = fine[std::size_t(x.command)] || x.cubic;
            fine[std::size_t(y.command)] = fine[std::size_t(y.command)] || y.cubic;
        }
    if (std::any_of(fine.begin(), fine.end(), [](bool f) { return f; }))
        flattenEvenly(path, pieces, fine, near);
}

namespace {

// The direction a piece leaves its start or reaches its end along its control points; none for a
// piece of no length.
Geom::Point directionOf(const std::vector<Geom::Point>& points, bool atEnd)
{
    const Geom::Point& end = atEnd ? points.back() : points.front();
    for (std::size_t k = 1; k < points.size(); ++k) {
        const Geom::Point along = atEnd ? end - points[points.size() - 1 - k] : points[k] - end;
        if (Geom::L2(along) > 0.0)
            return Geom::unit_vector(along);
    }
    return Geom::Point(0, 0);
}

// Each pair of drawn pieces of a sub-path of which the second starts where the first ends, at
// least one of them a cubic, handed to `visit` (the first, the second).
template <typename Visit>
void forEachJoinOfACubic(const std::vector<Piece>& pieces, Visit visit)
{
    for (std::size_t first = 0; first < pieces.size();) {
        std::size_t last = first + 1;
        while (last < pieces.size() && pieces[last].subpath == pieces[first].subpath)
            ++last;
        std::vector<const Piece*> drawn;
        for (std::size_t k = first; k < last; ++k)
            if (directionOf(pieces[k].points, false) != Geom::Point(0, 0))
                drawn.push_back(&pieces[k]);
        const bool closed = !drawn.empty() && drawn.back()->points.back() == drawn.front()->points.front();
        for (std::size_t k = 0; k + (closed ? 0 : 1) < drawn.size(); ++k) {
            const Piece &x = *drawn[k], &y = *drawn[(k + 1) % drawn.size()];
            if (x.cubic || y.cubic)
                visit(x, y);
        }
        first = last;
    }
}

}  // namespace

// A notch whose sides meet all but head-on, turning further than a mitre of four times the
// distance reaches, is bevelled where an area shrinks: the needle the bevels leave between them
// hangs on the sides' directions at the notch, and on a curve's normals out to the needle's tip.
// A chord as long as the usual tolerance allows misses those directions by half its turn, so
// the flattened outline that a shrink is checked against has its curves there flattened as
// where sub-paths meet; the outline that is offset keeps its usual flattening, whose few pieces
// follow a cusp's turn without teeth. False when there is no such notch.
bool flattenFinelyAtHeadOnNotches(Path& path, double near)
{
    const std::vector<Piece> pieces = piecesOf(path);
    std::vector<bool> fine(path.commands.size(), false);
    bool any = false;
    forEachJoinOfACubic(pieces, [&](const Piece& x, const Piece& y) {
        if (Geom::dot(directionOf(x.points, true), directionOf(y.points, false)) < kHeadOnCosine) {
            fine[std::size_t(x.command)] = fine[std::size_t(x.command)] || x.cubic;
            fine[std::size_t(y.command)] = fine[std::size_t(y.command)] || y.cubic;
            any = true;
        }
    });
    if (any)
        flattenEvenly(path, pieces, fine, near);
    return any;
}

std::vector<Cusp> cuspsInsideTheFill(const Path& path, bool evenOdd, double tolerance)
{
    const std::vector<Piece> pieces = piecesOf(path);
    // The piece as the cubic the cusp steps read, from its end when `backwards`.
    auto cuspCurveOf = [](const Piece& piece, bool backwards) {
        CuspCurve curve;
        const Geom::Point &from = piece.points.front(), &to = piece.points.back();
        curve.p = piece.cubic ? std::array<Geom::Point, 4>{piece.points[0], piece.points[1], piece.points[2], to}
                              : std::array<Geom::Point, 4>{from, (2.0 * from + to) / 3.0, (from + 2.0 * to) / 3.0, to};
        if (backwards)
            std::reverse(curve.p.begin(), curve.p.end());
        return curve;
    };
    std::vector<Cusp> cusps;
    forEachJoinOfACubic(pieces, [&](const Piece& x, const Piece& y) {
        const Geom::Point along = directionOf(y.points, false);
        if (!(Geom::dot(directionOf(x.points, true), along) < kRightBackCosine))
            return;
        const CuspCurve in = cuspCurveOf(x, true), out = cuspCurveOf(y, false);
        const double reach = std::min(Geom::L2(in.at(0.5) - in.p[0]), Geom::L2(out.at(0.5) - out.p[0]));
        if (reach > 0.0)
            cusps.push_back({std::size_t(&x - pieces.data()), std::size_t(&y - pieces.data()), in, out, along, reach});
    });
    if (cusps.empty())
        return cusps;
    const Geom::PathVector drawn = path.MakePathVector();
    auto filled = [evenOdd](int winding) { return evenOdd ? winding % 2 != 0 : winding != 0; };
    std::vector<Cusp> inside;
    for (const Cusp& cusp : cusps) {
        // The winding beside `out` on the side away from `in`, a quarter of the reach out, read
        // along a ray straight away from `out`: one along the two would graze them.
        const double radius = cusp.reach / 4;
        const double t = cusp.in.timeAtRadius(radius), u = cusp.out.timeAtRadius(radius);
        const Geom::Point tangent = cusp.out.derivativeAt(u);
        if (!(Geom::L2(tangent) > 0.0) || !(Geom::L2(cusp.in.at(t) - cusp.out.at(u)) < tolerance / 4))
            continue;
        Geom::Point away = Geom::rot90(Geom::unit_vector(tangent));
        if (Geom::dot(away, cusp.in.at(t) - cusp.out.at(u)) > 0.0)
            away = -away;
        const Geom::Point beside = cusp.out.at(u) + away * (radius / 64);
        const int winding =
            (drawn * (Geom::Translate(-beside) * Geom::Rotate(-Geom::atan2(away)))).winding(Geom::Point(0, 0));
        if (filled(winding) && !(filled(winding + 1) && filled(winding - 1)))
            inside.push_back(cusp);
    }
    return inside;
}

std::vector<CuspSteps> stepsAlongCusps(const Path& path, const std::vector<Cusp>& cusps, double closest)
{
    std::vector<CuspSteps> steps(path.commands.size());
    if (cusps.empty())
        return steps;
    const std::vector<Piece> pieces = piecesOf(path);
    for (const Cusp& cusp : cusps) {
        const CuspCurve &in = cusp.in, &out = cusp.out;
        struct Step {
            double radius, t, u, gap;  // `gap` signed: the side of `out` that `in` lies on
        };
        auto stepAt = [&](double radius) {
            const double t = in.timeAtRadius(radius), u = out.timeAtRadius(radius);
            return Step{radius, t, u, Geom::cross(cusp.along, in.at(t) - out.at(u))};
        };
        // Where the two part by nothing between two steps on either side.
        auto crossingBetween = [&](Step outer, Step inner) {
            for (int k = 0; k < 52; ++k) {
                const Step middle = stepAt((outer.radius + inner.radius) / 2);
                ((middle.gap > 0.0) == (outer.gap > 0.0) ? outer : inner) = middle;
            }
            return stepAt((outer.radius + inner.radius) / 2);
        };
        // The steps and crossings from the outermost in, and how many of them there are out to
        // the step furthest in that parts by `closest` or more.
        std::vector<Step> all;
        std::vector<bool> crossing;
        std::size_t apart = 0;
        std::optional<Step> last;
        for (double radius = cusp.reach * (1 - kCuspStepShare); radius > cusp.reach * kInnermostCuspShare;
             radius *= 1 - kCuspStepShare) {
            const Step here = stepAt(radius);
            if (last && here.gap != 0.0 && last->gap != 0.0 && (here.gap > 0.0) != (last->gap > 0.0)) {
                all.push_back(crossingBetween(*last, here));
                crossing.push_back(true);
            }
            all.push_back(here);
            crossing.push_back(false);
            if (std::fabs(here.gap) >= closest)
                apart = all.size();
            last = here;
        }
        // Out to there, the steps that part by `closest` and the crossings; within, the crossing
        // next to it.
        std::vector<Step> kept;
        for (std::size_t k = 0; k < all.size(); ++k)
            if (k < apart ? crossing[k] || std::fabs(all[k].gap) >= closest : crossing[k]) {
                kept.push_back(all[k]);
                if (k >= apart)
                    break;
            }
        if (kept.empty())
            continue;
        CuspSteps &ofIn = steps[std::size_t(pieces[cusp.first].command)],
                  &ofOut = steps[std::size_t(pieces[cusp.second].command)];
        ofIn.toEndFrom = std::min(ofIn.toEndFrom, 1.0 - in.timeAtRadius(kept.front().radius));
        ofOut.fromStartTo = std::max(ofOut.fromStartTo, out.timeAtRadius(kept.front().radius));
        for (const Step& step : kept) {
            ofIn.at.push_back(1.0 - step.t);
            ofOut.at.push_back(step.u);
        }
    }
    return steps;
}

void flattenAlongCusps(Path& path, const std::vector<CuspSteps>& steps)
{
    if (std::all_of(steps.begin(), steps.end(), [](const CuspSteps& s) { return s.at.empty(); }))
        return;
    std::vector<Path::ForcedSubdivision> forced;
    for (const auto& existing : path.forcedSubdivisions) {
        const CuspSteps& own = steps[std::size_t(existing.commandIndex)];
        if (existing.param > own.fromStartTo && existing.param < own.toEndFrom)
            forced.push_back(existing);
    }
    for (std::size_t command = 0; command < steps.size(); ++command)
        for (double t : steps[command].at)
            if (t > 0.0 && t < 1.0)
                forced.push_back({int(command), t});
    std::stable_sort(forced.begin(), forced.end(),
                     [](const auto& x, const auto& y) { return x.commandIndex < y.commandIndex; });
    path.forcedSubdivisions = std::move(forced);
}

// Where a cubic crosses itself or another piece, the fill finds the crossing on the chords of
// the flattening, as far beside the curves as the chords sag, and the outline turns there with
// the curves' directions at the chords' parameters. Along a curve at least as long as the
// distance a mitre out from that corner swings by no more than the sag; round a curl shorter
// than the distance, and only a few chords long (kFewChords usual tolerances along its control
// points), the crossing is as far off as the curl is wide and the mitre swings far: a loop a
// hundredth of a unit wide grown by half a unit put its spike a quarter of a unit astray. Where
// such a short cubic crosses at a clear angle (kClearCrossing, the sine), the crossing is found
// on the curves themselves and the cubics through it are flattened through that very point, in
// steps that turn by less than kCrossingTurn (radians) and run no longer than the usual
// tolerance, so that their chords cross nowhere the curves do not and a small loop keeps its
// area; no step is cut shorter than kShortestCrossingStep of the tolerance, well above the
// sweep's grid. Curves that cross all but along each other are left their usual chords: finer
// ones, a few steps of the grid apart, would cross back and forth where the curves do not. The
// two pieces of a cusp inside the fill are flattened so too, whatever their length: the small
// hook ending in a fog's wave's cusp curls round a hole a few ten-thousandths wide where it
// crosses itself, which chords as long as the tolerance allows pass over. So are the two sides
// of a tip that leave it all but head-on and cross, however shallowly, a little short of it
// (within kFewChords usual tolerances): chords that both start at the tip cannot cross, so the
// loop between the crossing and the tip, which the fill keeps and inside which the sides have
// swapped, was lost, and a grow bevelled the tip with the normals of the wrong sides. Such a
// crossing is a step's end on both sides, with one more step halfway to the tip so the loop
// keeps its area; a loop no wider there than a step of the sweep's grid would be rounded away
// all the same, and the tip cut short at the crossing, so it is left as it was.
void flattenThroughCrossings(Path& path, double near, double distance, const std::vector<Cusp>& cusps)
{
    const std::vector<Piece> pieces = piecesOf(path);
    std::vector<bool> shorter(pieces.size(), false);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].cubic) {
            double reach = 0.0;
            for (std::size_t k = 1; k < pieces[i].points.size(); ++k)
                reach += Geom::distance(pieces[i].points[k - 1], pieces[i].points[k]);
            shorter[i] = reach < std::min(std::fabs(distance), kFewChords * near);
        }
    for (const Cusp& cusp : cusps) {
        shorter[cusp.first] = pieces[cusp.first].cubic;
        shorter[cusp.second] = pieces[cusp.second].cubic;
    }
    // Where two sides of a sub-path leave a tip all but head-on, the tip, by the pieces that meet
    // there; a piece shorter than the shortest step, as a close that ends a hair from its
    // sub-path's start, lies within it.
    const double shortest = kShortestCrossingStep * near;
    std::map<std::pair<std::size_t, std::size_t>, Geom::Point> tips;
    for (std::size_t first = 0; first < pieces.size();) {
        std::size_t last = first + 1;
        while (last < pieces.size() && pieces[last].subpath == pieces[first].subpath)
            ++last;
        std::vector<std::size_t> drawn;
        for (std::size_t k = first; k < last; ++k)
            if (Geom::distance(pieces[k].points.front(), pieces[k].points.back()) > shortest || pieces[k].cubic)
                drawn.push_back(k);
        for (std::size_t k = 0; k < drawn.size() && drawn.size() > 1; ++k) {
            const std::size_t i = drawn[k], j = drawn[(k + 1) % drawn.size()];
            const Piece &x = pieces[i], &y = pieces[j];
            if ((x.cubic || y.cubic) && Geom::distance(x.points.back(), y.points.front()) <= shortest &&
                Geom::dot(directionOf(x.points, true), directionOf(y.points, false)) < kHeadOnCosine)
                tips[std::minmax(i, j)] = x.points.back();
        }
        first = last;
    }
    auto tipBetween = [&](std::size_t i, std::size_t j) -> std::optional<Geom::Point> {
        const auto tip = tips.find(std::minmax(i, j));
        return tip == tips.end() ? std::nullopt : std::optional<Geom::Point>(tip->second);
    };
    if (std::none_of(shorter.begin(), shorter.end(), [](bool s) { return s; }) && tips.empty())
        return;
    // Each piece in parts that run one way along both axes, none of which crosses itself.
    struct Part {
        std::size_t piece;
        double from, to;
        std::unique_ptr<Geom::Curve> curve;
        Geom::Rect box;
    };
    std::vector<Part> parts;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const std::unique_ptr<Geom::Curve> whole = curveOf(piece);
        std::vector<double> cuts{0.0};
        if (piece.cubic)
            for (Geom::Dim2 d : {Geom::X, Geom::Y})
                for (double t : Geom::derivative(static_cast<const Geom::CubicBezier&>(*whole).fragment()[d]).roots())
                    if (t > 0.0 && t < 1.0)
                        cuts.push_back(t);
        cuts.push_back(1.0);
        std::sort(cuts.begin(), cuts.end());
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            if (!(cuts[k + 1] > cuts[k]))
                continue;
            std::unique_ptr<Geom::Curve> curve(whole->portion(cuts[k], cuts[k + 1]));
            const Geom::Rect box = curve->boundsExact();
            parts.push_back({i, cuts[k], cuts[k + 1], std::move(curve), box});
        }
    }
    std::sort(parts.begin(), parts.end(), [](const Part& x, const Part& y) { return x.box.left() < y.box.left(); });
    // How far apart the two sides of the loop that a crossing `at` along `x` closes at the tip lie,
    // halfway along `x` from the crossing to the tip.
    auto loopWidth = [&](const Part& x, double at, const Part& y, const Geom::Point& tip) {
        const double t = x.from + (x.to - x.from) * at;
        const double middle = Geom::distance(pieces[x.piece].points.front(), tip) <= shortest ? t / 2 : (t + 1) / 2;
        const std::unique_ptr<Geom::Curve> side = curveOf(pieces[x.piece]), other = curveOf(pieces[y.piece]);
        const Geom::Point p = side->pointAt(middle);
        return Geom::distance(p, other->pointAt(other->nearestTime(p)));
    };
    std::vector<std::vector<double>> crossings(pieces.size());
    // Pieces with a crossing other than by a tip: halved all along, as a short curl is.
    std::vector<bool> halved(pieces.size(), false);
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (std::size_t j = i + 1; j < parts.size() && parts[j].box.left() <= parts[i].box.right(); ++j) {
            const Part &x = parts[i], &y = parts[j];
            const std::optional<Geom::Point> tip = tipBetween(x.piece, y.piece);
            if (!(shorter[x.piece] || shorter[y.piece] || tip) || !x.box.intersects(y.box))
                continue;
            for (const Geom::CurveIntersection& crossing : x.curve->intersect(*y.curve)) {
                const bool clearly = std::fabs(Geom::cross(x.curve->unitTangentAt(crossing.first),
                                                           y.curve->unitTangentAt(crossing.second))) >= kClearCrossing;
                const double fromTip = tip ? Geom::distance(x.curve->pointAt(crossing.first), *tip) : 0.0;
                const bool byTip = fromTip > shortest && fromTip <= kFewChords * near &&
                                   loopWidth(x, crossing.first, y, *tip) > 1.0 / kSweepGridSteps;
                if (!(byTip || (clearly && (shorter[x.piece] || shorter[y.piece]))))
                    continue;
                for (const auto& [part, at] : {std::pair(&x, crossing.first), std::pair(&y, crossing.second)}) {
                    const double t = part->from + (part->to - part->from) * at;
                    if (!(pieces[part->piece].cubic && t > kParamInside && t < 1.0 - kParamInside))
                        continue;
                    crossings[part->piece].push_back(t);
                    halved[part->piece] = halved[part->piece] || !byTip;
                    // A step inside the loop the crossing closes at the tip, which keeps its area.
                    if (byTip)
                        crossings[part->piece].push_back(
                            Geom::distance(pieces[part->piece].points.front(), *tip) <= shortest ? t / 2 : (t + 1) / 2);
                }
            }
        }
    std::vector<Path::ForcedSubdivision> forced = path.forcedSubdivisions;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (crossings[i].empty())
            continue;
        const Piece& piece = pieces[i];
        const Geom::CubicBezier cubic(piece.points[0], piece.points[1], piece.points[2], piece.points[3]);
        // Halved where a step turns or runs too far; the crossings are steps' ends too.
        std::vector<double> at = crossings[i];
        auto halve = [&](auto&& self, double from, double to, int depth) -> void {
            const double chord = Geom::distance(cubic.pointAt(from), cubic.pointAt(to));
            const double turn = std::fabs(Geom::angle_between(cubic.unitTangentAt(from), cubic.unitTangentAt(to)));
            if (depth >= kMostFlatteningCrossingHalvings || chord < 2.0 * shortest ||
                (turn <= kCrossingTurn && chord <= near))
                return;
            const double middle = (from + to) / 2;
            at.push_back(middle);
            self(self, from, middle, depth + 1);
            self(self, middle, to, depth + 1);
        };
        // A tip's sides need only the crossing and the step inside the loop; the usual tolerance
        // flattens the rest of them.
        if (halved[i])
            halve(halve, 0.0, 1.0, 0);
        for (double t : at)
            forced.push_back({piece.command, t});
    }
    std::stable_sort(forced.begin(), forced.end(),
                     [](const auto& x, const auto& y) { return x.commandIndex < y.commandIndex; });
    path.forcedSubdivisions = std::move(forced);
}
