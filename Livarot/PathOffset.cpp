// The one-sided offset of closed contours: every segment moved sideways, straight segments as
// straight segments, cubics as cubics fitted to their offset curves. Where the offset side of a
// cubic curls tighter than the distance, its offset would fold back over itself; there the
// cubic is offset as the short lines of its flattening instead, whose copies never fold.
//
// Corners on the offset side's outer edge are mitred (bevelled beyond the miter distance);
// corners on its inner side are joined through the corner itself. So the raw offset of a
// contour is the contour plus, for every segment, the area it sweeps moving sideways, all
// turning the same way: filled with FillPositive it is the area grown by every sweep.
#include "Path.h"

#include "OffsetTolerances.h"

#include "PointOps.h"
#include "Shape.h"

#include <2geom/line.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace offset_tolerances;

Geom::Point leftOf(Geom::Point const& t)
{
    return Geom::Point(-t[Geom::Y], t[Geom::X]);
}

struct Segment {
    PathDescr const* command;
    Geom::Point from, to;
    Geom::Point startDir, endDir;  // unit tangents
};

// A straight segment's length; 0 for a curve.
double straightLength(Segment const& s)
{
    return s.command->type == descr_cubicto ? 0.0 : Geom::L2(s.to - s.from);
}

// The parameters strictly inside (0, 1) where the cubic's turning changes sense.
std::vector<double> inflections(Geom::Point const& p0, Geom::Point const& p1, Geom::Point const& p2,
                                Geom::Point const& p3)
{
    // B'(t) = 3(a + 2bt + ct²) with a = p1 - p0, b = p2 - 2p1 + p0, c = p3 - 3p2 + 3p1 - p0;
    // B' x B'' is then, up to a constant, (a x b) + (a x c) t + (b x c) t².
    Geom::Point const a = p1 - p0, b = p2 - 2.0 * p1 + p0, c = p3 - 3.0 * p2 + 3.0 * p1 - p0;
    double const k0 = Geom::cross(a, b), k1 = Geom::cross(a, c), k2 = Geom::cross(b, c);
    std::vector<double> roots;
    double const scale = std::max({std::fabs(k0), std::fabs(k1), std::fabs(k2)});
    if (!(scale > 0))
        return roots;
    if (std::fabs(k2) < 1e-12 * scale) {
        if (std::fabs(k1) > 1e-12 * scale)
            roots.push_back(-k0 / k1);
    } else {
        double const disc = k1 * k1 - 4 * k2 * k0;
        if (disc >= 0) {
            double const q = -0.5 * (k1 + std::copysign(std::sqrt(disc), k1));
            roots.push_back(q / k2);
            if (q != 0)
                roots.push_back(k0 / q);
        }
    }
    std::vector<double> inside;
    for (double t : roots)
        if (t > 1e-6 && t < 1 - 1e-6)
            inside.push_back(t);
    return inside;
}

using Loops = std::vector<std::vector<Geom::Point>>;

// The area that closed contours cover, all turning the same way, as the outlines of their union
// turning that way too (its holes the other way).
Loops unite(Path& contours, double tolerance)
{
    contours.Convert(tolerance);
    // Twice the signed area the contours enclose, each closed back to its start.
    double turning = 0;
    Geom::Point start(0, 0);
    for (std::size_t i = 0; i < contours.points.size(); ++i) {
        Geom::Point const& p = contours.points[i].position;
        if (contours.points[i].kind == polyline_moveto) {
            if (i > 0)
                turning += Geom::cross(contours.points[i - 1].position, start);
            start = p;
        } else {
            turning += Geom::cross(contours.points[i - 1].position, p);
        }
    }
    if (!contours.points.empty())
        turning += Geom::cross(contours.points.back().position, start);
    Loops loops;
    if (!(std::fabs(turning) > 0))
        return loops;
    Shape raw, united;
    contours.Fill(&raw, 0);
    if (united.ConvertToShape(&raw, FillNonZero) != ShapeDone) {
        // Not united, the contours themselves still count as they turn.
        for (auto const& point : contours.points) {
            if (point.kind == polyline_moveto || loops.empty())
                loops.emplace_back();
            loops.back().push_back(point.position);
        }
        return loops;
    }
    Path outline;
    united.ConvertToForme(&outline);
    for (auto const& command : outline.commands) {
        if (command->type == descr_moveto)
            loops.emplace_back(1, static_cast<PathDescrMoveTo const*>(command.get())->position);
        else if (command->type == descr_lineto && !loops.empty())
            loops.back().push_back(static_cast<PathDescrLineTo const*>(command.get())->position);
    }
    // The union's outlines turn one way round it and its holes the other; the largest is an
    // outline.
    double largest = 0, largestTurning = 0;
    for (auto const& loop : loops) {
        double area = 0;
        for (std::size_t i = 0; i < loop.size(); ++i)
            area += Geom::cross(loop[i], loop[(i + 1) % loop.size()]);
        if (std::fabs(area) > largest) {
            largest = std::fabs(area);
            largestTurning = area;
        }
    }
    if (largestTurning * turning < 0)
        for (auto& loop : loops)
            std::reverse(loop.begin(), loop.end());
    return loops;
}

