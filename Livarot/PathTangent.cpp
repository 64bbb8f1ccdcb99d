// Position, unit tangent, speed and radius of curvature on single segments, and the
// test for segments without extent.
#include "Path.h"

#include "PathArc.h"

#include <cmath>

// The segment is parametrised linearly, so its speed is the same everywhere: len is simply the
// distance from start to fin, whatever at is. The parameter is not clamped, so values outside 0 to
// 1 give points on the extended line.
void Path::TangentOnSegAt(double at, Geom::Point const& start, PathDescrLineTo const& fin, Geom::Point& pos,
                          Geom::Point& tgt, double& len)
{
    Geom::Point const d = fin.position - start;
    double const l = Geom::L2(d);
    // Dividing by a length this small would give a meaningless direction, so the caller gets the
    // start point with a zero tangent and zero length.
    if (l <= kNumericZero) {
        pos = start;
        tgt = Geom::Point(0, 0);
        len = 0;
        return;
    }
    tgt = d / l;
    pos = (1 - at) * start + at * fin.position;
    len = l;
}

// Evaluates a Hermite cubic, whose start and end tangents are the full derivatives at its two
// ends. `before` asks for the direction of arrival instead of departure, which matters where the
// first derivative vanishes.
void Path::TangentOnCubAt(double at, Geom::Point const& start, PathDescrCubicTo const& fin, bool before,
                          Geom::Point& pos, Geom::Point& tgt, double& len, double& rad)
{
    Geom::Point const& S = start;
    Geom::Point const& E = fin.position;
    Geom::Point const& Ts = fin.startTangent;
    Geom::Point const& Te = fin.endTangent;
    // Centring the parameter on the middle gives the coefficients below. At u = -0.5 their sum
    // reduces to S, at u = 0.5 to E.
    double const u = at - 0.5;

    Geom::Point const A = Ts + Te - 2 * E + 2 * S;
    Geom::Point const B = (Te - Ts) / 2;
    Geom::Point const C = (6 * E - 6 * S - Ts - Te) / 4;
    Geom::Point const D = (4 * S + 4 * E - Te + Ts) / 8;

    pos = u * u * u * A + u * u * B + u * C + D;
    Geom::Point const f1 = 3 * u * u * A + 2 * u * B + C;
    Geom::Point const f2 = 6 * u * A + 2 * B;
    Geom::Point const f3 = 6 * A;
    // These zeros are what the caller gets when all three derivatives are too short to give a
    // direction.
    len = 0;
    rad = 0;
    tgt = Geom::Point(0, 0);

    double const l1 = Geom::L2(f1);
    if (l1 > kDegenerateLength) {
        len = l1;
        double const c = Geom::cross(f1, f2);
        // The radius is signed: it is positive when the curve turns left as displayed. Zero means
        // no curvature here, not a sharp point.
        rad = (c != 0) ? -l1 * l1 * l1 / c : 0;
        tgt = f1 / l1;
        return;
    }
    // With no speed the curve moves along its second derivative on both sides of the point, so it
    // leaves along f2 and arrives against it. len stays 0 although the tangent is a unit vector.
    double const l2 = Geom::L2(f2);
    if (l2 > kDegenerateLength) {
        double const c = Geom::cross(f2, f3);
        rad = (c != 0) ? -l2 * l2 * l2 / c : 0;
        tgt = f2 / l2;
        if (before)
            tgt = -tgt;
        return;
    }
    double const l3 = Geom::L2(f3);
    if (l3 > kDegenerateLength) {
        // Where the first two derivatives vanish the curve leaves and arrives along the third
        // (B(t0 + s) - B(t0) ~ s^3 f3 / 6 on either side), so it is not turned round for `before`.
        rad = 100000000;
        tgt = f3 / l3;
    }
}

void Path::TangentOnArcAt(double at, Geom::Point const& start, PathDescrArcTo const& fin, Geom::Point& pos,
                          Geom::Point& tgt, double& len, double& rad)
{
    pos = start;
    tgt = Geom::Point(0, 0);
    double const phi = fin.angle * M_PI / 180.0;
    LivarotArc::Geometry g;
    // On failure pos and tgt keep the start point and zero vector set above. A caller that reads
    // len and rad must initialise them for the flat case.
    if (!LivarotArc::solve(start, fin.position, fin.rx, fin.ry, phi, fin.largeArc, fin.clockwise, g)) {
        // Flat radii leave length and radius untouched; an arc without extent has none.
        if (fin.rx > kDegenerateLength && fin.ry > kDegenerateLength) {
            len = 0;
            rad = 0;
        }
        return;
    }
    double const ca = std::cos(phi);
    double const sa = std::sin(phi);
    double const rx = g.rx;
    double const ry = g.ry;
    double const beta = g.startAngle * (1 - at) + g.endAngle * at;
    double const cb = std::cos(beta);
    double const sb = std::sin(beta);

    pos = g.center + Geom::Point(ca * rx * cb - sa * ry * sb, sa * rx * cb + ca * ry * sb);
    // gv is the derivative of the position by beta with its sign reversed, gd the second
    // derivative with its own sign. The branches below depend on that difference.
    Geom::Point const gv(ca * rx * sb + sa * ry * cb, sa * rx * sb - ca * ry * cb);
    Geom::Point const gd(-ca * rx * cb + sa * ry * sb, -sa * rx * cb - ca * ry * sb);
    double const l = Geom::L2(gv);
    // This speed is per radian of beta, while the segment and cubic versions give it per unit of
    // at.
    len = l;
    double const c = Geom::cross(gv, gd);
    // Clockwise travel runs towards smaller beta, which is the way gv points. On a circle of
    // radius r at beta 0, gv is (0, -r) and gd is (-r, 0), so the cross product is -r² and rad is
    // r; the other direction gives -r.
    if (fin.clockwise) {
        rad = (c != 0) ? -l * l * l / c : 0;
        tgt = gv / l;
    } else {
        rad = (c != 0) ? l * l * l / c : 0;
        tgt = -gv / l;
    }
}

bool Path::IsNulCurve(PathDescr const* cmd, Geom::Point const& curX)
{
    if (cmd == nullptr)
        return true;
    switch (cmd->type) {
    case descr_lineto: {
        auto const* d = static_cast<PathDescrLineTo const*>(cmd);
        return Geom::LInfty(d->position - curX) < kSamePointTolerance;
    }
    case descr_cubicto: {
        auto const* d = static_cast<PathDescrCubicTo const*>(cmd);
        // A, B and C are the cubic, square and linear coefficients of the curve. All three must
        // vanish, because a curve whose ends coincide can still draw a loop when its tangents are
        // not zero.
        Geom::Point const A = 2 * (curX - d->position) + d->startTangent + d->endTangent;
        Geom::Point const B = 3 * (d->position - curX) - 2 * d->startTangent - d->endTangent;
        Geom::Point const C = d->startTangent;
        return Geom::LInfty(A) < kDegenerateLength && Geom::LInfty(B) < kDegenerateLength &&
               Geom::LInfty(C) < kDegenerateLength;
    }
    case descr_arcto: {
        auto const* d = static_cast<PathDescrArcTo const*>(cmd);
        // An arc whose ends coincide draws nothing, whatever its large flag says: SVG
        // omits it, and its tangent is undefined.
        return Geom::LInfty(d->position - curX) < kSamePointTolerance;
    }
    // Any other command type counts as having no extent.
    default: return true;
    }
}
