// Normalisation and boolean operations on small exact cases.
#include "Shape.h"
#include "shape_test_support.h"

#include <gtest/gtest.h>

namespace {

using Poly = std::vector<Geom::Point>;

// Going towards +x first leaves the inside on the right, the opposite of what normalisation
// delivers, so tests using it also check the reorientation.
Poly rect(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Normalises raw polygons under a rule into `out`; returns the result code.
int normalise(Shape& out, std::vector<Poly> const& polys, FillRule rule = FillNonZero, bool invert = false)
{
    Shape raw;
    fillPolygons(raw, polys);
    return out.ConvertToShape(&raw, rule, invert);
}

}  // namespace

TEST(ShapeNormalise, SquareIsKeptWithInsideOnTheLeft)
{
    for (bool clockwise : {false, true}) {
        Poly p = rect(0, 0, 10, 10);
        if (clockwise)
            std::reverse(p.begin(), p.end());
        Shape s;
        ASSERT_EQ(normalise(s, {p}), 0);
        // Kind 1 marks a normalised polygon, which the ordinary boolean operations ask of their
        // operands.
        EXPECT_EQ(s.kind, 1);
        EXPECT_EQ(s.numberOfEdges(), 4);
        EXPECT_DOUBLE_EQ(shapeArea(s), 100);
        EXPECT_EQ(polygonFault(s), "");
    }
}

TEST(ShapeNormalise, FillRulesOnOverlapsAndRepeats)
{
    Poly sq = rect(0, 0, 10, 10);
    Poly rev(sq.rbegin(), sq.rend());
    // The two triangles have area 25 each and opposite directions, so the positive rule keeps one
    // and the other two rules keep both.
    Poly fig8 = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};  // two triangles meeting at (5,5)
    struct Case {
        char const* name;
        std::vector<Poly> polys;
        FillRule rule;
        double area;
    };
    // The overlapping squares share 5 x 5 = 25, giving 200 - 25 = 175 for non-zero and 175 - 25 =
    // 150 for odd-even. The nested ones give 100 - 36 = 64. Drawing a square twice makes its
    // winding 2, which non-zero keeps and odd-even drops.
    std::vector<Case> cases = {
        {"twice same direction, non-zero", {sq, sq}, FillNonZero, 100},
        {"twice same direction, odd-even", {sq, sq}, FillOddEven, 0},
        {"once each direction, non-zero", {sq, rev}, FillNonZero, 0},
        {"once each direction, odd-even", {sq, rev}, FillOddEven, 0},
        {"once each direction, positive", {sq, rev}, FillPositive, 0},
        {"overlap, non-zero", {rect(0, 0, 10, 10), rect(5, 5, 15, 15)}, FillNonZero, 175},
        {"overlap, odd-even", {rect(0, 0, 10, 10), rect(5, 5, 15, 15)}, FillOddEven, 150},
        {"figure eight, non-zero", {fig8}, FillNonZero, 50},
        {"figure eight, odd-even", {fig8}, FillOddEven, 50},
        {"figure eight, positive", {fig8}, FillPositive, 25},
        {"nested same direction, odd-even", {rect(0, 0, 10, 10), rect(2, 2, 8, 8)}, FillOddEven, 64},
        {"nested opposite, non-zero",
         {rect(0, 0, 10, 10),
          [] {
              // The inner square is reversed so that the windings cancel to 0 inside it, which is
              // what makes a hole under the non-zero rule.
              Poly r = rect(2, 2, 8, 8);
              return Poly(r.rbegin(), r.rend());
          }()},
         FillNonZero,
         64},
    };
    for (auto const& c : cases) {
        Shape s;
        ASSERT_EQ(normalise(s, c.polys, c.rule), 0) << c.name;
        EXPECT_NEAR(shapeArea(s), c.area, 1e-9) << c.name;
        EXPECT_EQ(polygonFault(s), "") << c.name;
        Shape inv;
        // Non-zero does not look at the sign of a winding, so the area must survive inversion. The
        // positive rule does look at it and is left out.
        if (c.rule == FillNonZero) {
            normalise(inv, c.polys, c.rule, true);
            EXPECT_NEAR(shapeArea(inv), c.area, 1e-9) << c.name << " inverted";
        }
    }
}