void appendLoops(Path& dest, Loops const& loops)
{
    for (auto const& loop : loops) {
        dest.MoveTo(loop.front());
        for (std::size_t k = 1; k < loop.size(); ++k)
            dest.LineTo(loop[k]);
        dest.Close();
    }
}

// The points of the blobs' outlines, all together.
std::size_t pointsOf(std::vector<Loops> const& blobs)
{
    std::size_t points = 0;
    for (auto const& loops : blobs)
        for (auto const& loop : loops)
            points += loop.size();
    return points;
}

// The union of all the blobs, united two by two while that pays: each union has fewer crossings
// to find than all of them at once, and its outline is shorter than theirs together, where the
// blobs overlap. Blobs that merely touch end to end, as those of a long run of tiny sides along
// a traced outline do, keep nearly all of their outlines: each further round would sweep all of
// them once more for little, and what is left is united in one sweep. Handed over un-united, a
// blob turning the other way would cancel the ones it overlaps.
Loops uniteAll(std::vector<Loops> blobs, double tolerance)
{
    while (blobs.size() > 1) {
        std::size_t const before = pointsOf(blobs);
        std::vector<Loops> next;
        for (std::size_t i = 0; i + 1 < blobs.size(); i += 2) {
            Path both;
            both.SetBackData(false);
            appendLoops(both, blobs[i]);
            appendLoops(both, blobs[i + 1]);
            next.push_back(unite(both, tolerance));
        }
        if (blobs.size() % 2 == 1)
            next.push_back(std::move(blobs.back()));
        blobs = std::move(next);
        if (blobs.size() > 1 && double(pointsOf(blobs)) > kUnionPaysShare * double(before)) {
            Path all;
            all.SetBackData(false);
            for (auto const& loops : blobs)
                appendLoops(all, loops);
            return unite(all, tolerance);
        }
    }
    return blobs.empty() ? Loops() : std::move(blobs.front());
}

struct Offsetter {
    Path* dest;
    double width, miter, tolerance;

    // From the end of one segment's copy, at corner v, to the start of the next one's. `before`
    // and `after` are the lengths of the straight segments that meet there (0 for a curve).
    void join(Geom::Point const& v, Geom::Point const& in, Geom::Point const& out, double before = 0,
              double after = 0) const
    {
        Geom::Point const next = v + width * leftOf(out);
        double const turn = Geom::cross(in, out);
        if (std::fabs(turn) < kSmoothTurn && Geom::dot(in, out) > 0) {
            dest->LineTo(next);
            return;
        }
        if (turn * width > 0) {
            // The offset side is the inner side of the turn. Through the corner, the two sweeps
            // meet along their sides. Where each copy's end lies within the other segment's sweep
            // (the turn under a right angle, and the segments longer than the distance times its
            // sine), the triangle between the corner and the two ends is swept twice, and the
            // copies are joined straight across it, which leaves it swept once: a run of short
            // segments along a gentle curve then makes no comb of thin teeth out to the corners,
            // whose nearly parallel sides the sweep's grid would round into a zigzag.
            if (Geom::dot(in, out) > 0 && std::fabs(width * turn) <= std::min(before, after)) {
                dest->LineTo(next);
                return;
            }
            dest->LineTo(v);
            dest->LineTo(next);
            return;
        }
        Geom::Point const bisector = leftOf(in) + leftOf(out);
        double const length = Geom::L2(bisector);
        if (length > 0) {
            Geom::Point const b = bisector / length;
            double const c = Geom::dot(b, leftOf(out));
            if (c > 0 && std::fabs(width) / c <= miter)
                dest->LineTo(v + (width / c) * b);
        }
        dest->LineTo(next);
    }

