// Polygons back to paths: plain contours and curve runs rebuilt from back data.
#include "Path.h"
#include "Shape.h"
#include "path_test_support.h"
#include "shape_test_support.h"

#include <gtest/gtest.h>

#include <2geom/pathvector.h>

#include <cmath>

namespace {

// Fills a path (flattened with back data when `back`) and normalises it under non-zero.
void shapeOf(Path& p, Shape& out, int pathId, bool back)
{
    if (back)
        p.ConvertWithBackData(0.05);
    else
        p.Convert(0.05);
    Shape raw;
    p.Fill(&raw, pathId, false, true, false);
    // A failed ASSERT returns from this helper alone, so the calling test carries on with whatever
    // `out` holds.
    ASSERT_EQ(out.ConvertToShape(&raw, FillNonZero), 0);
}

double areaOfPath(Path& p)
{
    Shape s;
    shapeOf(p, s, -1, false);
    return shapeArea(s);
}

// A circle of radius r about c drawn with four cubics, counter-clockwise on screen when `ccw`.
void circle(Path& p, Geom::Point c, double r, bool ccw = false)
{
    // The factor 3 turns a Bezier handle length into an end derivative: for r = 10 the handle is
    // about 5.52 and the tangent about 16.57.
    const double k = 0.5522847498 * r * 3;  // tangent length of a quarter circle in tangent form
    Geom::Point pts[4] = {c + Geom::Point(r, 0), c + Geom::Point(0, r), c + Geom::Point(-r, 0), c + Geom::Point(0, -r)};
    Geom::Point tan[4] = {{0, k}, {-k, 0}, {0, -k}, {k, 0}};
    p.MoveTo(pts[0]);
    for (int i = 1; i <= 4; ++i) {
        // The default order visits points 0, 1, 2, 3, 0, and `ccw` visits 0, 3, 2, 1, 0.
        // Travelling backwards also reverses the tangents, hence the negation below.
        int a = ccw ? (4 - (i - 1)) % 4 : i - 1;
        int b = ccw ? (4 - i) % 4 : i % 4;
        Geom::Point ta = ccw ? -tan[a] : tan[a];
        Geom::Point tb = ccw ? -tan[b] : tan[b];
        p.CubicTo(pts[b], ta, tb);
    }
    p.Close();
}

double maxDistance(Path const& from, Path const& to)
{
    Geom::PathVector a = from.MakePathVector(), b = to.MakePathVector();
    double worst = 0;
    for (auto const& path : a) {
        for (size_t i = 0; i < path.size_default(); ++i) {
            // Samples 21 positions per segment, both ends included. The measure is one-sided:
            // parts of `to` far from `from` go unnoticed, and an empty `from` gives 0, so tests
            // pair it with a swapped call or command counts.
            for (int k = 0; k <= 20; ++k) {
                Geom::Point q = path[i].pointAt(k / 20.0);
                auto t = b.nearestTime(q);
                // With no nearest point the distance becomes 1e9, so a missing result fails any
                // bound used here.
                worst = std::max(worst, t ? Geom::distance(q, b.pointAt(*t)) : 1e9);
            }
        }
    }
    return worst;
}

}  // namespace

TEST(ShapeToPath, SquareGivesMoveThreeLinesClose)
{
    Shape s;
    Shape raw;
    fillPolygons(raw, {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}});
    ASSERT_EQ(s.ConvertToShape(&raw, FillNonZero), 0);
    Path out;
    s.ConvertToForme(&out);
    // The fourth side gets no line of its own, as the close command draws it.
    EXPECT_EQ(commandTypes(out),
              (std::vector<int>{descr_moveto, descr_lineto, descr_lineto, descr_lineto, descr_close}));
    EXPECT_NEAR(areaOfPath(out), 100, 1e-9);
}

TEST(ShapeToPath, TinyShapeLeavesDestinationAlone)
{
    Shape s;
    Path out;
    out.MoveTo({1, 1});
    out.LineTo({2, 2});
    // `s` has no points or edges, and the two commands already in `out` must survive.
    s.ConvertToForme(&out);
    EXPECT_EQ(out.commands.size(), 2u);
}

