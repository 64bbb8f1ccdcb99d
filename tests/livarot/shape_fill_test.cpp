// Filling a polyline into a raw shape.
#include "Path.h"
#include "Shape.h"
#include "shape_test_support.h"

#include <gtest/gtest.h>

namespace {

// Builds small flattened paths from literal tables, fills them into a Shape and compares the
// points, edges and back data with hand-worked lists. The polyline helper replays a table of Pt
// rows into a Path, Fill turns that into a graph, and edgeList maps the graph back to coordinates.
// A row's cmd and t reach the path only when back data is on, and a forced row uses none of its
// coordinates.
struct Pt {
    double x, y;
    int kind;
    int cmd;
    double t;
};

void polyline(Path& p, std::vector<Pt> const& pts, bool back)
{
    p.SetBackData(back);
    p.ResetPoints();
    for (auto const& q : pts) {
        if (q.kind == polyline_forced) {
            p.AddForcedPoint();
            continue;
        }
        if (back)
            p.AddPoint({q.x, q.y}, q.cmd, q.t, q.kind == polyline_moveto);
        else
            p.AddPoint({q.x, q.y}, q.kind == polyline_moveto);
    }
}

// Resolves point indices to positions, so an expected list need not know which of two coincident
// points an edge uses. Edge order and direction still count.
std::vector<std::pair<Geom::Point, Geom::Point>> edgeList(Shape const& s)
{
    std::vector<std::pair<Geom::Point, Geom::Point>> out;
    for (auto const& e : s.edges)
        out.push_back({s.points[e.st].x, s.points[e.en].x});
    return out;
}

using Seg = std::pair<Geom::Point, Geom::Point>;

}  // namespace

TEST(ShapeFill, NullAndSinglePoint)
{
    Path p;
    polyline(p, {{1, 1, 1, 0, 0}}, false);
    p.Fill(nullptr);
    Shape s;
    s.AddPoint({5, 5});
    // By default the fill starts from an empty shape, so the old (5, 5) goes and a lone move adds
    // nothing; with the third argument set, below, that point stays.
    p.Fill(&s);
    EXPECT_EQ(s.numberOfPoints(), 0);
    s.AddPoint({5, 5});
    p.Fill(&s, -1, true);
    EXPECT_EQ(s.numberOfPoints(), 1);
}

TEST(ShapeFill, SubpathClosingTable)
{
    struct Case {
        char const* name;
        std::vector<Pt> pts;
        bool close;
        bool invert;
        // Counts stored points, including those left without an edge: the closed square has four
        // points but three edges.
        int points;
        std::vector<Seg> edges;
    };
    std::vector<Pt> closedSquare = {{0, 0, 1, 0, 0}, {10, 0, 0, 1, 1}, {10, 10, 0, 2, 1}, {0, 0, 0, 3, 1}};
    std::vector<Pt> line = {{0, 0, 1, 0, 0}, {10, 0, 0, 1, 1}};
    // Inverting swaps the ends of each edge but keeps the edge order. With closing on, an open
    // sub-path gets its own return edge, so (1, 0) goes back to (0, 0) and nothing joins it to (5,
    // 5).
    std::vector<Case> cases = {
        {"closed by its last point",
         closedSquare,
         true,
         false,
         4,
         {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 0}}}},
        {"closed, inverted", closedSquare, true, true, 4, {{{10, 0}, {0, 0}}, {{10, 10}, {10, 0}}, {{0, 0}, {10, 10}}}},
        {"open line closed", line, true, false, 2, {{{0, 0}, {10, 0}}, {{10, 0}, {0, 0}}}},
        {"open line left open", line, false, false, 2, {{{0, 0}, {10, 0}}}},
        {"near-duplicate point",
         {{0, 0, 1, 0, 0}, {0.000001, 0, 0, 1, 1}, {5, 5, 0, 2, 1}},
         false,
         false,
         3,
         {{{0, 0}, {5, 5}}}},
        {"forced point continues",
         {{0, 0, 1, 0, 0}, {4, 0, 0, 1, 1}, {4, 0, 2, 1, 1}, {4, 4, 0, 2, 1}},
         true,
         false,
         4,
         {{{0, 0}, {4, 0}}, {{4, 0}, {4, 4}}, {{4, 4}, {0, 0}}}},
        {"two sub-paths",
         {{0, 0, 1, 0, 0}, {1, 0, 0, 1, 1}, {5, 5, 1, 2, 0}, {6, 5, 0, 3, 1}},
         true,
         false,
         4,
         {{{0, 0}, {1, 0}}, {{1, 0}, {0, 0}}, {{5, 5}, {6, 5}}, {{6, 5}, {5, 5}}}},
    };
    for (auto const& c : cases) {
        Path p;
        polyline(p, c.pts, false);
        Shape s;
        p.Fill(&s, -1, false, c.close, c.invert);
        EXPECT_EQ(s.numberOfPoints(), c.points) << c.name;
        EXPECT_EQ(edgeList(s), c.edges) << c.name;
        EXPECT_EQ(shapeInvariantFault(s), "") << c.name;
    }
}