    // Whether the segment's offset folds over itself, or may: a cubic that curls on the offset
    // side tighter than the distance.
    bool folds(Segment const& s) const
    {
        if (s.command->type != descr_cubicto)
            return false;
        auto const* c = static_cast<PathDescrCubicTo const*>(s.command);
        Geom::Point const p0 = s.from, p3 = c->position;
        Geom::Point const p1 = p0 + c->startTangent / 3.0, p2 = p3 - c->endTangent / 3.0;
        for (int k = 0; k <= kCurvatureSamples; ++k) {
            double const t = double(k) / kCurvatureSamples, u = 1 - t;
            Geom::Point const d1 = 3.0 * (u * u * (p1 - p0) + 2 * u * t * (p2 - p1) + t * t * (p3 - p2));
            Geom::Point const d2 = 6.0 * (u * (p2 - 2.0 * p1 + p0) + t * (p3 - 2.0 * p2 + p1));
            double const speed = Geom::L2(d1);
            if (speed > 1e-12 && width * Geom::cross(d1, d2) / (speed * speed * speed) >= kFoldShare)
                return true;
        }
        return false;
    }

    struct Step {
        Geom::Point at, tangent, chord;  // the chord's unit direction, from the step before
        double length;
        double t;  // the cubic's parameter at `at`
    };

    // The point of a cubic at `t` with its unit tangent there, zero where the curve stops; no
    // chord.
    static Step pointAt(Segment const& s, double t)
    {
        auto const* c = static_cast<PathDescrCubicTo const*>(s.command);
        Geom::Point const p0 = s.from, p3 = c->position;
        Geom::Point const p1 = p0 + c->startTangent / 3.0, p2 = p3 - c->endTangent / 3.0;
        double const u = 1 - t;
        Geom::Point const d = 3.0 * (u * u * (p1 - p0) + 2 * u * t * (p2 - p1) + t * t * (p3 - p2));
        double const speed = Geom::L2(d);
        return {u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3,
                speed > 1e-12 ? d / speed : Geom::Point(0, 0), Geom::Point(0, 0), 0.0, t};
    }

    // The points a cubic is offset from when it is offset as lines, from its start to its end.
    // Uniform steps keep a cubic's flattening within |P''|max / (8 n²). Their chords' directions
    // fall short of the tangent where it turns furthest, at an inflection, and there an S-bend's
    // offset reaches furthest round: the inflections are steps too, and every step is turned
    // through the curve's own tangent, so the offset passes every normal the curve has.
    std::vector<Step> steps(Segment const& s) const
    {
        auto const* c = static_cast<PathDescrCubicTo const*>(s.command);
        Geom::Point const p0 = s.from, p3 = c->position;
        Geom::Point const p1 = p0 + c->startTangent / 3.0, p2 = p3 - c->endTangent / 3.0;
        auto second = [&](double t) { return 6.0 * ((1 - t) * (p2 - 2.0 * p1 + p0) + t * (p3 - 2.0 * p2 + p1)); };
        double const bend = std::max(Geom::L2(second(0)), Geom::L2(second(1)));
        int const lines = std::clamp(int(std::ceil(std::sqrt(bend / (8.0 * tolerance)))), 2, kMostLines);
        std::vector<double> at;
        for (int k = 1; k <= lines; ++k)
            at.push_back(double(k) / lines);
        for (double t : inflections(p0, p1, p2, p3))
            at.push_back(t);
        std::sort(at.begin(), at.end());
        std::vector<Step> path{{p0, s.startDir, s.startDir, 0.0, 0.0}};
        for (double const t : at) {
            Step next = pointAt(s, t);
            next.length = Geom::L2(next.at - path.back().at);
            if (!(next.length > 0))
                continue;
            next.chord = (next.at - path.back().at) / next.length;
            if (!(t < 1) || next.tangent == Geom::Point(0, 0))
                next.tangent = next.chord;
            path.push_back(next);
        }
        path.back().tangent = s.endDir;
        return path;
    }

