// Flattening of command lists into polylines.
#include "Path.h"
#include "path_test_support.h"

#include <gtest/gtest.h>

#include <2geom/curve.h>
#include <2geom/elliptical-arc.h>
#include <2geom/transforms.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using P = Geom::Point;

bool allFinite(Path const& path)
{
    for (auto const& pt : path.points)
        if (!std::isfinite(pt.position[Geom::X]) || !std::isfinite(pt.position[Geom::Y]))
            return false;
    return true;
}

// Largest distance from the polyline (its points and chord midpoints) to the single
// curve of a move-plus-one-segment path, with lib2geom as the oracle.
struct Deviation {
    double onCurve = 0;  // points themselves
    double chord = 0;    // chord midpoints
};

// Distance of a point to an elliptical arc, from the ellipse's own frame (lib2geom's
// nearestTime on arcs is only accurate to about 1e-5).
double arcDistance(Geom::EllipticalArc const& arc, P const& p)
{
    P const local = (p - arc.center()) * Geom::Rotate(-arc.rotationAngle().radians());
    P const unit(local[Geom::X] / arc.ray(Geom::X), local[Geom::Y] / arc.ray(Geom::Y));
    double const radial = std::fabs(Geom::L2(unit) - 1) * std::max(arc.ray(Geom::X), arc.ray(Geom::Y));
    if (!arc.containsAngle(Geom::atan2(unit)))
        return std::min(Geom::L2(p - arc.initialPoint()), Geom::L2(p - arc.finalPoint()));
    return radial;
}

Deviation deviation(Path const& path)
{
    Geom::PathVector const pv = path.MakePathVector();
    Geom::Curve const& curve = pv[0][0];
    auto const* arc = dynamic_cast<Geom::EllipticalArc const*>(&curve);
    Deviation d;
    for (std::size_t i = 0; i < path.points.size(); ++i) {
        P const p = path.points[i].position;
        double const dist = arc ? arcDistance(*arc, p) : Geom::L2(curve.pointAt(curve.nearestTime(p)) - p);
        d.onCurve = std::max(d.onCurve, dist);
        if (i > 0) {
            P const m = (p + path.points[i - 1].position) / 2;
            d.chord = std::max(d.chord, Geom::L2(curve.pointAt(curve.nearestTime(m)) - m));
        }
    }
    return d;
}

TEST(PathConversion, SmallPathsAndPointIndices)
{
    Path empty;
    empty.Convert(0.05);
    EXPECT_TRUE(empty.points.empty());

    Path closed;
    closed.MoveTo(P(0, 0));
    closed.LineTo(P(10, 0));
    closed.Close();
    closed.Convert(0.05);
    ASSERT_EQ(closed.points.size(), 3u);
    EXPECT_EQ(closed.points[0].kind, polyline_moveto);
    EXPECT_EQ(closed.points[1].kind, polyline_lineto);
    EXPECT_EQ(closed.points[2].position, P(0, 0));
    EXPECT_TRUE(closed.points[2].closesSubpath);
    EXPECT_FALSE(closed.points[1].closesSubpath);
    EXPECT_EQ(closed.commands[2]->pointIndex, 2);
    EXPECT_EQ(closed.points[2].commandIndex, -1);

    Path dup;
    dup.MoveTo(P(0, 0));
    dup.LineTo(P(0, 0));
    dup.Convert(0.05);
    EXPECT_EQ(dup.points.size(), 1u);
    EXPECT_EQ(dup.commands[1]->pointIndex, dup.commands[0]->pointIndex);

    Path noMove;
    noMove.MoveTo(P(0, 0));
    noMove.LineTo(P(5, 5));
    noMove.commands.erase(noMove.commands.begin());
    noMove.Convert(0.05);
    ASSERT_EQ(noMove.points.size(), 2u);
    EXPECT_EQ(noMove.points[0].position, P(0, 0));
    EXPECT_EQ(noMove.points[0].kind, polyline_moveto);
    EXPECT_EQ(noMove.commands[0]->pointIndex, 1);
}