TEST(ShapeFill, ClosedSubpathLeavesDuplicateEndIsolated)
{
    Path p;
    polyline(p, {{0, 0, 1, 0, 0}, {10, 0, 0, 1, 1}, {10, 10, 0, 2, 1}, {0, 0, 0, 3, 1}}, false);
    Shape s;
    p.Fill(&s);
    // The third edge goes straight to point 0 because point 3 has the same position. Point 3 then
    // has no edges at all, which still counts as balanced.
    EXPECT_EQ(s.getEdge(2).en, 0);
    EXPECT_EQ(s.getPoint(3).dI + s.getPoint(3).dO, 0);
    EXPECT_TRUE(directedEulerian(&s));
}

TEST(ShapeFill, BackDataFollowsDirection)
{
    // move, line (cmd 1), a curve flattened into two pieces (cmd 2), open end
    std::vector<Pt> pts = {{0, 0, 1, 0, 0}, {10, 0, 0, 1, 1}, {10, 5, 0, 2, 0.5}, {10, 10, 0, 2, 1}};
    for (bool invert : {false, true}) {
        Path p;
        polyline(p, pts, true);
        Shape s;
        p.Fill(&s, 7, false, true, invert);
        ASSERT_TRUE(s.hasBackData);
        ASSERT_EQ(s.numberOfEdges(), 4);
        struct Expect {
            int cmd;
            double a, b;
        };
        // segment 0->1: params (0 from another command, 1); 1->2: (0, 0.5); 2->3: (0.5, 1); closing: (0, 1)
        std::vector<Expect> ex = {{1, 0, 1}, {2, 0, 0.5}, {2, 0.5, 1}, {0, 0, 1}};
        for (int e = 0; e < 4; ++e) {
            EXPECT_EQ(s.backData[e].pathId, 7);
            EXPECT_EQ(s.backData[e].commandIndex, ex[e].cmd) << e;
            // Inverting an edge also swaps its parameters: segment 1->2 runs from 0 to 0.5, or
            // from 0.5 to 0 when inverted, while its command stays 2.
            EXPECT_EQ(s.backData[e].paramStart, invert ? ex[e].b : ex[e].a) << e << invert;
            EXPECT_EQ(s.backData[e].paramEnd, invert ? ex[e].a : ex[e].b) << e << invert;
        }
    }
}

TEST(ShapeFill, JustAddAppends)
{
    Path a, b;
    polyline(a, {{0, 0, 1, 0, 0}, {1, 0, 0, 1, 1}, {1, 1, 0, 2, 1}}, false);
    polyline(b, {{5, 5, 1, 0, 0}, {6, 5, 0, 1, 1}, {6, 6, 0, 2, 1}}, false);
    Shape s;
    a.Fill(&s);
    b.Fill(&s, -1, true);
    ASSERT_EQ(s.numberOfPoints(), 6);
    ASSERT_EQ(s.numberOfEdges(), 6);
    EXPECT_EQ(s.getEdge(0).st, 0);
    // The second path's indices are shifted by the three points already stored, so its first edge
    // starts at 3.
    EXPECT_EQ(s.getEdge(3).st, 3);
    EXPECT_EQ(s.getPoint(3).x, Geom::Point(5, 5));
    EXPECT_EQ(shapeInvariantFault(s), "");
}
