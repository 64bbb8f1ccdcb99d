// The shape graph: edges, incidence lists, swaps, sorting and storage.
#include "Shape.h"
#include "shape_test_support.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

// Checks the point and edge graph of Shape with small hand-traced cases and with random runs.
// Edges sit in an array and are also threaded through a list at each of their end points, so the
// cases add, remove, swap, invert or sort and then compare indices, links and degrees. Many of
// them finish with shapeInvariantFault, which returns an empty string when it finds nothing wrong.
// Where edges get renumbered, back data serves as a tag that tells which edge is which.
void square(Shape& s)
{
    fillPolygons(s, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
}

}  // namespace

TEST(ShapeGraph, NewShapeIsEmptyPolygon)
{
    Shape s;
    EXPECT_EQ(s.kind, 1);
    EXPECT_EQ(s.numberOfPoints(), 0);
    EXPECT_EQ(s.pointCapacity, 0);
    EXPECT_FALSE(s.hasPointData || s.hasEdgeData || s.hasBackData);
    EXPECT_TRUE(directedEulerian(&s));
    // The two distance queries answer differently for a shape without edges: the distance is 0,
    // yet the point is not within 5 of it. One cannot be replaced by the other without handling
    // the empty case.
    EXPECT_EQ(distance(&s, {1, 1}), 0.0);
    EXPECT_FALSE(distanceLessThanOrEqual(&s, {1, 1}, 5));
}

TEST(ShapeGraph, RefusedEdgesLeaveShapeUnchanged)
{
    Shape s;
    s.AddPoint({0, 0});
    s.AddPoint({1, 0});
    s.AddPoint({2, 0});
    s.AddPoint({3, 0});
    EXPECT_EQ(s.AddEdge(3, 3), -1);
    EXPECT_EQ(s.AddEdge(-1, 2), -1);
    EXPECT_EQ(s.AddEdge(0, 9), -1);
    // A self-loop, a negative index and an index past the last point each return -1 and store
    // nothing, so the shape even keeps its polygon kind. Stored edges clear it to 0.
    EXPECT_EQ(s.numberOfEdges(), 0);
    EXPECT_EQ(s.kind, 1);
    // the plain form stores duplicates, the face form refuses them in either direction
    EXPECT_EQ(s.AddEdge(0, 1), 0);
    EXPECT_EQ(s.AddEdge(0, 1), 1);
    EXPECT_EQ(s.kind, 0);
    EXPECT_EQ(s.AddEdge(0, 2, -1, -1), 2);
    EXPECT_EQ(s.AddEdge(0, 2, -1, -1), -1);
    EXPECT_EQ(s.AddEdge(2, 0, -1, -1), -1);
    EXPECT_EQ(shapeInvariantFault(s), "");
}

TEST(ShapeGraph, SubEdgeRenamesTheFormerLastEdge)
{
    Shape s;
    square(s);
    s.MakeBackData(true);
    for (int e = 0; e < 4; ++e)
        s.backData[e].commandIndex = 100 + e;
    s.SubEdge(1);
    ASSERT_EQ(s.numberOfEdges(), 3);
    // former edge 3 (0,10)->(0,0) now has index 1 and carries its back data
    EXPECT_EQ(s.getEdge(1).st, 3);
    EXPECT_EQ(s.getEdge(1).en, 0);
    EXPECT_EQ(s.backData[1].commandIndex, 103);
    // Point 0 keeps its list order while the moved edge is renamed in it: the last entry was 3 and
    // is now 1.
    EXPECT_EQ(s.getPoint(0).firstEdge, 0);
    EXPECT_EQ(s.getPoint(0).lastEdge, 1);
    EXPECT_EQ(shapeInvariantFault(s), "");
    EXPECT_FALSE(directedEulerian(&s));
}