TEST(PathConversion, EvenLinesCutStraightPieces)
{
    struct {
        double lineLength;
        int interior;
    } const cases[] = {{3.5, 3}, {3.0, 2}, {0.5, 0}, {1.0, 0}};
    for (auto const& c : cases) {
        Path path;
        path.MoveTo(P(0, 0));
        path.LineTo(P(c.lineLength, 0));
        path.ConvertEvenLines(1.0);
        ASSERT_EQ(static_cast<int>(path.points.size()), c.interior + 2) << c.lineLength;
        for (int k = 1; k <= c.interior; ++k)
            EXPECT_NEAR(path.points[k].position[Geom::X], k, 1e-12);
    }

    // The closing segment is cut too.
    Path square = squarePath(2);
    square.ConvertEvenLines(0.5);
    EXPECT_EQ(square.points.size(), 17u);
    EXPECT_TRUE(square.points.back().closesSubpath);
    EXPECT_EQ(square.commands[4]->pointIndex, 16);
}

TEST(PathConversion, CubicSubdivisionDepth)
{
    Path flat;
    flat.MoveTo(P(0, 0));
    flat.CubicTo(P(30, 0), P(30, 0), P(30, 0));  // control points on the chord
    flat.Convert(0.05);
    EXPECT_EQ(flat.points.size(), 2u);
    flat.ConvertEvenLines(1.0);  // chords over 4 are split: 30 -> 8 pieces
    EXPECT_EQ(flat.points.size(), 9u);
    flat.ConvertEvenLines(0.001);
    EXPECT_EQ(flat.points.size(), 257u);  // depth 8: at most 255 interior points

    Path wild;
    wild.MoveTo(P(0, 0));
    wild.CubicTo(P(1, 0), P(1e6, 1e6), P(-1e6, 1e6));
    wild.Convert(1e-9);
    EXPECT_EQ(wild.points.size(), 257u);
}

TEST(PathConversion, HalfCircleAtTolerance005)
{
    Path path;
    path.MoveTo(P(10, 0));
    path.ArcTo(P(-10, 0), 10, 10, 0, false, false);
    path.Convert(0.05);
    EXPECT_EQ(path.points.size(), 17u);  // 16 sectors: 15 interior points and both ends
    Deviation const d = deviation(path);
    EXPECT_LT(d.onCurve, 1e-9);
    EXPECT_LT(d.chord, 0.05);
    for (auto const& pt : path.points)
        EXPECT_GE(pt.position[Geom::Y], -1e-9);  // sweep flag 1 runs through positive y
}

TEST(PathConversion, RandomCurvesStayWithinTolerance)
{
    std::mt19937 rng(1234);
    std::uniform_real_distribution<double> coord(-50, 50);
    std::uniform_real_distribution<double> radius(0.5, 40);
    std::uniform_real_distribution<double> angle(-180, 180);
    std::bernoulli_distribution flag(0.5);
    double const tols[] = {0.05, 0.5, 0.01};
    for (int round = 0; round < 300; ++round) {
        double const tol = tols[round % 3];
        Path cubic;
        cubic.MoveTo(P(coord(rng), coord(rng)));
        cubic.CubicTo(P(coord(rng), coord(rng)), P(coord(rng), coord(rng)) * 3, P(coord(rng), coord(rng)) * 3);
        cubic.Convert(tol);
        Deviation d = deviation(cubic);
        EXPECT_LT(d.onCurve, 1e-6) << round;
        if (cubic.points.size() < 257) {  // not stopped by the depth limit
            EXPECT_LT(d.chord, tol) << round;
        }

        Path arc;
        arc.MoveTo(P(coord(rng), coord(rng)));
        arc.ArcTo(P(coord(rng), coord(rng)), radius(rng), radius(rng), angle(rng), flag(rng), flag(rng));
        for (int mode = 0; mode < 2; ++mode) {
            if (mode == 0)
                arc.Convert(tol);
            else
                arc.ConvertWithBackData(tol, false);
            ASSERT_TRUE(allFinite(arc));
            d = deviation(arc);
            // Undersized radii are scaled up as SVG does, so every point lies on the arc
            // (lib2geom's own scaled centre is off the chord midpoint by up to ~1e-5).
            EXPECT_LT(d.onCurve, 2e-5) << round << " mode " << mode;
            EXPECT_LT(d.chord, tol * 1.0001) << round << " mode " << mode;
        }
    }
}

