// Stroke polygon: the band around a polyline with its caps and joins, measured after
// normalisation under the non-zero rule.
#include "ops_test_support.h"
#include "shape_test_support.h"
#include "StrokeStyle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Area of the polygon that replaces a half circle of radius w: chords of the step angle
// 10/(w+10)+0.02 (single precision) and a last chord for what is left of π.
double halfDiscPolygonArea(double w)
{
    if (w < 0.5)
        return 0;
    float q = 10.0f / (static_cast<float>(w) + 10.0f);
    q += 0.02f;
    int const k = static_cast<int>(std::floor(M_PI / q));
    return 0.5 * w * w * (k * std::sin(q) + std::sin(M_PI - k * q));
}

double strokeArea(Path p, double w, JoinType join, ButtType butt, double miter = 4, bool close = false)
{
    Shape out;
    EXPECT_EQ(strokeShape(p, out, w, join, butt, miter, close), 0);
    EXPECT_EQ(polygonFault(out), "");
    return shapeArea(out);
}

}  // namespace

TEST(OpsStroke, SegmentAreasByCap)
{
    Path seg = polylinePath({{0, 0}, {10, 0}}, false);
    struct Case {
        ButtType butt;
        double w;
        double area;
    };
    Case const cases[] = {
        {ButtFlat, 1, 20},
        {ButtSquare, 1, 20 + 4},  // each square cap adds w·2w
        {ButtPointed, 1, 20 + 2},
        {ButtRound, 1, 20 + 2 * halfDiscPolygonArea(1)},
        {ButtRound, 0.4, 8},  // below half width 0.5 round caps are single edges
        {ButtFlat, 2.5, 50},
        {ButtSquare, 2.5, 50 + 4 * 2.5 * 2.5},
        {static_cast<ButtType>(9), 1, 20},  // unknown caps are flat
    };
    for (Case const& c : cases)
        EXPECT_NEAR(strokeArea(seg, c.w, JoinMiter, c.butt), c.area, 0.01) << c.butt << " " << c.w;
}

TEST(OpsStroke, LonePointIsADiscOnlyWithRoundCaps)
{
    Path dot;
    dot.MoveTo({5, 5});
    dot.LineTo({5, 5});
    EXPECT_NEAR(strokeArea(dot, 10, JoinRound, ButtRound), 2 * halfDiscPolygonArea(10), 0.05);
    for (ButtType b : {ButtFlat, ButtSquare, ButtPointed}) {
        Shape out;
        strokeShape(dot, out, 10, JoinRound, b, 4);
        EXPECT_EQ(out.numberOfEdges(), 0) << b;
    }
    // A half circle of half width 10 gets six intermediate points.
    Shape raw;
    int left = -1, right = -1;
    Path::DoButt(&raw, 10, ButtRound, {0, 0}, {1, 0}, left, right);
    EXPECT_EQ(raw.numberOfPoints(), 2 + 6);
    EXPECT_EQ(raw.numberOfEdges(), 7);
}

TEST(OpsStroke, CornerJoins)
{
    Path corner = polylinePath({{0, 0}, {10, 0}, {10, 10}}, false);
    struct Case {
        JoinType join;
        double miter;
        double area;
    };
    Case const cases[] = {
        {JoinMiter, 4, 40},      // tip at √2 from the corner
        {JoinMiter, 1.2, 39.5},  // tip too far: bevel
        {JoinBevel, 4, 39.5},
        {static_cast<JoinType>(7), 4, 39.5},  // unknown joins bevel
    };
    for (Case const& c : cases)
        EXPECT_NEAR(strokeArea(corner, 1, c.join, ButtFlat, c.miter), c.area, 0.01) << c.join << " " << c.miter;
    // A round join of radius 2: a polygonal quarter arc between the bevel and the square corner.
    double const round = strokeArea(corner, 2, JoinRound, ButtFlat);
    EXPECT_GT(round, 76 + 2 + 0.5);
    EXPECT_LT(round, 76 + M_PI + 1e-6);
    // Both turning directions give the same area.
    Path mirrored = polylinePath({{0, 0}, {10, 0}, {10, -10}}, false);
    EXPECT_NEAR(strokeArea(mirrored, 1, JoinMiter, ButtFlat), 40, 0.01);
}

