// Flattening of the command list into the polyline cache.
#include "Path.h"

#include "PathArc.h"
#include "PointOps.h"

#include <algorithm>
#include <cmath>

namespace {

using LivarotPoint::finitePoint;

// Bounds that keep absurd input from producing billions of points: a single straight
// segment or arc never yields more than this many interior points, and ConvertEvenLines
// stops cutting lines once the polyline holds kMaxEvenPoints points.
constexpr double kMaxPiecesPerSegment = 65536;
// 4,194,304 points. The size is tested once before each line is cut, so the line being cut can
// still run past it.
constexpr std::size_t kMaxEvenPoints = std::size_t(1) << 22;

// A cubic whose chord is shorter than this has no direction to measure its flatness from:
// it is flat once its tangents are short too.
constexpr double kShortChord = 0.01;

// Flattening tolerances at or below this would cut arcs into pieces without end; such arcs
// draw nothing.
constexpr double kMinArcTolerance = 1e-8;

}  // namespace

// Guards the conversions against NaN and infinity: beginConversion returns -1 when this is false.
// Close and forced commands fall to the default case because the conversions here do not read the
// positions stored on them.
bool Path::AllFinite() const
{
    for (auto const& c : commands) {
        switch (c->type) {
        case descr_moveto:
            if (!finitePoint(static_cast<PathDescrMoveTo const*>(c.get())->position))
                return false;
            break;
        case descr_lineto:
            if (!finitePoint(static_cast<PathDescrLineTo const*>(c.get())->position))
                return false;
            break;
        case descr_cubicto: {
            auto const* d = static_cast<PathDescrCubicTo const*>(c.get());
            if (!finitePoint(d->position) || !finitePoint(d->startTangent) || !finitePoint(d->endTangent))
                return false;
            break;
        }
        case descr_arcto: {
            auto const* d = static_cast<PathDescrArcTo const*>(c.get());
            if (!finitePoint(d->position) || !std::isfinite(d->rx) || !std::isfinite(d->ry) || !std::isfinite(d->angle))
                return false;
            break;
        }
        default: break;
        }
    }
    return true;
}