TEST(PathConversion, DegenerateArcs)
{
    // Coinciding ends: nothing drawn, whatever the flags.
    for (bool large : {false, true}) {
        Path path;
        path.MoveTo(P(3, 3));
        path.ArcTo(P(3, 3), 5, 5, 0, large, true);
        path.Convert(0.05);
        EXPECT_EQ(path.points.size(), 1u);
        EXPECT_EQ(path.svg_dump_path().find("nan"), std::string::npos);
        path.ConvertWithBackData(0.05);
        EXPECT_EQ(path.points.size(), 1u);
        EXPECT_TRUE(Path::IsNulCurve(path.commands[1].get(), P(3, 3)));
    }

    // Flat radii: a straight segment.
    Path flat;
    flat.MoveTo(P(0, 0));
    flat.ArcTo(P(10, 0), 0, 5, 0, false, true);
    flat.Convert(0.05);
    EXPECT_EQ(flat.points.size(), 2u);

    // Radii far too small: scaled up to a half ellipse through both ends.
    Path small;
    small.MoveTo(P(0, 0));
    small.ArcTo(P(20, 0), 1, 1, 0, false, false);
    small.Convert(0.05);
    ASSERT_TRUE(allFinite(small));
    EXPECT_GT(small.points.size(), 10u);
    double maxY = 0;
    for (auto const& pt : small.points)
        maxY = std::max(maxY, std::fabs(pt.position[Geom::Y]));
    EXPECT_NEAR(maxY, 10, 0.01);

    // Tolerance above the diameter: the step is clamped instead of becoming NaN.
    for (double r : {0.05, 0.2, 0.45}) {
        Path tiny;
        tiny.MoveTo(P(0, 0));
        tiny.ArcTo(P(2 * r, 0), r, r, 0, true, true);
        tiny.Convert(1.0);
        EXPECT_TRUE(allFinite(tiny));
        tiny.ConvertWithBackData(1.0, false);
        EXPECT_TRUE(allFinite(tiny));
        EXPECT_LE(tiny.points.size(), 4u);
    }
}

TEST(PathConversion, AbsurdCoordinatesAreBounded)
{
    double const inf = std::numeric_limits<double>::infinity();
    double const nan = std::numeric_limits<double>::quiet_NaN();
    for (P bad : {P(inf, 0), P(0, nan), P(-inf, inf)}) {
        Path path;
        path.MoveTo(P(0, 0));
        path.LineTo(bad);
        path.LineTo(P(1, 1));
        path.ConvertEvenLines(0.05);
        EXPECT_TRUE(path.points.empty());
        path.Convert(0.05);
        EXPECT_TRUE(path.points.empty());
        path.ConvertWithBackData(0.05);
        EXPECT_TRUE(path.points.empty());
    }
    Path cubic;
    cubic.MoveTo(P(0, 0));
    cubic.CubicTo(P(1, 1), P(nan, 0), P(0, 0));
    cubic.Convert(0.05);
    EXPECT_TRUE(cubic.points.empty());

    // Huge but finite: the number of points per segment is capped.
    Path huge;
    huge.MoveTo(P(0, 0));
    huge.LineTo(P(1e9, 0));
    huge.ArcTo(P(-1e9, 0), 1e9, 1e9, 0, false, false);
    huge.ConvertEvenLines(0.05);
    EXPECT_LE(huge.points.size(), 2u * 65536 + 3);
    EXPECT_TRUE(allFinite(huge));

    // Unusable tolerances do not run away either.
    Path arc;
    arc.MoveTo(P(0, 0));
    arc.ArcTo(P(10, 0), 5, 5, 0, false, false);
    for (double tol : {nan, -1.0, 0.0}) {
        arc.Convert(tol);
        EXPECT_EQ(arc.points.size(), 2u);
    }
}