TEST(ShapeNormalise, DegenerateAndBadInput)
{
    // Both shapes are reused: s must be replaced by each conversion, and raw gains one edge at a
    // time to move from accepted to refused input.
    Shape s;
    Shape raw;
    raw.AddPoint({0, 0});
    raw.AddPoint({1, 1});
    raw.AddPoint({2, 2});
    EXPECT_EQ(s.ConvertToShape(&raw, FillNonZero), 0);  // isolated points
    EXPECT_EQ(s.numberOfEdges(), 0);
    raw.AddEdge(0, 1);
    // A single edge gives an empty result with code 0, although its ends are not balanced.
    EXPECT_EQ(s.ConvertToShape(&raw, FillNonZero), 0);  // one edge
    // Now point 0 has just an outgoing edge and point 2 just an incoming one, so no closed contour
    // can be formed.
    raw.AddEdge(1, 2);
    EXPECT_EQ(s.ConvertToShape(&raw, FillNonZero), ShapeInputError);  // not Eulerian
    EXPECT_EQ(s.ConvertToShape(nullptr, FillNonZero), ShapeInputError);
    Shape nan;
    fillPolygons(nan, {{{0, 0}, {std::nan(""), 1}, {1, 1}}});
    EXPECT_EQ(s.ConvertToShape(&nan, FillNonZero), ShapeInputError);
    Shape huge;
    // The coordinate is finite, so a NaN check alone would let it through, but it is far outside
    // the range of the grid.
    fillPolygons(huge, {{{0, 0}, {1e300, 1}, {1, 1}}});
    EXPECT_EQ(s.ConvertToShape(&huge, FillNonZero), ShapeInputError);
}

TEST(ShapeBoolean, SquaresExactAreas)
{
    struct Case {
        BooleanOp op;
        double area;
    };
    // The squares share 25 of their 100 each: 175 together, 100 - 25 = 75 for the difference and
    // 150 for the exclusion. The value 7 names no listed operation and must act as a union.
    for (Case c : {Case{BooleanUnion, 175}, Case{BooleanIntersection, 25}, Case{BooleanDifference, 75},
                   Case{BooleanExclusion, 150}, Case{static_cast<BooleanOp>(7), 175}}) {
        Shape a, b, r;
        normalise(a, {rect(0, 0, 10, 10)});
        normalise(b, {rect(5, 5, 15, 15)});
        ASSERT_EQ(r.Booleen(&a, &b, c.op), 0) << c.op;
        EXPECT_NEAR(shapeArea(r), c.area, 1e-9) << c.op;
        EXPECT_EQ(polygonFault(r), "") << c.op;
    }
}

TEST(ShapeBoolean, SharedSideDisappears)
{
    Shape a, b, r;
    normalise(a, {rect(0, 0, 10, 10)});
    normalise(b, {rect(10, 0, 20, 10)});
    ASSERT_EQ(r.Booleen(&a, &b, BooleanUnion), 0);
    EXPECT_DOUBLE_EQ(shapeArea(r), 200);
    EXPECT_EQ(polygonFault(r), "");
    // The area cannot reveal a leftover side, because two opposite edges on x = 10 would cancel in
    // it, so the edges are searched directly.
    for (auto const& e : r.edges) {
        Geom::Point pa = r.points[e.st].x, pb = r.points[e.en].x;
        EXPECT_FALSE(pa[Geom::X] == 10 && pb[Geom::X] == 10) << "shared side kept";
    }
}

