// Offset of polygons: raw moved edges and one-sided joins, normalised under the positive rule.
#include "ops_test_support.h"
#include "path_test_support.h"
#include "shape_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Area of a convex polygon grown by d with mitred corners cut at distance e from each
// corner: A + d·P + d²·Σcot(θ/2), less (l − e)²·tan(θ/2) for every tip at l = d/sin(θ/2) > e.
double grownPolygonArea(std::vector<Geom::Point> const& poly, double d, double e)
{
    double area = 0, extra = 0;
    int const n = static_cast<int>(poly.size());
    for (int i = 0; i < n; ++i) {
        Geom::Point a = poly[i], b = poly[(i + 1) % n], c = poly[(i + 2) % n];
        area += Geom::cross(a, b) / 2;
        extra += d * Geom::L2(b - a);
        double const half = std::acos(Geom::dot(Geom::unit_vector(a - b), Geom::unit_vector(c - b))) / 2;
        extra += d * d / std::tan(half);
        double const l = d / std::sin(half);
        if (l > e)
            extra -= (l - e) * (l - e) * std::tan(half);
    }
    return std::fabs(area) + extra;
}

}  // namespace

TEST(OpsOffset, SquareGrowsAndShrinks)
{
    struct Case {
        double d;
        double area;
        int code;
    };
    // Shrinking by 4.9 leaves a square of side 0.2, its corners snapped to the 1/512 grid.
    Case const cases[] = {{1, 144, 0}, {-1, 64, 0}, {-6, 0, 0}, {2.5, 225, 0}, {-4.9, 0.04, 0}};
    for (Case const& c : cases) {
        Path sq = squarePath(10);
        Shape out;
        EXPECT_EQ(offsetShape(sq, out, c.d), c.code) << c.d;
        EXPECT_NEAR(shapeArea(out), c.area, 0.001) << c.d;
        EXPECT_EQ(polygonFault(out), "") << c.d;
    }
}

TEST(OpsOffset, JoinsAtGrownCorners)
{
    // Round joins approximate quarter circles; bevels cut the corners.
    Path sq = squarePath(10);
    Shape bevel, round;
    offsetShape(sq, bevel, 2, JoinBevel);
    EXPECT_NEAR(shapeArea(bevel), 100 + 80 + 4 * 2, 1e-6);
    offsetShape(sq, round, 2, JoinRound);
    EXPECT_GT(shapeArea(round), 188 + 1);
    EXPECT_LT(shapeArea(round), 180 + 4 * M_PI + 1e-6);
    // Width 0.4: the round joins fall back to single edges (the bevel).
    Shape thin;
    offsetShape(sq, thin, 0.4, JoinRound);
    EXPECT_NEAR(shapeArea(thin), 100 + 16 + 4 * 0.08, 0.02);  // the grid moves 0.4 to 205/512
}

TEST(OpsOffset, SharpCornersCutAtMiterLength)
{
    std::vector<Geom::Point> tri = {{0, 0}, {40, 4}, {0, 8}};  // a spike of about 11 degrees
    Path p = polylinePath(tri, true);
    p.Convert(0.05);
    Shape raw, poly;
    p.Fill(&raw, 0);
    poly.ConvertToShape(&raw, FillNonZero);
    for (double miter : {4.0, 100.0}) {
        // Growing a convex polygon gives a simple raw contour: its area is exact.
        Shape grown, clean;
        ASSERT_EQ(grown.MakeOffset(&poly, 1, JoinMiter, miter), 0);
        EXPECT_NEAR(shapeArea(grown), grownPolygonArea(tri, 1, miter), 1e-9) << miter;
        clean.ConvertToShape(&grown, FillPositive);
        EXPECT_EQ(polygonFault(clean), "");
        EXPECT_NEAR(shapeArea(clean), grownPolygonArea(tri, 1, miter), 0.1) << miter;
        // Nothing reaches farther than the miter length from the spike's tip.
        double maxX = 0;
        for (auto const& pt : grown.points)
            maxX = std::max(maxX, pt.x[Geom::X]);
        if (miter < 10)
            EXPECT_NEAR(maxX, 44, 1e-9);
        else
            EXPECT_NEAR(maxX, 40 + 1 / std::sin(std::atan(0.1)), 1e-9);
    }
}