TEST(PathConversion, BackDataRecordsCommandAndParameter)
{
    Path path;
    path.MoveTo(P(0, 0));
    path.LineTo(P(10, 0));
    path.CubicTo(P(20, 10), P(0, 30), P(30, 0));
    path.Close();
    path.ConvertWithBackData(0.05);
    ASSERT_TRUE(path.hasBackData);
    EXPECT_EQ(path.points[0].commandIndex, 0);
    EXPECT_EQ(path.points[1].commandIndex, 1);
    EXPECT_EQ(path.points[1].param, 1.0);
    std::size_t i = 2;
    for (; path.points[i].commandIndex == 2 && path.points[i].param < 1.0; ++i) {
        double const scaled = path.points[i].param * 256;
        EXPECT_EQ(scaled, std::floor(scaled));  // k / 2^j
        EXPECT_GT(path.points[i].param, path.points[i - 1].commandIndex == 2 ? path.points[i - 1].param : 0.0);
    }
    EXPECT_GT(i, 3u);
    EXPECT_EQ(path.points[i].commandIndex, 2);
    EXPECT_EQ(path.points[i].param, 1.0);
    EXPECT_EQ(path.points[i + 1].commandIndex, 3);
    EXPECT_TRUE(path.points[i + 1].closesSubpath);
    // Convert leaves the back data off again.
    path.Convert(0.05);
    EXPECT_FALSE(path.hasBackData);
    EXPECT_EQ(path.points[1].commandIndex, -1);
}

TEST(PathConversion, ForcedSubdivisionsPlacePoints)
{
    Path path;
    path.MoveTo(P(0, 0));
    path.CubicTo(P(30, 0), P(30, 30), P(30, -30));
    path.ArcTo(P(50, 0), 10, 10, 0, false, false);
    path.forcedSubdivisions = {{1, 0.3}, {1, 0.7}, {2, 0.25}};
    path.ConvertWithBackData(0.05);
    std::vector<double> found;
    for (auto const& pt : path.points)
        for (auto const& f : path.forcedSubdivisions)
            if (pt.commandIndex == f.commandIndex && std::fabs(pt.param - f.param) < 1e-12)
                found.push_back(pt.param);
    EXPECT_EQ(found.size(), 3u);

    // The split point of the cubic lies on the cubic at its parameter.
    Geom::PathVector const pv = path.MakePathVector();
    for (auto const& pt : path.points) {
        if (pt.commandIndex == 1 && pt.param == 0.3) {
            EXPECT_LT(Geom::L2(pv[0][0].pointAt(0.3) - pt.position), 1e-9);
        }
        if (pt.commandIndex == 2 && pt.param == 0.25) {
            EXPECT_LT(Geom::L2(pv[0][1].pointAt(0.25) - pt.position), 1e-9);
        }
    }
}

TEST(PathConversion, ForcedCommandsBecomeForcedPoints)
{
    Path path;
    path.MoveTo(P(0, 0));
    path.ForcePoint();  // right after the move: refused
    path.LineTo(P(5, 0));
    path.ForcePoint();
    path.LineTo(P(5, 5));
    path.Convert(0.05);
    ASSERT_EQ(path.points.size(), 4u);
    EXPECT_EQ(path.commands[1]->pointIndex, -1);
    EXPECT_EQ(path.points[2].kind, polyline_forced);
    EXPECT_EQ(path.commands[3]->pointIndex, 2);
}

TEST(PathConversion, CubicTangentMatchesTheDerivative)
{
    P const s(1, 2), st(9, -3), e(7, 5), et(-6, 12);
    Path path;
    path.MoveTo(s);
    path.CubicTo(e, st, et);
    Geom::PathVector const pv = path.MakePathVector();
    Geom::Curve const& c = pv[0][0];
    for (double t : {0.0, 0.2, 0.5, 1.0}) {
        P tan;
        Path::CubicTangent(t, tan, s, st, e, et);
        P const ref = c.unitTangentAt(t) * Geom::L2(c.pointAndDerivatives(t, 1)[1]);
        EXPECT_LT(Geom::L2(tan - ref), 1e-9) << t;
    }
}

}  // namespace
