// Centre and angles of elliptical arcs.
#include "PathArc.h"

#include "Path.h"

#include <cmath>

namespace {

// Expects a vector on the unit circle and returns its angle in [0, 2π). The cosine alone cannot
// tell the upper half from the lower, so the sign of y decides: (0, -1) gives acos(0) = π/2, then
// 2π - π/2 = 3π/2.
double angleOf(Geom::Point const& v)
{
    double const x = v[Geom::X];
    // Rounding can push x slightly past ±1, where acos would return NaN.
    if (x <= -1)
        return M_PI;
    if (x >= 1)
        return 0;
    double a = std::acos(x);
    if (v[Geom::Y] < 0)
        a = 2 * M_PI - a;
    return a;
}

// The chord in the frame where the ellipse is the unit circle.
Geom::Point unitChord(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle)
{
    Geom::Point const d = end - start;
    // Rotating by minus `angle` lines the axes up with the ellipse before the radii are divided
    // out. With rx = 2, ry = 1 and angle 0, the chord (4, 0) becomes (2, 0), a diameter.
    double const c = std::cos(angle);
    double const n = std::sin(angle);
    return Geom::Point((c * d[Geom::X] + n * d[Geom::Y]) / rx, (c * d[Geom::Y] - n * d[Geom::X]) / ry);
}

}  // namespace

void ArcAnglesAndCenter(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle,
                        bool largeArc, bool clockwise, double& startAngle, double& endAngle, Geom::Point& center)
{
    Geom::Point q = unitChord(start, end, rx, ry, angle);
    double const k = Geom::dot(q, q);
    // Written as a negation so that NaN is caught as well as zero.
    if (!(k > 0) || !std::isfinite(k)) {
        // Coinciding ends (or unusable radii): no arc, and no angles to speak of.
        startAngle = endAngle = 0;
        center = start;
        return;
    }
    double h = 0;
    if (k < 4) {
        // Makes |o| = sqrt(1 - k/4), the distance from the centre of a unit circle to a chord of
        // length sqrt(k).
        h = std::sqrt(1 / k - 0.25);
    } else {
        // Radii too small for the chord: SVG scales them up until the chord is a
        // diameter, which puts both ends on the unit circle.
        q *= 2 / std::sqrt(k);
    }
    // Offset from the chord's midpoint to the centre, at right angles to the chord. For q = (1,
    // 1), h is 0.5 and o is (0.5, -0.5), so the ends seen from the centre are a = (-1, 0) at π and
    // b = (0, 1) at π/2.
    Geom::Point o = h * Geom::Point(q[Geom::Y], -q[Geom::X]);
    Geom::Point const a = -o - q / 2;
    Geom::Point const b = -o + q / 2;
    startAngle = angleOf(a);
    endAngle = angleOf(b);

    double const c = std::cos(angle);
    double const n = std::sin(angle);
    Geom::Point co(o[Geom::X] * rx, o[Geom::Y] * ry);
    co = Geom::Point(c * co[Geom::X] - n * co[Geom::Y], n * co[Geom::X] + c * co[Geom::Y]);

    // The other possible centre mirrors the first through the chord's midpoint. Seen from there,
    // each end is the opposite of what the other end was, hence the swap and the half turn.
    if ((clockwise && largeArc) || (!clockwise && !largeArc)) {
        co = -co;
        std::swap(startAngle, endAngle);
        startAngle += M_PI;
        endAngle += M_PI;
        if (startAngle >= 2 * M_PI)
            startAngle -= 2 * M_PI;
        if (endAngle >= 2 * M_PI)
            endAngle -= 2 * M_PI;
    }
    center = co + (start + end) / 2;
}

void Path::ArcAngles(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle,
                     bool largeArc, bool clockwise, double& startAngle, double& endAngle)
{
    Geom::Point center;
    ArcAnglesAndCenter(start, end, rx, ry, angle, largeArc, clockwise, startAngle, endAngle, center);
}

namespace LivarotArc {

double radiusScale(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle)
{
    Geom::Point const q = unitChord(start, end, rx, ry, angle);
    double const k = Geom::dot(q, q);
    if (k > 4 && std::isfinite(k))
        return std::sqrt(k) / 2;
    return 1;
}

bool solve(Geom::Point const& start, Geom::Point const& end, double rx, double ry, double angle, bool largeArc,
           bool clockwise, Geometry& out)
{
    if (!(rx > kDegenerateLength) || !(ry > kDegenerateLength))
        return false;
    if (!std::isfinite(rx) || !std::isfinite(ry) || !std::isfinite(angle) || !std::isfinite(start[Geom::X]) ||
        !std::isfinite(start[Geom::Y]) || !std::isfinite(end[Geom::X]) || !std::isfinite(end[Geom::Y]))
        return false;
    if (start == end)
        return false;
    double const s = radiusScale(start, end, rx, ry, angle);
    out.rx = rx * s;
    out.ry = ry * s;
    ArcAnglesAndCenter(start, end, out.rx, out.ry, angle, largeArc, clockwise, out.startAngle, out.endAngle,
                       out.center);
    // Both angles lie in [0, 2π), so one added turn is enough to give the sweep its direction.
    // Clockwise from π/2 to π becomes 5π/2 to π, a sweep of -3π/2.
    if (clockwise) {
        if (out.startAngle < out.endAngle)
            out.startAngle += 2 * M_PI;
    } else {
        if (out.startAngle > out.endAngle)
            out.startAngle -= 2 * M_PI;
    }
    return std::isfinite(out.startAngle) && std::isfinite(out.endAngle);
}

}  // namespace LivarotArc