// Taking many edges out at once leaves the same graph, in the same order, as taking them out
// one by one with SubEdge, each swapped with the last edge; on graphs where edges share points
// in long incidence lists, and with the marked edges often at the end.
TEST(ShapeGraph, RemovingMarkedEdgesAtOnceMatchesRemovingThemOneByOne)
{
    std::mt19937 rng(97);
    for (int trial = 0; trial < 50; ++trial) {
        const int points = 3 + trial % 5, count = 5 + trial;
        std::vector<std::pair<int, int>> pairs;
        while (static_cast<int>(pairs.size()) < count) {
            const int st = static_cast<int>(rng() % points), en = static_cast<int>(rng() % points);
            // AddEdge refuses self-loops; filtering them here keeps edge e, pairs[e] and marked[e]
            // in step.
            if (st != en)
                pairs.emplace_back(st, en);
        }
        std::vector<char> marked(count);
        for (char& m : marked)
            m = rng() % 3 == 0;
        Shape one, all;
        for (Shape* s : {&one, &all}) {
            for (int p = 0; p < points; ++p)
                s->AddPoint({double(p), double(p * p)});
            s->MakeBackData(true);
            s->MakeEdgeData(true);
            for (const auto& [st, en] : pairs) {
                const int e = s->AddEdge(st, en);
                s->backData[e].commandIndex = e;  // who the edge was
                s->edgeData[e].weight = 10 + e;
            }
        }
        // e stays put after a removal because the former last edge now has that index and needs
        // its own test. The mark is looked up through commandIndex, since marks use the original
        // numbers.
        for (int e = 0; e < one.numberOfEdges();) {
            if (marked[one.backData[e].commandIndex])
                one.SubEdge(e);
            else
                ++e;
        }
        // Nothing has been renumbered in this shape yet, so marks by original number match its
        // current indices.
        all.removeEdges(marked);
        SCOPED_TRACE(trial);
        ASSERT_EQ(all.numberOfEdges(), one.numberOfEdges());
        EXPECT_EQ(shapeInvariantFault(all), "");
        for (int e = 0; e < all.numberOfEdges(); ++e) {
            const Shape::dg_arete &a = all.getEdge(e), &b = one.getEdge(e);
            EXPECT_EQ(all.backData[e].commandIndex, one.backData[e].commandIndex);
            EXPECT_EQ(all.edgeData[e].weight, one.edgeData[e].weight);
            EXPECT_EQ(std::vector<int>({a.st, a.en, a.nextAtStart, a.prevAtStart, a.nextAtEnd, a.prevAtEnd}),
                      std::vector<int>({b.st, b.en, b.nextAtStart, b.prevAtStart, b.nextAtEnd, b.prevAtEnd}));
        }
        for (int p = 0; p < points; ++p) {
            const Shape::dg_point &a = all.getPoint(p), &b = one.getPoint(p);
            EXPECT_EQ(std::vector<int>({a.firstEdge, a.lastEdge, a.dI, a.dO}),
                      std::vector<int>({b.firstEdge, b.lastEdge, b.dI, b.dO}));
        }
    }
}

TEST(ShapeGraph, InverseTwiceRestoresEdge)
{
    Shape s;
    square(s);
    s.MakeBackData(true);
    s.MakeEdgeData(true);
    s.backData[2] = {1, 2, 0.25, 0.75};
    // Edge 2 runs from (10, 10) to (0, 10). Turned round it enters point 2, which then has two
    // incoming edges and no outgoing one. The weight changes sign and the parameters swap, so 0.25
    // to 0.75 becomes 0.75 to 0.25.
    s.Inverse(2);
    EXPECT_EQ(s.getEdge(2).st, 3);
    EXPECT_EQ(s.getPoint(2).dI, 2);
    EXPECT_EQ(s.edgeData[2].weight, -1);
    EXPECT_EQ(s.backData[2].paramStart, 0.75);
    EXPECT_EQ(shapeInvariantFault(s), "");
    s.Inverse(2);
    EXPECT_EQ(s.getEdge(2).st, 2);
    EXPECT_EQ(s.getEdge(2).dx, Geom::Point(-10, 0));
    EXPECT_EQ(s.getPoint(2).dI, 1);
    EXPECT_EQ(s.getPoint(2).dO, 1);
    EXPECT_EQ(s.edgeData[2].weight, 1);
    EXPECT_EQ(s.backData[2].paramStart, 0.25);
    EXPECT_EQ(shapeInvariantFault(s), "");
}

TEST(ShapeGraph, SortPointsKeepsEdgesOnTheirPositions)
{
    Shape s;
    s.AddPoint({1, 2});
    s.AddPoint({0, 2});
    s.AddPoint({5, 1});
    s.AddEdge(0, 1);
    s.AddEdge(1, 2);
    // Order is by y, then x: (5, 1) comes first, and (0, 2) precedes (1, 2). Old points 0, 1, 2
    // become 2, 1, 0, and the edges must follow this renumbering.
    s.SortPoints();
    EXPECT_FALSE(s.needPointSorting);
    EXPECT_EQ(s.getPoint(0).x, Geom::Point(5, 1));
    EXPECT_EQ(s.getPoint(1).x, Geom::Point(0, 2));
    EXPECT_EQ(s.getPoint(2).x, Geom::Point(1, 2));
    EXPECT_EQ(s.points[s.getEdge(0).st].x, Geom::Point(1, 2));
    EXPECT_EQ(s.points[s.getEdge(0).en].x, Geom::Point(0, 2));
    EXPECT_EQ(s.points[s.getEdge(1).en].x, Geom::Point(5, 1));
    EXPECT_EQ(shapeInvariantFault(s), "");
}

TEST(ShapeGraph, SortEdgesTurnsClockwiseFromStraightUp)
{
    Shape s;
    int c = s.AddPoint({0, 0});
    int left = s.AddPoint({-1, 0}), down = s.AddPoint({0, 1}), right = s.AddPoint({1, 0}), up = s.AddPoint({0, -1});
    int eLeft = s.AddEdge(c, left), eDown = s.AddEdge(c, down), eRight = s.AddEdge(c, right), eUp = s.AddEdge(c, up);
    // Seen from c this edge also points right, so it ties with eRight; in the sorted list the
    // incoming one comes first.
    int eIn = s.AddEdge(right, c);  // incoming from the right
    s.SortEdges();
    std::vector<int> order;
    // NextAt needs the point as well, because an edge is threaded through two lists, one for each
    // end.
    for (int e = s.getPoint(c).firstEdge; e >= 0; e = s.NextAt(c, e))
        order.push_back(e);
    EXPECT_EQ(order, (std::vector<int>{eUp, eIn, eRight, eDown, eLeft}));
    EXPECT_EQ(shapeInvariantFault(s), "");
}