    // A segment's offset: a line moved sideways, a cubic fitted to its offset curve, or a cubic
    // that folds as the offsets of its flattening's steps.
    void segment(Segment const& s) const
    {
        if (s.command->type == descr_cubicto)
            cubic(s, folds(s));
        else
            dest->LineTo(s.to + width * leftOf(s.endDir));
    }

    void cubic(Segment const& s, bool folded) const
    {
        auto const* c = static_cast<PathDescrCubicTo const*>(s.command);
        Geom::Point const p0 = s.from, p3 = c->position;
        if (!folded) {
            // Fitted apart, and kept only if every piece fits: where the curve turns round within
            // the last level's share of it (a sharp tip drawn as a curve), the outer side's offset
            // is an arc as wide as the distance, which no cubic of that level follows; the steps
            // below follow it with their fans.
            Path fitted;
            fitted.SetBackData(false);
            fitted.MoveTo(p0);
            bool misfit = false;
            Path::outline_callback_data data;
            data.orig = nullptr;
            data.dest = &fitted;
            data.misfit = &misfit;
            data.x1 = p0[Geom::X];
            data.y1 = p0[Geom::Y];
            data.x2 = p3[Geom::X];
            data.y2 = p3[Geom::Y];
            data.c.dx1 = c->startTangent[Geom::X];
            data.c.dy1 = c->startTangent[Geom::Y];
            data.c.dx2 = c->endTangent[Geom::X];
            data.c.dy2 = c->endTangent[Geom::Y];
            Path::RecStdCubicTo(&data, tolerance * tolerance, width, 8);
            if (!misfit) {
                for (auto const& command : fitted.commands)
                    if (command->type == descr_cubicto) {
                        auto const* piece = static_cast<PathDescrCubicTo const*>(command.get());
                        dest->CubicTo(piece->position, piece->startTangent, piece->endTangent);
                    }
                return;
            }
        }
        std::vector<Step> const path = steps(s);
        bool alongNormals = false;           // whether the last step's copy ended on the curve's own normal
        std::optional<Geom::Point> crossed;  // where the last step's normals crossed, on its end's normal
        for (std::size_t k = 1; k < path.size(); ++k) {
            Step const& from = path[k - 1];
            Step const& step = path[k];
            if (k > 1 && !alongNormals)
                fan(from.at, from.chord, from.tangent, from.length);
            alongNormals = sweepAlongNormals(s, from, step, crossed, k == 1 || k + 1 == path.size());
            if (alongNormals)
                continue;
            fan(from.at, from.tangent, step.chord, step.length);
            dest->LineTo(step.at + width * leftOf(step.chord));
        }
        if (!alongNormals)
            fan(p3, path.back().chord, s.endDir, path.back().length);
    }