TEST(ShapeBoolean, EmptyOperands)
{
    Shape sq, empty;
    normalise(sq, {rect(0, 0, 10, 10)});
    struct Case {
        BooleanOp op;
        bool emptyFirst;
        double area;
    };
    // The flag tells which operand is empty, which matters for the difference: empty minus square
    // is empty, square minus empty is the square.
    for (Case c : {Case{BooleanUnion, true, 100}, Case{BooleanUnion, false, 100}, Case{BooleanExclusion, true, 100},
                   Case{BooleanDifference, false, 100}, Case{BooleanDifference, true, 0},
                   Case{BooleanIntersection, false, 0}, Case{BooleanIntersection, true, 0}}) {
        Shape r;
        int code = c.emptyFirst ? r.Booleen(&empty, &sq, c.op) : r.Booleen(&sq, &empty, c.op);
        EXPECT_EQ(code, 0);
        EXPECT_DOUBLE_EQ(shapeArea(r), c.area) << c.op << c.emptyFirst;
        EXPECT_EQ(r.numberOfEdges() == 0, c.area == 0);
    }
    Shape r;
    // Refused operands are the same shape given twice, a null pointer and a raw contour that was
    // never normalised.
    EXPECT_EQ(r.Booleen(&sq, &sq, BooleanUnion), ShapeInputError);
    EXPECT_EQ(r.Booleen(&sq, nullptr, BooleanUnion), ShapeInputError);
    Shape raw;
    fillPolygons(raw, {rect(0, 0, 1, 1)});
    EXPECT_EQ(r.Booleen(&sq, &raw, BooleanUnion), ShapeInputError);  // not a polygon
}

TEST(ShapeBoolean, HoleAndCover)
{
    Shape outer, inner, r;
    normalise(outer, {rect(0, 0, 10, 10)});
    normalise(inner, {rect(2, 2, 8, 8)});
    ASSERT_EQ(r.Booleen(&outer, &inner, BooleanDifference), 0);
    EXPECT_DOUBLE_EQ(shapeArea(r), 64);
    // Four edges for the outline and four for the hole, with no edge joining them. The reversed
    // difference below must leave no edges at all.
    EXPECT_EQ(r.numberOfEdges(), 8);
    EXPECT_EQ(polygonFault(r), "");
    Shape cover;
    ASSERT_EQ(cover.Booleen(&inner, &outer, BooleanDifference), 0);
    EXPECT_EQ(cover.numberOfEdges(), 0);
}

// The polygon checker is the oracle of the random tests: make sure it sees faults.
TEST(ShapeTestSupport, PolygonCheckerReportsFaults)
{
    // The diagonals cross at (5,5), where the raw contour has no vertex.
    Shape crossing;
    fillPolygons(crossing, {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}});
    EXPECT_NE(polygonFault(crossing), "");
    Shape cw;
    // Filled in without normalising, this square already meets the rules, which shows that the
    // checker accepts good input as well.
    fillPolygons(cw, {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}});
    EXPECT_EQ(polygonFault(cw), "");
    Shape ccw;
    fillPolygons(ccw, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
    EXPECT_NE(polygonFault(ccw), "");  // inside on the right
    Shape offGrid;
    // 10.001 x 512 = 5120.512 is not whole, so the point lies off the grid.
    fillPolygons(offGrid, {{{0, 0}, {0, 10.001}, {10, 10}, {10, 0}}});
    EXPECT_NE(polygonFault(offGrid), "");
    Shape touching;  // a vertex of one square inside a side of the other
    fillPolygons(touching, {{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{10, 5}, {10, 8}, {20, 8}, {20, 5}}});
    EXPECT_NE(polygonFault(touching), "");
}

TEST(ShapeNormalise, KeepAllCutsWithoutChoosing)
{
    Shape raw, s;
    fillPolygons(raw, {rect(0, 0, 10, 10), rect(5, 5, 15, 15)});
    ASSERT_EQ(s.ConvertToShape(&raw, FillKeepAll), 0);
    // Each of the two crossings splits one edge of either square: 4 + 4 + 2 x 2 = 12 edges, and 8
    // + 2 = 10 points.
    EXPECT_EQ(s.numberOfEdges(), 12);  // both outlines, each cut at the two crossings
    EXPECT_EQ(s.numberOfPoints(), 10);
    EXPECT_EQ(polygonFault(s, false), "");
}