TEST(OpsStroke, ClosedSquareWithFlagOrCoincidentEnd)
{
    std::vector<Geom::Point> sq = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    Path byFlag = polylinePath(sq, false);
    EXPECT_NEAR(strokeArea(byFlag, 1, JoinMiter, ButtRound, 4, true), 144 - 64, 0.01);
    sq.push_back({0, 0.000001});  // within 0.00001 of the start: closed without the flag
    Path byEnd = polylinePath(sq, false);
    EXPECT_NEAR(strokeArea(byEnd, 1, JoinMiter, ButtRound, 4, false), 144 - 64, 0.01);
    Path closed = polylinePath({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    EXPECT_NEAR(strokeArea(closed, 1, JoinBevel, ButtFlat, 4, true), 144 - 64 - 4 * 0.5, 0.01);
}

TEST(OpsStroke, RepeatedPointsAndHalfTurns)
{
    // Points repeated within squared distance 0.001 are no corners.
    Path rep = polylinePath({{0, 0}, {5, 0}, {5.01, 0}, {5.01, 0}, {10, 0}}, false);
    EXPECT_NEAR(strokeArea(rep, 1, JoinMiter, ButtFlat), 20, 0.01);
    // Out and back: the far end is closed by the join (round: a half disc).
    Path back = polylinePath({{0, 0}, {10, 0}, {2, 0}}, false);
    EXPECT_NEAR(strokeArea(back, 1, JoinBevel, ButtFlat), 20, 0.01);
    EXPECT_NEAR(strokeArea(back, 2, JoinRound, ButtFlat), 40 + halfDiscPolygonArea(2), 0.02);
    // Back onto the start point counts as closed: a half turn at both ends.
    Path loop = polylinePath({{0, 0}, {10, 0}, {0, 0}}, false);
    EXPECT_NEAR(strokeArea(loop, 2, JoinRound, ButtFlat), 40 + 2 * halfDiscPolygonArea(2), 0.02);
}

TEST(OpsStroke, SubPathsAddUp)
{
    Path two = polylinePath({{0, 0}, {10, 0}}, false);
    two.MoveTo({0, 20});
    two.LineTo({10, 20});
    EXPECT_NEAR(strokeArea(two, 1, JoinMiter, ButtFlat), 40, 0.01);
}

TEST(OpsStroke, BadInputDrawsNothingOrKeepsContent)
{
    Path seg = polylinePath({{0, 0}, {10, 0}}, false);
    seg.Convert(0.05);
    seg.Stroke(nullptr, false, 1, JoinMiter, ButtFlat, 4);  // no destination: nothing happens
    Shape raw;
    for (double w : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        seg.Stroke(&raw, false, w, JoinRound, ButtRound, 4);
        EXPECT_EQ(raw.numberOfEdges(), 0);
    }
    // The add flag keeps what is there.
    seg.Stroke(&raw, false, 1, JoinMiter, ButtFlat, 4);
    int const once = raw.numberOfEdges();
    seg.Stroke(&raw, false, 1, JoinMiter, ButtFlat, 4, true);
    EXPECT_EQ(raw.numberOfEdges(), 2 * once);
    // Points that are not numbers give no polyline, hence no stroke.
    Path bad = polylinePath({{0, 0}, {std::nan(""), 0}, {10, 0}}, false);
    Shape out;
    strokeShape(bad, out, 1, JoinRound, ButtRound, 4);
    EXPECT_EQ(out.numberOfEdges(), 0);
}

TEST(OpsStroke, JoinsAndCapsComeFromTheirNames)
{
    struct J {
        char const* text;
        JoinType join;
    };
    for (J c : {J{"round", JoinRound}, J{"bevel", JoinBevel}, J{"miter", JoinMiter}, J{"", JoinMiter},
                J{"miter-clip", JoinMiter}, J{"Round", JoinMiter}})
        EXPECT_EQ(joinTypeFromLineJoin(c.text), c.join) << c.text;
    struct B {
        char const* text;
        ButtType butt;
    };
    for (B c :
         {B{"round", ButtRound}, B{"square", ButtSquare}, B{"butt", ButtFlat}, B{"", ButtFlat}, B{"inherit", ButtFlat}})
        EXPECT_EQ(buttTypeFromLineCap(c.text), c.butt) << c.text;
    // The square cap really is the engine's square: a segment grows by w at both ends.
    Path seg = polylinePath({{0, 0}, {10, 0}}, false);
    EXPECT_NEAR(strokeArea(seg, 1, joinTypeFromLineJoin("miter"), buttTypeFromLineCap("square")), 24, 0.01);
}