    // A flattening step, from `a` to `b`, where the curve turns towards the offset side, swept
    // between the curve's own normals at its ends; false, and nothing written, where the step
    // turns by a right angle or more. A chord sweeps a rectangle whose sides lean past those
    // normals by half the turn along the step: its corners reach past its neighbours' normals,
    // and at the curve's end past its last normal, where nothing else sweeps when the corner there
    // is bevelled. A round tip laid on a bar meets the bar's edge at two notches whose sides meet
    // nearly head-on, and shrunk by its radius leaves the needle between their bevels out to the
    // tip's centre, which such corners would cut short; a tip that turns a little tighter than the
    // distance has its normals cross just short of the needle's end. Where the curve turns more
    // tightly than the distance, the two normals cross before it (by more than the tolerance),
    // and the step sweeps the two triangles they make (see sweepAcross). The chord's rectangle is
    // as wide out there as at the curve and spills past the curve's evolute by as much as its
    // lean, which at a bevelled end, as where a curve that curls tightly runs into a sharp corner,
    // shows as a wedge a grow should not hold. The fan about the curve's end that joins the
    // chord's copy to the end's normal does too: where a curve curls far more tightly than the
    // distance into a bevelled corner, as one side of a sliver does into its tip, that fan turns
    // about the end instead of about the crossing of the normals, and reaches past the last of
    // them by the curl's radius times the turn between the chord and the end. A step at either
    // end of the curve (`atEnd`) is therefore swept across however far its fan sags. `crossed`:
    // where the normals of the step before crossed, on `a`'s normal, when it was swept across;
    // left where this step's cross, on `b`'s.
    bool sweepAlongNormals(Segment const& s, Step const& a, Step const& b, std::optional<Geom::Point>& crossed,
                           bool atEnd) const
    {
        std::optional<Geom::Point> const before = crossed;
        crossed.reset();
        if (!(width * Geom::cross(a.tangent, b.tangent) > 0) || Geom::dot(a.tangent, b.chord) <= 0 ||
            Geom::dot(b.tangent, b.chord) <= 0)
            return false;
        Geom::Point const from = a.at + width * leftOf(a.tangent), to = b.at + width * leftOf(b.tangent);
        Geom::Point const across = to - from;
        if (Geom::dot(across, b.chord) > 0 || Geom::L2(across) <= tolerance) {
            dest->LineTo(to);
            return true;
        }
        // Where the normals cross, strictly between the curve and the copies: the copies run
        // backwards and the chord forwards.
        double along = 0;
        if (!crossing(a, b, along) || !(along > 0 && along < 1) ||
            (!atEnd && fanSag(a, b, along) > kMostFanSag * tolerance))
            return false;
        crossed = before;
        sweepAcross(s, a, b, along, 0, crossed);
        return true;
    }

    // How far along `a`'s normal, as a share of the distance, the normals of `a` and `b` cross;
    // false where they run parallel.
    bool crossing(Step const& a, Step const& b, double& along) const
    {
        Geom::Point const na = leftOf(a.tangent), nb = leftOf(b.tangent);
        double const turn = Geom::cross(na, nb);
        if (!(std::fabs(turn) > kSmoothTurn))
            return false;
        along = Geom::cross(b.at - a.at, nb) / (width * turn);
        return std::isfinite(along);
    }

    // How far the ends of the normals between those of `a` and `b`, which cross `along` the
    // distance, part from the line between the two ends: the sag of an arc about the crossing.
    // The fan is swept round that arc; where the sag is many times the tolerance, far beyond a
    // tight curl, a step inside the curve is left to the chord's sweep and fans, which cost the
    // union less there. The curve's first and last steps are swept round their arcs however far
    // they sag (see sweepAlongNormals).
    double fanSag(Step const& a, Step const& b, double along) const
    {
        double const halfTurn =
            std::atan2(std::fabs(Geom::cross(a.tangent, b.tangent)), Geom::dot(a.tangent, b.tangent)) / 2;
        return std::fabs(width) * (1 - along) * (1 - std::cos(halfTurn));
    }