TEST(ShapeToPath, SquaresTouchingAtACornerGiveTwoContours)
{
    Shape raw, s;
    // The corner (10,10) is entered once per square, so joining the two into one point is left to
    // ConvertToShape.
    fillPolygons(raw, {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{10, 10}, {10, 20}, {20, 20}, {20, 10}}});
    ASSERT_EQ(s.ConvertToShape(&raw, FillNonZero), 0);
    Path out;
    s.ConvertToForme(&out);
    EXPECT_EQ(countType(out, descr_moveto), 2);
    EXPECT_EQ(countType(out, descr_close), 2);
    // the second contour starts where the walk came back to, the shared corner
    EXPECT_EQ(countType(out, descr_lineto), 7);
    EXPECT_NEAR(areaOfPath(out), 200, 1e-9);
}

TEST(ShapeToPath, CircleOfCubicsRoundTrips)
{
    for (bool ccw : {false, true}) {
        Path src;
        circle(src, {3, 4}, 10, ccw);
        Shape s;
        shapeOf(src, s, 0, true);
        ASSERT_TRUE(s.hasBackData);
        Path out;
        // The position in this array matches the path id given to shapeOf, here 0.
        Path* sources[] = {&src};
        s.ConvertToForme(&out, 1, sources);
        EXPECT_EQ(countType(out, descr_lineto), 0) << ccw;
        EXPECT_GE(countType(out, descr_cubicto), 4) << ccw;
        // Four quarters give four cubics; a contour starting inside a quarter would split it and
        // give five.
        EXPECT_LE(countType(out, descr_cubicto), 5) << ccw;
        // Both directions are measured, so neither a stray piece in `out` nor a lost piece of
        // `src` can hide.
        EXPECT_LT(maxDistance(out, src), 0.01) << ccw;
        EXPECT_LT(maxDistance(src, out), 0.01) << ccw;
    }
}

TEST(ShapeToPath, CutCubicsBecomeRunsWithCornersAtCrossings)
{
    Path disc, bar;
    circle(disc, {0, 0}, 10);
    // The bar's long sides meet the circle at x = 9.54 and -9.54, the root of 100 - 9, so the
    // difference has four crossings, two for each cap.
    bar.MoveTo({-20, -3});
    bar.LineTo({20, -3});
    bar.LineTo({20, 3});
    bar.LineTo({-20, 3});
    bar.Close();
    Shape a, b, r;
    shapeOf(disc, a, 0, true);
    shapeOf(bar, b, 1, true);
    ASSERT_EQ(r.Booleen(&a, &b, BooleanDifference), 0);
    ASSERT_TRUE(r.hasBackData);
    Path out;
    Path* sources[] = {&disc, &bar};
    r.ConvertToForme(&out, 2, sources);
    // two caps, each: cubic runs, one line along the bar, corners at the crossings (the
    // crossing where a contour starts needs none)
    EXPECT_EQ(countType(out, descr_moveto), 2);
    EXPECT_EQ(countType(out, descr_lineto), 2);
    EXPECT_GE(countType(out, descr_cubicto), 4);
    EXPECT_EQ(countType(out, descr_forced), 3);
    // The reference is the flattened shape and not the exact cap area, so the tolerance has to
    // cover the difference between two flattenings.
    double expected = shapeArea(r);
    EXPECT_NEAR(areaOfPath(out), expected, 0.2);
    Path noSplit;
    // Shape and sources are unchanged, so the fourth argument alone accounts for the forced points
    // disappearing.
    r.ConvertToForme(&noSplit, 2, sources, true);
    EXPECT_EQ(countType(noSplit, descr_forced), 0);
}

TEST(ShapeToPath, ArcsKeepTheirSideInEitherDirection)
{
    for (bool clockwise : {false, true}) {
        Path half;
        half.MoveTo({-10, 0});
        // The ends are a full diameter apart, so both possible arcs are half circles and the last
        // flag alone picks the side.
        half.ArcTo({10, 0}, 10, 10, 0, false, clockwise);
        half.Close();
        Shape s;
        shapeOf(half, s, 0, true);
        Path out;
        Path* sources[] = {&half};
        s.ConvertToForme(&out, 1, sources);
        EXPECT_GE(countType(out, descr_arcto), 1);
        EXPECT_NEAR(areaOfPath(out), std::fabs(areaOfPath(half)), 0.1) << clockwise;
        // Area cannot tell the two halves apart, but distance can: the middle of an arc on the
        // wrong side would lie 10 from the closing line.
        EXPECT_LT(maxDistance(out, half), 0.01) << clockwise;
    }
}