TEST(OpsOffset, ResultCodesAndCopies)
{
    Path sq = squarePath(10);
    sq.Convert(0.05);
    Shape raw, poly, dest;
    sq.Fill(&raw, 0);
    // A raw fill is no polygon.
    EXPECT_EQ(dest.MakeOffset(&raw, 1, JoinMiter, 4), ShapeInputError);
    EXPECT_EQ(dest.numberOfEdges(), 0);
    poly.ConvertToShape(&raw, FillNonZero);
    EXPECT_EQ(dest.MakeOffset(&poly, 0, JoinMiter, 4), 0);  // a copy
    EXPECT_EQ(dest.numberOfEdges(), poly.numberOfEdges());
    EXPECT_DOUBLE_EQ(shapeArea(dest), 100);
    EXPECT_EQ(dest.MakeOffset(nullptr, 1, JoinMiter, 4), ShapeInputError);
    EXPECT_EQ(dest.MakeOffset(&dest, 1, JoinMiter, 4), ShapeInputError);
    EXPECT_EQ(dest.MakeOffset(&poly, std::nan(""), JoinMiter, 4), ShapeInputError);
    // A profile that leaves every point outside its radius moves nothing.
    Geom::Affine id = Geom::identity();
    EXPECT_EQ(dest.MakeOffset(&poly, 1, JoinMiter, 4, true, 100, 100, 5, &id), ShapeNothingToDo);
    EXPECT_EQ(dest.MakeOffset(&poly, 1, JoinMiter, 4, true, 0, 0, 1000, &id), 0);
    // Miter lengths that are not numbers bevel.
    Shape out;
    EXPECT_EQ(dest.MakeOffset(&poly, 1, JoinMiter, std::nan("")), 0);
    out.ConvertToShape(&dest, FillPositive);
    EXPECT_NEAR(shapeArea(out), 142, 1e-6);
}

TEST(OpsOffset, BackDataFollowsTheSource)
{
    Path sq = squarePath(10);
    sq.ConvertWithBackData(0.03);
    Shape raw, poly, grown;
    sq.Fill(&raw, 0);
    poly.ConvertToShape(&raw, FillNonZero);
    ASSERT_TRUE(poly.hasBackData);
    ASSERT_EQ(grown.MakeOffset(&poly, 1, JoinMiter, 4), 0);
    EXPECT_TRUE(grown.hasBackData);
    for (int e = 0; e < grown.numberOfEdges(); ++e)
        EXPECT_EQ(grown.backData[e].pathId, 0) << e;
    // The moved copies keep their source edge's command.
    int withCommand = 0;
    for (int e = 0; e < grown.numberOfEdges(); ++e)
        withCommand += grown.backData[e].commandIndex > 0;
    EXPECT_GE(withCommand, 3);
}

TEST(OpsOffset, TouchingContoursAndHoles)
{
    // A frame (square with a square hole) grown by 1: the hole shrinks.
    Path frame = squarePath(20);
    frame.MoveTo({5, 5});
    frame.LineTo({5, 15});
    frame.LineTo({15, 15});
    frame.LineTo({15, 5});
    frame.Close();
    Shape grown;
    offsetShape(frame, grown, 1);
    EXPECT_NEAR(shapeArea(grown), 22 * 22 - 8 * 8, 1e-6);
    Shape shrunk;
    offsetShape(frame, shrunk, -1);
    EXPECT_NEAR(shapeArea(shrunk), 18 * 18 - 12 * 12, 1e-6);
    // Two squares touching at a corner grow into one shape.
    Path two = squarePath(10);
    two.MoveTo({10, 10});
    two.LineTo({20, 10});
    two.LineTo({20, 20});
    two.LineTo({10, 20});
    two.Close();
    Shape both;
    offsetShape(two, both, 1);
    EXPECT_EQ(polygonFault(both), "");
    EXPECT_NEAR(shapeArea(both), 2 * 144 - 4, 1e-6);
}

TEST(OpsOffset, TweakGrowMatchesOffset)
{
    Path sq = squarePath(10);
    sq.Convert(0.05);
    Shape raw, poly, tweak, out;
    sq.Fill(&raw, 0);
    poly.ConvertToShape(&raw, FillNonZero);
    Geom::Affine id = Geom::identity();
    EXPECT_EQ(tweak.MakeTweak(0, &poly, 1, JoinMiter, 4, false, {0, 0}, {0, 0}, 1, &id), 0);
    out.ConvertToShape(&tweak, FillPositive);
    EXPECT_NEAR(shapeArea(out), 144, 1e-6);
    // Push moves every point by the vector: same area, moved bounds.
    EXPECT_EQ(tweak.MakeTweak(1, &poly, 1, JoinMiter, 4, false, {0, 0}, {3, 0}, 1, &id), 0);
    out.ConvertToShape(&tweak, FillPositive);
    EXPECT_NEAR(shapeArea(out), 100, 1e-6);
    out.CalcBBox();
    EXPECT_NEAR(out.bboxLeft, 3, 1e-9);
}