    // The normals of `a` and `b` cross at c, `along` the distance on `a`'s normal: the step sweeps
    // the triangle between itself and c, and past c the fan out to the normals' ends, the triangle
    // (c, from, to) turned the same way as the first. A line from `from` to `to` sweeps the fan
    // backwards; running through c to `to`, then once more round the fan, sweeps it forwards.
    // The fan's far side runs round its arc. Normals that cross trace the curve's evolute between
    // them, and the two normals of a step meet beyond it on its outer side, by about the turn
    // times the change of the crossing's distance over eight: the step is halved while its
    // crossing parts from the line between its halves' crossings by more than the tolerance.
    //
    // Where the step (or half step) just before was swept across too, `crossed` is where its
    // normals crossed, on `a`'s normal: its fan ran out along that normal to `from`, and this
    // one's runs back along it, the two meeting along it from the further crossing out. Joined at
    // this step's crossing alone, the nearer of the two would lie midway along the other fan's
    // side, and the sweep's grid, moving it off that side by a hair, would open a crack between
    // the fans out to `from`, written as a spike of no width. So this step runs back through the
    // crossing before, along the very side it cancels, and on to its own.
    void sweepAcross(Segment const& s, Step const& a, Step const& b, double along, int depth,
                     std::optional<Geom::Point>& crossed) const
    {
        Geom::Point const c = a.at + along * width * leftOf(a.tangent);
        if (depth < kMostSweepCrossingHalvings) {
            Step const middle = pointAt(s, (a.t + b.t) / 2);
            double first = 0, second = 0;
            if (crossing(a, middle, first) && crossing(middle, b, second)) {
                Geom::Point const p = a.at + first * width * leftOf(a.tangent);
                Geom::Point const q = middle.at + second * width * leftOf(middle.tangent);
                if (Geom::distance(c, Geom::LineSegment(p, q)) > tolerance) {
                    sweepHalf(s, a, middle, first, depth + 1, crossed);
                    sweepHalf(s, middle, b, second, depth + 1, crossed);
                    return;
                }
            }
        }
        Geom::Point const from = a.at + width * leftOf(a.tangent), to = b.at + width * leftOf(b.tangent);
        auto backToTheCrossing = [&] {
            if (crossed)
                dest->LineTo(*crossed);
            dest->LineTo(c);
        };
        backToTheCrossing();
        dest->LineTo(to);
        // Back round the fan about c, its radius running from one normal's end to the other's.
        Geom::Point const out = to - c, back = from - c;
        double const outLength = Geom::L2(out), backLength = Geom::L2(back);
        double const angle = std::atan2(Geom::cross(out, back), Geom::dot(out, back));
        double const widest = 2.0 * std::acos(std::max(0.0, 1.0 - tolerance / std::max(outLength, backLength)));
        int const pieces = widest > 0 ? std::clamp(int(std::ceil(std::fabs(angle) / widest)), 1, kMostLines) : 1;
        for (int k = 1; k < pieces && outLength > 0; ++k) {
            double const phi = angle * k / pieces;
            double const radius = outLength + (backLength - outLength) * k / pieces;
            Geom::Point const r(out[Geom::X] * std::cos(phi) - out[Geom::Y] * std::sin(phi),
                                out[Geom::X] * std::sin(phi) + out[Geom::Y] * std::cos(phi));
            dest->LineTo(c + (radius / outLength) * r);
        }
        dest->LineTo(from);
        backToTheCrossing();
        dest->LineTo(to);
        crossed = c;
    }

    // A half of a step that sweepAcross halved: across where its normals cross before the
    // distance, else straight to `b`'s copy.
    void sweepHalf(Segment const& s, Step const& a, Step const& b, double along, int depth,
                   std::optional<Geom::Point>& crossed) const
    {
        if (along > 0 && along < 1) {
            sweepAcross(s, a, b, along, depth, crossed);
        } else {
            dest->LineTo(b.at + width * leftOf(b.tangent));
            crossed.reset();
        }
    }