namespace {

// Largest angle step that keeps the chord within `tolerance` of a circle of radius r.
// The acos argument is clamped: a tolerance above the diameter allows the widest step.
double arcStep(double tolerance, double rx, double ry)
{
    // A chord spanning angle s leaves the circle by r·(1 - cos(s/2)), which solved for s gives
    // 2·acos(1 - tolerance/r). The larger radius gives the smaller step. For r = 100 and tolerance
    // 1 the step is about 0.283 rad.
    double const r = std::max(rx, ry);
    double const c = std::clamp(1 - tolerance / r, -1.0, 1.0);
    return std::min(2 * std::acos(c), M_PI / 2);
}

// Sectors needed for `sweep` at `step`, bounded and safe to cast.
int sectorCount(double sweep, double step, bool ceiling)
{
    // A step of 0 makes this infinite, which the minimum below turns into kMaxPiecesPerSegment
    // before the cast; 0/0 gives NaN and ends as 0 sectors. The two roundings differ on exact
    // multiples: a sweep of π at step π/2 gives 2 with `ceiling`, 3 without.
    double n = std::fabs(sweep) / step;
    n = ceiling ? std::ceil(n) : std::floor(n) + 1;
    if (!(n >= 0))
        return 0;
    return static_cast<int>(std::min(n, kMaxPiecesPerSegment));
}

// `phi` is the ellipse's rotation in radians and `theta` the parameter angle, which may lie
// outside [0, 2π) because only its sine and cosine are used.
Geom::Point arcPoint(LivarotArc::Geometry const& g, double phi, double theta)
{
    double const ca = std::cos(phi);
    double const sa = std::sin(phi);
    double const x = g.rx * std::cos(theta);
    double const y = g.ry * std::sin(theta);
    return g.center + Geom::Point(ca * x - sa * y, sa * x + ca * y);
}

// Forced parameters strictly inside (0, 1), ascending and distinct.
std::vector<double> cleanForced(std::vector<double> v)
{
    // The negated test also removes NaN, which would break the ordering that sort relies on.
    v.erase(std::remove_if(v.begin(), v.end(), [](double t) { return !(t > 0 && t < 1); }), v.end());
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

}  // namespace

// Derivative of the cubic at t. Tangents here are derivatives with respect to t, not control
// points: the formula gives startTangent at t = 0 and endTangent at t = 1, and the inner control
// points lie a third of a tangent away from the ends.
void Path::CubicTangent(double t, Geom::Point& tangent, Geom::Point const& start, Geom::Point const& startTangent,
                        Geom::Point const& end, Geom::Point const& endTangent)
{
    tangent = 3 * t * t * (endTangent - 2 * end + 2 * start + startTangent) +
              2 * t * (3 * end - endTangent - 2 * startTangent - 3 * start) + startTangent;
}

// ---- the three conversions ----

namespace {

// The polyline index a command records for its end point: the point just added, or the
// previous command's when AddPoint dropped the new one as a repeat.
int endIndex(int added, int prevIndex)
{
    return added < 0 ? prevIndex : added;
}

}  // namespace

// Common start of the conversions. Returns the index of the first command left to convert and sets
// `cur` to the starting point, or returns -1 when there is nothing that can be converted.
// ResetPoints runs before that test, so it also runs when the result is -1.
int Path::beginConversion(bool backData, Geom::Point& cur)
{
    CloseSubpath();
    SetBackData(backData);
    ResetPoints();
    if (commands.empty() || !AllFinite())
        return -1;
    // A leading move is consumed here, since the caller adds `cur` as the first point. Otherwise
    // drawing starts at the origin with command 0.
    if (commands[0]->type == descr_moveto) {
        cur = static_cast<PathDescrMoveTo*>(commands[0].get())->position;
        return 1;
    }
    cur = Geom::Point(0, 0);
    return 0;
}

void Path::Convert(double tolerance)
{
    convertPlain(tolerance, false);
}

// `length` plays two parts: the spacing of the cuts on straight lines and the flatness tolerance
// for curves.
void Path::ConvertEvenLines(double length)
{
    convertPlain(length, true);
}

// Adds the points of each command in order and records on the command the index of its end point.
// The curve helpers add interior points only; the end point is added here, so a curve that gets no
// interior points still ends up as a straight segment.
void Path::convertPlain(double tolerance, bool even)
{
    Geom::Point cur;
    int i = beginConversion(false, cur);
    if (i < 0)
        return;
    int const n = static_cast<int>(commands.size());
    // If command 0 is not a move, the loop starts with it and replaces this index with that of its
    // own end.
    commands[0]->pointIndex = AddPoint(cur, true);
    Geom::Point start = cur;

    // Evenly cut lines: interior points of a straight piece, every `tolerance` along it.
    auto cutLine = [&](Geom::Point const& p) {
        if (!even || !(tolerance > 0))
            return;
        double const L = Geom::L2(p - cur);
        if (!(L > tolerance) || points.size() >= kMaxEvenPoints)
            return;
        double step = tolerance;
        // Widens the spacing on very long lines so that the cap on pieces holds.
        if (L / step > kMaxPiecesPerSegment)
            step = L / kMaxPiecesPerSegment;
        // With L = 10 and a step of 3 this adds points at 3, 6 and 9; the end at 10 is left to the
        // caller.
        for (double dd = step; dd < L; dd += step)
            AddPoint(((L - dd) * cur + dd * p) / L, false);
    };
    // Evenly cut lines keep measuring from the last point that moved.
    auto advance = [&](Geom::Point const& p) {
        // A run of steps too small to count separately therefore adds up until its distance from
        // `cur` exceeds the tolerance.
        if (!even || Geom::LInfty(p - cur) > kSamePointTolerance)
            cur = p;
    };
    // A negative limit switches off the length test in RecCubicTo. In even mode a flat piece is
    // still split while its chord is longer than four times the spacing.
    double const lengthLimit = even ? 4 * tolerance : -1.0;

    for (; i < n; ++i) {
        PathDescr* d = commands[i].get();
        int const prevIndex = (i > 0) ? commands[i - 1]->pointIndex : 0;
        switch (d->type) {
        case descr_moveto: {
            Geom::Point const p = static_cast<PathDescrMoveTo*>(d)->position;
            d->pointIndex = AddPoint(p, true);
            start = p;
            cur = p;
            break;
        }
        case descr_lineto: {
            Geom::Point const p = static_cast<PathDescrLineTo*>(d)->position;
            cutLine(p);
            d->pointIndex = endIndex(AddPoint(p, false), prevIndex);
            advance(p);
            break;
        }
        case descr_cubicto: {
            auto* c = static_cast<PathDescrCubicTo*>(d);
            // Depth 8 allows at most 2^8 - 1 = 255 interior points.
            RecCubicTo(cur, c->startTangent, c->position, c->endTangent, tolerance, 8, lengthLimit);
            d->pointIndex = endIndex(AddPoint(c->position, false), prevIndex);
            advance(c->position);
            break;
        }
        case descr_arcto: {
            auto* a = static_cast<PathDescrArcTo*>(d);
            DoArc(cur, a->position, a->rx, a->ry, a->angle, a->largeArc, a->clockwise, tolerance);
            d->pointIndex = endIndex(AddPoint(a->position, false), prevIndex);
            advance(a->position);
            break;
        }
        case descr_close: {
            // The closing edge is a straight line like any other, so it is cut before its end
            // point is added.
            cutLine(start);
            int const k = AddPoint(start, false);
            d->pointIndex = endIndex(k, prevIndex);
            // A negative k means the start repeated the last point and nothing was added, so there
            // is no new point to mark.
            if (k > 0)
                points[k].closesSubpath = true;
            advance(start);
            break;
        }
        case descr_forced: d->pointIndex = AddForcedPoint(); break;
        default: break;
        }
    }
}

// Like convertPlain, but each point also records its command and the parameter on it: 0 for a
// move, 1 for the end of a drawn command, and values between for interior points. With `relative`,
// curve flatness is judged in proportion to size instead of as a distance.
void Path::ConvertWithBackData(double tolerance, bool relative)
{
    Geom::Point cur;
    int i = beginConversion(true, cur);
    if (i < 0)
        return;
    int const n = static_cast<int>(commands.size());
    AddPoint(cur, 0, 0.0, true);
    Geom::Point start = cur;

    // Walks forcedSubdivisions once, alongside the commands. The list has to be ordered by command
    // index, because the scan never goes back.
    std::size_t nextForced = 0;
    std::vector<double> forced;
    for (; i < n; ++i) {
        forced.clear();
        while (nextForced < forcedSubdivisions.size() && forcedSubdivisions[nextForced].commandIndex == i) {
            forced.push_back(forcedSubdivisions[nextForced].param);
            ++nextForced;
        }
        // Entries for earlier commands can no longer apply.
        while (nextForced < forcedSubdivisions.size() && forcedSubdivisions[nextForced].commandIndex < i)
            ++nextForced;

        PathDescr* d = commands[i].get();
        switch (d->type) {
        case descr_moveto: {
            Geom::Point const p = static_cast<PathDescrMoveTo*>(d)->position;
            AddPoint(p, i, 0.0, true);
            start = p;
            cur = p;
            break;
        }
        case descr_lineto: {
            Geom::Point const p = static_cast<PathDescrLineTo*>(d)->position;
            AddPoint(p, i, 1.0, false);
            cur = p;
            break;
        }
        case descr_cubicto: {
            auto* c = static_cast<PathDescrCubicTo*>(d);
            RecCubicTo(cur, c->startTangent, c->position, c->endTangent, tolerance, 8, 0.0, 1.0, i, relative, forced);
            AddPoint(c->position, i, 1.0, false);
            cur = c->position;
            break;
        }
        case descr_arcto: {
            auto* a = static_cast<PathDescrArcTo*>(d);
            DoArc(cur, a->position, a->rx, a->ry, a->angle, a->largeArc, a->clockwise, tolerance, i, relative, forced);
            AddPoint(a->position, i, 1.0, false);
            cur = a->position;
            break;
        }
        case descr_close: {
            int const k = AddPoint(start, i, 1.0, false);
            if (k > 0)
                points[k].closesSubpath = true;
            cur = start;
            break;
        }
        case descr_forced: AddForcedPoint(); break;
        default: break;
        }
    }
}

// ---- cubics ----

void Path::RecCubicTo(Geom::Point const& s, Geom::Point const& sd, Geom::Point const& e, Geom::Point const& ed,
                      double tolerance, int depth, double lengthLimit)
{
    // Hermite form: `sd` and `ed` are the derivatives at the two ends. A piece counts as flat when
    // the part of each tangent at right angles to the chord is below the tolerance.
    Geom::Point const chord = e - s;
    double const c = Geom::L2(chord);
    if (c < kShortChord) {
        if (Geom::dot(sd, sd) < tolerance && Geom::dot(ed, ed) < tolerance)
            return;
    } else {
        double const a = std::fabs(Geom::cross(chord, sd)) / c;
        double const b = std::fabs(Geom::cross(chord, ed)) / c;
        if (a < tolerance && b < tolerance) {
            // In even mode a flat piece is not finished until its chord is short enough as well.
            if (!(lengthLimit > 0 && c > lengthLimit))
                return;
        }
    }
    if (depth <= 0)
        return;
    // Point at t = 0.5. From (0, 0) to (4, 0) with tangents (0, 8) and (0, -8), m is (2, 0) + (0,
    // 16)/8 = (2, 2).
    Geom::Point const m = (s + e) / 2 + (sd - ed) / 8;
    // This is half the derivative at the midpoint. Each half is treated as a cubic over its own
    // 0..1 range, so its tangents shrink by two, just as `sd` and `ed` do in the calls below.
    Geom::Point const md = 0.75 * (e - s) - (sd + ed) / 8;
    RecCubicTo(s, sd / 2, m, md, tolerance, depth - 1, lengthLimit);
    // The midpoint has to go in between the two recursive calls, or the points would not follow
    // the curve in order.
    AddPoint(m, false);
    RecCubicTo(m, md, e, ed / 2, tolerance, depth - 1, lengthLimit);
}

void Path::RecCubicTo(Geom::Point const& s, Geom::Point const& sd, Geom::Point const& e, Geom::Point const& ed,
                      double tolerance, int depth, double ps, double pe, int k, bool relative)
{
    if (depth < 1)
        return;
    Geom::Point const chord = e - s;
    double const c2 = Geom::dot(chord, chord);
    if (relative) {
        // Both sides are scaled by the chord length, so the sideways part of a tangent is compared
        // with tolerance times the chord. A zero-length chord fails this strict test and is split
        // while depth remains.
        if (std::fabs(Geom::cross(sd, chord)) < tolerance * c2 && std::fabs(Geom::cross(ed, chord)) < tolerance * c2)
            return;
    } else if (c2 < kShortChord * kShortChord) {
        if (Geom::dot(sd, sd) < tolerance && Geom::dot(ed, ed) < tolerance)
            return;
    } else {
        double const c = std::sqrt(c2);
        if (std::fabs(Geom::cross(sd, chord)) / c < tolerance && std::fabs(Geom::cross(ed, chord)) / c < tolerance)
            return;
    }
    Geom::Point const m = (s + e) / 2 + (sd - ed) / 8;
    Geom::Point const md = 0.75 * (e - s) - (sd + ed) / 8;
    // The geometric split is at the middle of the piece, so its parameter is the middle of ps..pe:
    // 0.5 first, then 0.25 and 0.75.
    double const mid = (ps + pe) / 2;
    RecCubicTo(s, sd / 2, m, md, tolerance, depth - 1, ps, mid, k, relative);
    AddPoint(m, k, mid, false);
    RecCubicTo(m, md, e, ed / 2, tolerance, depth - 1, mid, pe, k, relative);
}

// Splits at the middle one of the forced parameters, adds that point however flat the curve is,
// and handles each side with the parameters left on it. Once none remain, the overload without a
// list does the ordinary flattening. Each side starts again with the full `depth`.
void Path::RecCubicTo(Geom::Point const& s, Geom::Point const& sd, Geom::Point const& e, Geom::Point const& ed,
                      double tolerance, int depth, double ps, double pe, int k, bool relative,
                      std::vector<double> const& forced)
{
    std::vector<double> inside;
    inside.reserve(forced.size());
    // The interval is open because its ends already are, or will be, points of their own; keeping
    // them would also produce a piece with no parameter range.
    for (double t : forced)
        if (t > ps && t < pe)
            inside.push_back(t);
    std::sort(inside.begin(), inside.end());
    inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
    if (inside.empty()) {
        RecCubicTo(s, sd, e, ed, tolerance, depth, ps, pe, k, relative);
        return;
    }
    std::size_t const mi = inside.size() / 2;
    double const t = inside[mi];
    // Position of t within this piece, not within the whole command: for ps = 0.5, pe = 1 and t =
    // 0.75 it is 0.5.
    double const w = (t - ps) / (pe - ps);

    // de Casteljau on the control points.
    Geom::Point const p0 = s, p1 = s + sd / 3, p2 = e - ed / 3, p3 = e;
    Geom::Point const a = Geom::lerp(w, p0, p1), b = Geom::lerp(w, p1, p2), c = Geom::lerp(w, p2, p3);
    Geom::Point const ab = Geom::lerp(w, a, b), bc = Geom::lerp(w, b, c);
    Geom::Point const m = Geom::lerp(w, ab, bc);

    std::vector<double> const before(inside.begin(), inside.begin() + mi);
    std::vector<double> const after(inside.begin() + mi + 1, inside.end());
    // Three times the gap between neighbouring control points turns them back into tangents over
    // the piece's own 0..1 range. At w = 0.5 the first one is sd/2, matching the plain halving.
    RecCubicTo(p0, 3 * (a - p0), m, 3 * (m - ab), tolerance, depth, ps, t, k, relative, before);
    AddPoint(m, k, t, false);
    RecCubicTo(m, 3 * (bc - m), p3, 3 * (p3 - c), tolerance, depth, t, pe, k, relative, after);
}

// ---- arcs ----

void Path::DoArc(Geom::Point const& s, Geom::Point const& e, double rx, double ry, double angle, bool largeArc,
                 bool clockwise, double tolerance)
{
    if (!(tolerance > kMinArcTolerance))
        return;
    // Commands store the rotation in degrees; the arc helpers take radians.
    double const phi = angle * M_PI / 180.0;
    LivarotArc::Geometry g;
    if (!LivarotArc::solve(s, e, rx, ry, phi, largeArc, clockwise, g))
        return;  // the caller's end point makes it a straight segment
    double const delta = arcStep(tolerance, g.rx, g.ry);
    double const sweep = g.endAngle - g.startAngle;
    int const n = sectorCount(sweep, delta, false);
    if (n < 1)
        return;
    double const sigma = sweep / n;
    // Both ends are left out: the start is already in the polyline and the caller adds the end. A
    // quarter circle of radius 100 at tolerance 1 gets 6 sectors, so 5 points here.
    for (int j = 1; j < n; ++j)
        AddPoint(arcPoint(g, phi, g.startAngle + j * sigma), false);
}

void Path::DoArc(Geom::Point const& s, Geom::Point const& e, double rx, double ry, double angle, bool largeArc,
                 bool clockwise, double tolerance, int k, bool relative, std::vector<double> const& forcedIn)
{
    if (!(tolerance > kMinArcTolerance))
        return;
    double const phi = angle * M_PI / 180.0;
    LivarotArc::Geometry g;
    if (!LivarotArc::solve(s, e, rx, ry, phi, largeArc, clockwise, g))
        return;
    // The relative step does not depend on the radii: a tolerance of 0.01 gives 0.05 rad for an
    // arc of any size.
    double const delta = relative ? std::min(std::sqrt(tolerance) / 2, M_PI / 2) : arcStep(tolerance, g.rx, g.ry);
    double const sweep = g.endAngle - g.startAngle;

    // Splits the range 0..1 at the forced parameters and steps evenly within each span. With 0.25
    // forced on a quarter circle and a step of 0.283, the first span adds 0.125 and 0.25, and the
    // second adds 0.4, 0.55, 0.7 and 0.85.
    std::vector<double> bounds = cleanForced(forcedIn);
    bounds.push_back(1.0);
    double u = 0;
    for (std::size_t b = 0; b < bounds.size(); ++b) {
        double const v = bounds[b];
        bool const last = (b + 1 == bounds.size());
        int const c = sectorCount(sweep * (v - u), delta, true);
        // The last span ends at the arc's end point, which the caller adds. Earlier spans include
        // their end, as that is the forced point.
        int const count = last ? c - 1 : c;
        for (int j = 1; j <= count; ++j) {
            // The end of a span uses v itself, so a forced parameter is recorded exactly and not
            // as a rounded sum.
            double const param = (j == c) ? v : u + j * (v - u) / c;
            double const theta = g.startAngle + sweep * param;
            AddPoint(arcPoint(g, phi, theta), k, param, false);
        }
        u = v;
    }
}