TEST(ShapeGraph, CapacitiesNeverShrinkAndArraysFollow)
{
    Shape s;
    s.MakeEdgeData(true);
    s.MakePointData(true);
    s.Reset(100, 100);
    s.Reset(10, 10);
    EXPECT_EQ(s.pointCapacity, 100);
    EXPECT_EQ(s.edgeCapacity, 100);
    // The side array is sized to the capacity, not to the number of edges, which is zero here.
    EXPECT_EQ(s.edgeData.size(), 100u);
    for (int i = 0; i < 150; ++i)
        s.AddPoint({double(i), 0});
    for (int i = 0; i + 1 < 150; ++i)
        s.AddEdge(i, i + 1);
    // Element 101 finds the array full, and the capacity grows to twice the old one plus one: 2 *
    // 100 + 1 = 201. That is enough for the 150 points and 149 edges.
    EXPECT_EQ(s.pointCapacity, 201);
    EXPECT_EQ(s.edgeCapacity, 201);
    EXPECT_EQ(shapeInvariantFault(s), "");
    EXPECT_EQ(s.pointData[149].rounded, Geom::Point(149, 0));
}

TEST(ShapeGraph, EulerianAndQueries)
{
    Shape tri;
    fillPolygons(tri, {{{0, 0}, {4, 0}, {0, 3}}});
    EXPECT_TRUE(directedEulerian(&tri));
    Shape open;
    open.AddPoint({0, 0});
    open.AddPoint({1, 0});
    open.AddPoint({2, 0});
    open.AddEdge(0, 1);
    open.AddEdge(1, 2);
    EXPECT_FALSE(directedEulerian(&open));
    // The closest edge lies on y = 0, one unit from (2, -1). The query with 1.0 shows that the
    // limit is inclusive.
    EXPECT_NEAR(distance(&tri, {2, -1}), 1.0, 1e-12);
    EXPECT_TRUE(distanceLessThanOrEqual(&tri, {2, -1}, 1.0));
    EXPECT_FALSE(distanceLessThanOrEqual(&tri, {2, -1}, 0.9));
    tri.CalcBBox();
    EXPECT_EQ(tri.bboxRight, 4);
    EXPECT_EQ(tri.bboxBottom, 3);
}

// Random operations must keep every structural invariant.
TEST(ShapeGraph, InvariantsHoldThroughRandomOperations)
{
    std::mt19937 rng(12345);
    Shape s;
    s.MakeEdgeData(true);
    s.MakeBackData(true);
    s.MakeSweepDestData(true);
    s.MakePointData(true);
    for (int step = 0; step < 20000; ++step) {
        int np = s.numberOfPoints(), ne = s.numberOfEdges();
        int op = rng() % 10;
        // max avoids a remainder by zero when the shape is empty; the guards in the cases keep
        // such an index from being used.
        auto rp = [&] { return int(rng() % std::max(np, 1)); };
        auto re = [&] { return int(rng() % std::max(ne, 1)); };
        switch (op) {
        case 0:
        case 1: s.AddPoint({double(rng() % 20), double(rng() % 20)}); break;
        case 2:
        case 3:
            if (np > 1)
                s.AddEdge(rp(), rp());
            break;
        case 4:
            if (ne)
                s.SubEdge(re());
            break;
        case 5:
            if (ne > 1)
                s.SwapEdges(re(), re(), re());
            break;
        case 6:
            if (np > 1)
                s.SwapPoints(rp(), rp());
            break;
        case 7:
            if (ne)
                s.Inverse(re());
            break;
        case 8:
            if (rng() % 20 == 0) {
                s.needPointSorting = true;
                s.SortPoints();
            } else if (ne && rng() % 2) {
                int e = re();
                // An earlier step may have cut this end already, leaving it negative, so only a
                // connected end is cut.
                if (s.getEdge(e).en >= 0 && s.getEdge(e).st != rp())
                    s.DisconnectEnd(e);
            }
            break;
        case 9:
            if (rng() % 10 == 0) {
                s.needEdgeSorting = true;
                s.SortEdges();
            } else if (np > 2 && rng() % 50 == 0)
                s.SubPoint(rp());
            break;
        }
        std::string fault = shapeInvariantFault(s);
        ASSERT_EQ(fault, "") << "after step " << step << " op " << op;
        // Edge additions are drawn twice as often as removals, so the graph would tend to keep
        // growing and the check after each step would get slower. Emptying it also sends the next
        // steps through a bare shape.
        if (s.numberOfEdges() > 300)
            s.Reset(0, 0);
    }
}