    // From the offset of one flattening step of a curve to the next, about their common point v:
    // the curve's normals turn round v, and so does its offset. On the outer side of the turn the
    // arc is the offset itself. On the inner side the normals cross before they reach the offset,
    // and past the crossing the fan between them is still swept by the curve's normals: where the
    // chord beside it (`chordLength` long) is too short to cover that fan, it is added as a loop
    // of its own, turning the same way as the sweeps.
    void fan(Geom::Point const& v, Geom::Point const& in, Geom::Point const& out, double chordLength) const
    {
        Geom::Point const a = leftOf(in);
        double const angle = std::atan2(Geom::cross(in, out), Geom::dot(in, out));
        Geom::Point const next = v + width * leftOf(out);
        if (std::fabs(angle) < kSmoothTurn) {
            dest->LineTo(next);
            return;
        }
        // Inscribed arcs: each step reaches within `tolerance` of the circle.
        double const widest = 2.0 * std::acos(std::max(0.0, 1.0 - tolerance / std::fabs(width)));
        int const pieces = widest > 0 ? std::clamp(int(std::ceil(std::fabs(angle) / widest)), 1, kMostLines) : 1;
        auto arc = [&](Geom::Point const& from, double turn) {
            for (int k = 1; k <= pieces; ++k) {
                double const phi = turn * k / pieces;
                Geom::Point const r(from[Geom::X] * std::cos(phi) - from[Geom::Y] * std::sin(phi),
                                    from[Geom::X] * std::sin(phi) + from[Geom::Y] * std::cos(phi));
                dest->LineTo(v + width * r);
            }
        };
        if (angle * width < 0) {
            arc(a, angle);
            return;
        }
        dest->LineTo(v);
        dest->LineTo(next);
        if (std::fabs(width) * std::sin(std::min(std::fabs(angle), M_PI / 2)) <= chordLength)
            return;
        arc(leftOf(out), -angle);
        dest->LineTo(v);
        dest->LineTo(next);
    }

    // Segments much shorter than the distance, and cubics that fold, sweep long thin areas that
    // cross many of their neighbours' and cost the fill of the whole offset a crossing each. The
    // sweeps of a run of them, [first, last), are united on their own, where they are few, and
    // their union is added to `blobs` (all of them are united at the end, two by two). The
    // contour itself runs along the segments from the offset of the run's start to the offset
    // of its end, which with that union counts as the run's own offset did.
    void run(std::vector<Segment> const& contour, std::size_t first, std::size_t last, std::vector<Loops>& blobs) const
    {
        Segment const& head = contour[first];
        Segment const& tail = contour[last - 1];
        // A cubic of the run is offset from its steps (it folds), and both the sweeps and the
        // contour run back along it through those very points: flattened on its own, the curve
        // would pass a hair beside the points its steps' fans reach back to, and the sweep's grid
        // would set the fans' edges on the wrong side of it, leaving wedges out of the union.
        auto along = [&](Path& path, Segment const& s, bool backwards) {
            if (s.command->type != descr_cubicto) {
                path.LineTo(backwards ? s.from : s.to);
                return;
            }
            std::vector<Step> const points = steps(s);
            if (backwards)
                for (std::size_t k = points.size() - 1; k-- > 0;)
                    path.LineTo(points[k].at);
            else
                for (std::size_t k = 1; k < points.size(); ++k)
                    path.LineTo(points[k].at);
        };
        Path swept;
        swept.SetBackData(false);
        Offsetter const o{&swept, width, miter, tolerance};
        swept.MoveTo(head.from + width * leftOf(head.startDir));
        for (std::size_t k = first; k < last; ++k) {
            o.segment(contour[k]);
            if (k + 1 < last)
                o.join(contour[k].to, contour[k].endDir, contour[k + 1].startDir, straightLength(contour[k]),
                       straightLength(contour[k + 1]));
        }
        swept.LineTo(tail.to);
        for (std::size_t k = last; k-- > first;)
            along(swept, contour[k], true);
        swept.Close();

        dest->LineTo(head.from);
        for (std::size_t k = first; k < last; ++k)
            along(*dest, contour[k], false);
        dest->LineTo(tail.to + width * leftOf(tail.endDir));

        blobs.push_back(unite(swept, tolerance));
    }
};

// A cubic whose handle is shorter than `near` (or whose handles meet the far end within it)
// turns at its end over a stub of no visible length: its tangent there points along the stub,
// often backwards, and the offset would start or end on the wrong side. Such handles are
// pulled onto the end points, which moves the curve by less than `near` and leaves the
// tangent along the curve's visible course.
std::unique_ptr<PathDescrCubicTo> withoutStubs(Geom::Point const& p0, PathDescrCubicTo const& c, double near)
{
    Geom::Point const p3 = c.position;
    Geom::Point p1 = p0 + c.startTangent / 3.0, p2 = p3 - c.endTangent / 3.0;
    if (Geom::L2(p1 - p0) < near)
        p1 = p0;
    if (Geom::L2(p3 - p2) < near)
        p2 = p3;
    if (Geom::L2(p1 - p3) < near)
        p1 = p3;
    if (Geom::L2(p2 - p0) < near)
        p2 = p0;
    return std::make_unique<PathDescrCubicTo>(p3, 3.0 * (p1 - p0), 3.0 * (p3 - p2));
}

}  // namespace