TEST(ShapeSweep, CoincidentPointsMergeAndIsolatedPointsVanish)
{
    // corner-touching squares from two sources share one point of degree 4
    Shape a, b, r;
    normalise(a, {rect(0, 0, 10, 10)});
    normalise(b, {rect(10, 10, 20, 20)});
    ASSERT_EQ(r.Booleen(&a, &b, BooleanUnion), 0);
    // Four and four corners with one shared make seven. Two contours pass through that corner, so
    // its incoming and outgoing edges add up to four.
    EXPECT_EQ(r.numberOfPoints(), 7);
    int corner = -1;
    for (int i = 0; i < r.numberOfPoints(); ++i)
        if (r.points[i].x == Geom::Point(10, 10))
            corner = i;
    ASSERT_GE(corner, 0);
    EXPECT_EQ(r.points[corner].dI + r.points[corner].dO, 4);
    // an isolated source point and a point less than half a grid step away from a vertex
    Shape raw, s;
    fillPolygons(raw, {rect(0, 0, 10, 10)});
    raw.AddPoint({50, 50});
    // Half a grid step is about 0.00098, so this vertex merges with the corner (0,0). Four corners
    // and two triangle points remain, and (50,50) vanishes because no edge uses it.
    fillPolygons(raw, {{{0.0004, 0.0003}, {-5, 3}, {-5, -3}}});
    ASSERT_EQ(s.ConvertToShape(&raw, FillNonZero), 0);
    EXPECT_EQ(s.numberOfPoints(), 6);
    EXPECT_EQ(polygonFault(s), "");
    // several crossings that snap to one grid point: a fan of thin triangles through (0,0)
    Shape fan, f;
    for (int k = 0; k < 6; ++k) {
        // The side from (-10,-t) to (10, t + 0.001) is at height 0.0005 for x = 0 whatever t is.
        // That is under half a grid step, so these crossings fall on the same grid point.
        double t = k * 0.5;
        fillPolygons(fan, {{{-10, -t}, {10, t + 0.001}, {10, t + 1}}});
    }
    ASSERT_EQ(f.ConvertToShape(&fan, FillNonZero), 0);
    EXPECT_EQ(polygonFault(f), "");
}

// Cut and slice split a shape along the edges of one path (named by its back data).
TEST(ShapeBoolean, CutAndSliceAlongAPath)
{
    Shape raw, sq, cut;
    for (auto p : {Geom::Point(0, 0), Geom::Point(0, 10), Geom::Point(10, 10), Geom::Point(10, 0)})
        raw.AddPoint(p);
    // The back data is made before the edges are added, so that the index returned by AddEdge has
    // a record to fill.
    raw.MakeBackData(true);
    for (int i = 0; i < 4; ++i)
        raw.backData[raw.AddEdge(i, (i + 1) % 4)] = {0, i + 1, 0, 1};
    ASSERT_EQ(sq.ConvertToShape(&raw, FillNonZero), 0);
    cut.AddPoint({-5, 5});
    cut.AddPoint({15, 5});
    cut.MakeBackData(true);
    // The path runs out and back, so each end has one edge in and one out. It encloses nothing and
    // would vanish if normalised, so it is passed to Booleen as it is.
    cut.backData[cut.AddEdge(0, 1)] = {1, 1, 0, 1};
    cut.backData[cut.AddEdge(1, 0)] = {1, 2, 0, 1};
    auto has = [](Shape const& s, Geom::Point a, Geom::Point b) {
        for (auto const& e : s.edges)
            if (s.points[e.st].x == a && s.points[e.en].x == b)
                return true;
        return false;
    };
    Shape c;
    // The last argument, 1, names the path to cut along, matching the first number in the back
    // data of the cut edges. The square's edges carry 0.
    ASSERT_EQ(c.Booleen(&sq, &cut, BooleanCut, 1), 0);
    EXPECT_TRUE(has(c, {0, 5}, {10, 5}) && has(c, {10, 5}, {0, 5}));  // both halves closed
    EXPECT_TRUE(directedEulerian(&c));
    Shape sl;
    ASSERT_EQ(sl.Booleen(&sq, &cut, BooleanSlice, 1), 0);
    // Four sides, of which those at x = 0 and x = 10 are each split at height 5, make six edges.
    EXPECT_EQ(sl.numberOfEdges(), 6);  // the outline, cut where the path crosses it
    EXPECT_FALSE(has(sl, {0, 5}, {10, 5}) || has(sl, {10, 5}, {0, 5}));
    EXPECT_DOUBLE_EQ(shapeArea(sl), 100);
    // coordinates the sweep grid cannot carry are refused
    Shape huge, far;
    fillPolygons(huge, {rect(0, 0, 1e9, 1)});
    // The mark is set by hand so that the refusal comes from the coordinate range and not from a
    // missing normalisation.
    huge.kind = 1;
    EXPECT_EQ(far.Booleen(&sq, &huge, BooleanUnion), ShapeInputError);
}
