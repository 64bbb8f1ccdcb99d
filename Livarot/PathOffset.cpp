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

#include "PointOps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Joins that turn by less than this (the sine of the angle) are smooth.
constexpr double kSmoothTurn = 1e-9;
// A cubic whose curvature comes within this share of 1 / distance on the offset side is
// offset as lines: the fitted offset curve would fold or nearly fold there.
constexpr double kFoldShare = 0.8;
constexpr int kCurvatureSamples = 16;
constexpr int kMostLines = 256;
// Handles shorter than this share of the tolerance are stubs (see withoutStubs); a larger share
// would bend the tangents of small curves that are really drawn.
constexpr double kStubShare = 0.1;

Geom::Point leftOf(Geom::Point const& t)
{
    return Geom::Point(-t[Geom::Y], t[Geom::X]);
}

struct Segment {
    PathDescr const* command;
    Geom::Point from, to;
    Geom::Point startDir, endDir;  // unit tangents
};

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

struct Offsetter {
    Path* dest;
    double width, miter, tolerance;

    // From the end of one segment's copy, at corner v, to the start of the next one's.
    void join(Geom::Point const& v, Geom::Point const& in, Geom::Point const& out) const
    {
        Geom::Point const next = v + width * leftOf(out);
        double const turn = Geom::cross(in, out);
        if (std::fabs(turn) < kSmoothTurn && Geom::dot(in, out) > 0) {
            dest->LineTo(next);
            return;
        }
        if (turn * width > 0) {
            // The offset side is the inner side of the turn.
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

    void cubic(Segment const& s) const
    {
        auto const* c = static_cast<PathDescrCubicTo const*>(s.command);
        Geom::Point const p0 = s.from, p3 = c->position;
        Geom::Point const p1 = p0 + c->startTangent / 3.0, p2 = p3 - c->endTangent / 3.0;
        auto derivative = [&](double t) {
            double const u = 1 - t;
            return 3.0 * (u * u * (p1 - p0) + 2 * u * t * (p2 - p1) + t * t * (p3 - p2));
        };
        auto second = [&](double t) { return 6.0 * ((1 - t) * (p2 - 2.0 * p1 + p0) + t * (p3 - 2.0 * p2 + p1)); };
        bool folds = false;
        for (int k = 0; k <= kCurvatureSamples && !folds; ++k) {
            double const t = double(k) / kCurvatureSamples;
            Geom::Point const d1 = derivative(t);
            double const speed = Geom::L2(d1);
            if (!(speed > 1e-12))
                continue;
            double const curvature = Geom::cross(d1, second(t)) / (speed * speed * speed);
            folds = width * curvature >= kFoldShare;
        }
        if (!folds) {
            Path::outline_callback_data data;
            data.orig = nullptr;
            data.dest = dest;
            data.x1 = p0[Geom::X];
            data.y1 = p0[Geom::Y];
            data.x2 = p3[Geom::X];
            data.y2 = p3[Geom::Y];
            data.c.dx1 = c->startTangent[Geom::X];
            data.c.dy1 = c->startTangent[Geom::Y];
            data.c.dx2 = c->endTangent[Geom::X];
            data.c.dy2 = c->endTangent[Geom::Y];
            Path::RecStdCubicTo(&data, tolerance * tolerance, width, 8);
            return;
        }
        // Uniform steps keep a cubic's flattening within |P''|max / (8 n²). Their chords' directions
        // fall short of the tangent where it turns furthest, at an inflection, and there an
        // S-bend's offset reaches furthest round: the inflections are steps too, and every step is
        // turned through the curve's own tangent, so the offset passes every normal the curve has.
        double const bend = std::max(Geom::L2(second(0)), Geom::L2(second(1)));
        int const lines = std::clamp(int(std::ceil(std::sqrt(bend / (8.0 * tolerance)))), 2, kMostLines);
        std::vector<double> steps;
        for (int k = 1; k <= lines; ++k)
            steps.push_back(double(k) / lines);
        for (double t : inflections(p0, p1, p2, p3))
            steps.push_back(t);
        std::sort(steps.begin(), steps.end());
        struct Step {
            Geom::Point at, tangent, chord;  // the chord's unit direction, from the step before
            double length;
        };
        std::vector<Step> path{{p0, s.startDir, s.startDir, 0.0}};
        for (double const t : steps) {
            double const u = 1 - t;
            Geom::Point const p = u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
            double const length = Geom::L2(p - path.back().at);
            if (!(length > 0))
                continue;
            Geom::Point const chord = (p - path.back().at) / length;
            Geom::Point const tangent = derivative(t);
            double const speed = Geom::L2(tangent);
            path.push_back({p, t < 1 && speed > 1e-12 ? tangent / speed : chord, chord, length});
        }
        path.back().tangent = s.endDir;
        for (std::size_t k = 1; k < path.size(); ++k) {
            Step const& from = path[k - 1];
            Step const& step = path[k];
            if (k > 1)
                fan(from.at, from.chord, from.tangent, from.length);
            fan(from.at, from.tangent, step.chord, step.length);
            dest->LineTo(step.at + width * leftOf(step.chord));
        }
        fan(p3, path.back().chord, s.endDir, path.back().length);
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
    auto flush = [&]() {
        if (contour.empty())
            return;
        dest->MoveTo(contour.front().from + width * leftOf(contour.front().startDir));
        for (std::size_t i = 0; i < contour.size(); ++i) {
            Segment const& s = contour[i];
            if (s.command->type == descr_cubicto)
                o.cubic(s);
            else
                dest->LineTo(s.to + width * leftOf(s.endDir));
            o.join(s.to, s.endDir, contour[(i + 1) % contour.size()].startDir);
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
}