void Path::OffsetContours(Path* dest, double width, double miter, double tolerance) const
{
    if (dest == nullptr)
        return;
    dest->Reset();
    dest->SetBackData(false);
    if (width == 0 || !std::isfinite(width) || !(tolerance > 0) || !std::isfinite(miter))
        return;
    Offsetter const o{dest, width, miter, tolerance};

    std::vector<Segment> contour;
    std::vector<Loops> blobs;
    auto flush = [&]() {
        if (contour.empty())
            return;
        auto sweepsFar = [&](Segment const& s) {
            return s.command->type == descr_cubicto ? o.folds(s)
                                                    : Geom::L2(s.to - s.from) < kShortShare * std::fabs(width);
        };
        dest->MoveTo(contour.front().from + width * leftOf(contour.front().startDir));
        for (std::size_t i = 0; i < contour.size();) {
            std::size_t next = i + 1;
            bool const inRun = sweepsFar(contour[i]);
            if (inRun) {
                while (next < contour.size() && next - i < kRunLength && sweepsFar(contour[next]))
                    ++next;
                o.run(contour, i, next, blobs);
            } else {
                o.segment(contour[i]);
            }
            // Beside a run, whose copy the contour leaves and rejoins at the corner, the join
            // runs through the corner: joined straight across, it would leave a thin triangle
            // out to the corner that the run's union, rounded apart, covers only nearly.
            Segment const& after = contour[next % contour.size()];
            bool const straight = !inRun && !sweepsFar(after);
            o.join(contour[next - 1].to, contour[next - 1].endDir, after.startDir,
                   straight ? straightLength(contour[next - 1]) : 0.0, straight ? straightLength(after) : 0.0);
            i = next;
        }
        dest->Close();
        contour.clear();
    };

    // Every sub-path is closed, by a straight segment back to its start where it ends elsewhere.
    std::vector<std::unique_ptr<PathDescrLineTo>> closings;
    std::vector<std::unique_ptr<PathDescrCubicTo>> cleaned;
    Geom::Point current(0, 0), start(0, 0);
    auto addLine = [&](PathDescr const* line, Geom::Point const& to) {
        if (!IsNulCurve(line, current)) {
            Geom::Point const dir = Geom::unit_vector(to - current);
            contour.push_back({line, current, to, dir, dir});
        }
        current = to;
    };
    auto closeContour = [&]() {
        if (!contour.empty() && Geom::L2(current - start) > 0) {
            closings.push_back(std::make_unique<PathDescrLineTo>(start));
            addLine(closings.back().get(), start);
        }
        flush();
        current = start;
    };
    for (auto const& command : commands) {
        switch (command->type) {
        case descr_moveto:
            closeContour();
            current = start = static_cast<PathDescrMoveTo const*>(command.get())->position;
            break;
        case descr_close: closeContour(); break;
        case descr_lineto: {
            auto const* line = static_cast<PathDescrLineTo const*>(command.get());
            addLine(line, line->position);
            break;
        }
        case descr_cubicto: {
            auto const* cubic = static_cast<PathDescrCubicTo const*>(command.get());
            if (!IsNulCurve(cubic, current)) {
                cleaned.push_back(withoutStubs(current, *cubic, kStubShare * tolerance));
                cubic = cleaned.back().get();
                Geom::Point pos, startDir, endDir;
                double len = 0, rad = 0;
                TangentOnCubAt(0, current, *cubic, false, pos, startDir, len, rad);
                TangentOnCubAt(1, current, *cubic, true, pos, endDir, len, rad);
                contour.push_back({cubic, current, cubic->position, startDir, endDir});
            }
            current = cubic->position;
            break;
        }
        default: break;
        }
    }
    closeContour();
    appendLoops(*dest, uniteAll(std::move(blobs), tolerance));
}
