/*
 * Checks a Shape first as a graph and then as a filled region, reporting problems as text and
 * success as an empty string. The layers depend on each other: polygonFault runs
 * shapeInvariantFault before it uses edge ends as indices, and its winding pass counts on the
 * edge-pair pass having ruled out edges that meet away from their ends. Area and winding share one
 * orientation, with y growing downwards and the filled side on the left of an edge. fillPolygons
 * builds the raw input that tests then normalise.
 */
#include "shape_test_support.h"

#include <algorithm>
#include <cmath>
#include <sstream>

std::string shapeInvariantFault(Shape const& s)
{
    std::ostringstream out;
    int np = s.numberOfPoints(), ne = s.numberOfEdges();
    if (np > s.pointCapacity)
        return "point count above capacity";
    if (ne > s.edgeCapacity)
        return "edge count above capacity";
    // Length mismatches are gathered into one message, while the graph checks below stop at their
    // first fault. An array whose flag is off is not looked at.
    auto checkLen = [&](bool on, size_t len, char const* name) {
        if (on && static_cast<int>(len) != s.edgeCapacity)
            out << name << " length " << len << " != capacity; ";
    };
    checkLen(s.hasEdgeData, s.edgeData.size(), "edgeData");
    checkLen(s.hasSweepSrcData, s.sweepSrcData.size(), "sweepSrcData");
    checkLen(s.hasSweepDestData, s.sweepDestData.size(), "sweepDestData");
    checkLen(s.hasRasterData, s.rasterData.size(), "rasterData");
    checkLen(s.hasBackData, s.backData.size(), "backData");
    if (s.hasPointData && static_cast<int>(s.pointData.size()) != s.pointCapacity)
        out << "pointData length; ";
    if (!out.str().empty())
        return out.str();

    std::vector<int> seen(ne, 0);
    for (int p = 0; p < np; ++p) {
        auto const& pt = s.getPoint(p);
        int dI = 0, dO = 0, steps = 0, prev = -1;
        for (int e = pt.firstEdge; e >= 0; e = s.NextAt(p, e)) {
            // This test has to precede the use of e as an index, since seen holds only ne entries.
            if (e >= ne) {
                out << "point " << p << " lists edge " << e << " out of range";
                return out.str();
            }
            // A sound list names an edge at most once, so step ne + 1 proves a cycle and keeps the
            // walk from running for ever.
            if (++steps > ne) {
                out << "point " << p << " incidence list loops";
                return out.str();
            }
            auto const& ed = s.getEdge(e);
            if (ed.st != p && ed.en != p) {
                out << "edge " << e << " listed at " << p << " does not touch it";
                return out.str();
            }
            // The first edge must report -1 as its predecessor. Together with the lastEdge test
            // after the walk, this proves both link directions agree.
            if (s.PrevAt(p, e) != prev) {
                out << "edge " << e << " prev link at " << p << " broken";
                return out.str();
            }
            (ed.st == p ? dO : dI)++;
            seen[e]++;
            prev = e;
        }
        if (prev != pt.lastEdge) {
            out << "point " << p << " lastEdge " << pt.lastEdge << " != " << prev;
            return out.str();
        }
        if (dI != pt.dI || dO != pt.dO) {
            out << "point " << p << " degrees " << pt.dI << "/" << pt.dO << " != counted " << dI << "/" << dO;
            return out.str();
        }
    }
    for (int e = 0; e < ne; ++e) {
        auto const& ed = s.getEdge(e);
        if (ed.st >= np || ed.en >= np) {
            out << "edge " << e << " end out of range";
            return out.str();
        }
        if (ed.st >= 0 && ed.st == ed.en) {
            out << "edge " << e << " is a loop";
            return out.str();
        }
        // An edge from 2 to 5 must be listed twice, one with a single set end once, and one with
        // both ends at -1 not at all.
        int expected = (ed.st >= 0) + (ed.en >= 0);
        if (seen[e] != expected) {
            out << "edge " << e << " listed " << seen[e] << " times, expected " << expected;
            return out.str();
        }
    }
    return {};
}

double shapeArea(Shape const& s)
{
    // Shoelace sum, negated to suit y growing downwards. The square (0,0), (0,10), (10,10), (10,0)
    // has cross products 0, -100, -100 and 0, so a becomes 200 and the area is 100.
    double a = 0;
    for (auto const& e : s.edges) {
        if (e.st < 0 || e.en < 0)
            continue;
        a -= Geom::cross(s.points[e.st].x, s.points[e.en].x);
    }
    return a / 2;
}

namespace {
// Grid-scaled integer coordinates (exact in doubles for the sizes used in tests).
struct IPt {
    double x, y;
};
IPt scaled(Geom::Point const& p, double k)
{
    return {p[Geom::X] * k, p[Geom::Y] * k};
}
double orient(IPt a, IPt b, IPt c)
{
    // Positive when c lies clockwise of the direction a to b as seen on screen: a = (0,0), b =
    // (10,0), c = (0,5) gives 50, and c is below the line.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}
int sgn(double v)
{
    return (v > 0) - (v < 0);
}
bool onSegmentInterior(IPt a, IPt b, IPt p)
{
    if (orient(a, b, p) != 0)
        return false;
    // t is the projection of p on the segment, scaled by its length. Strict bounds leave the ends
    // out: on (0,0) to (4,0), p = (2,0) gives 8 against l = 16 and counts, while p = (4,0) gives
    // 16 and does not.
    double t = (p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y);
    double l = (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
    return t > 0 && t < l;
}

// Winding of q against every edge but `skip`, q taken a hair below (below=true) or above
// its line so that vertices on the ray's line are counted once.
int windingAt(Shape const& s, IPt q, int skip, bool below, double k)
{
    int w = 0;
    for (int i = 0; i < s.numberOfEdges(); ++i) {
        if (i == skip)
            continue;
        auto const& e = s.getEdge(i);
        IPt a = scaled(s.points[e.st].x, k), b = scaled(s.points[e.en].x, k);
        // A vertex level with q falls on one fixed side, so two edges meeting there and carrying
        // on downwards give one crossing. Horizontal edges have ca == cb and drop out.
        bool ca = below ? a.y > q.y : a.y >= q.y;
        bool cb = below ? b.y > q.y : b.y >= q.y;
        if (ca == cb)
            continue;
        // side of q relative to the edge's crossing with the ray's line
        double o = orient(a, b, q);
        // q left of the crossing: ray to the right crosses the edge
        bool crosses = (b.y > a.y) ? (o > 0) : (o < 0);
        if (!crosses)
            continue;
        // Edges going up the screen add 1 and those going down subtract 1, which makes the inside
        // of a contour with positive shapeArea wind to 1.
        w += (b.y < a.y) ? 1 : -1;
    }
    return w;
}
}  // namespace

std::string polygonFault(Shape const& s, bool checkWinding)
{
    std::ostringstream out;
    std::string inv = shapeInvariantFault(s);
    if (!inv.empty())
        return inv;
    if (!directedEulerian(&s))
        return "not Eulerian";
    int ne = s.numberOfEdges();
    for (auto const& p : s.points) {
        for (double v : {p.x[Geom::X], p.x[Geom::Y]}) {
            // Multiplying by 512 is exact in binary, so the comparison needs no tolerance:
            // coordinates must be whole multiples of 1/512.
            if (v * 512 != std::nearbyint(v * 512)) {
                out << "point off the grid " << v;
                return out.str();
            }
        }
    }
    // Scaled points are even integers, so halving a sum stays whole: 3/512 and 4/512 become 6 and
    // 8, with midpoint 7.
    const double k = 1024;  // midpoints are on the half grid
    std::vector<IPt> A(ne), B(ne);
    for (int i = 0; i < ne; ++i) {
        auto const& e = s.getEdge(i);
        // windingAt indexes points by both ends without a test of its own, so such edges must be
        // turned away here.
        if (e.st < 0 || e.en < 0)
            return "edge with a missing end";
        A[i] = scaled(s.points[e.st].x, k);
        B[i] = scaled(s.points[e.en].x, k);
        if (A[i].x == B[i].x && A[i].y == B[i].y)
            return "zero-length edge";
    }
    std::vector<int> order(ne);
    for (int i = 0; i < ne; ++i)
        order[i] = i;
    // Sorting by the left end lets the inner loop stop at the first edge that starts beyond maxX,
    // since the later ones start no further left.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return std::min(A[a].x, B[a].x) < std::min(A[b].x, B[b].x); });
    for (int oi = 0; oi < ne; ++oi) {
        int i = order[oi];
        double maxX = std::max(A[i].x, B[i].x);
        for (int oj = oi + 1; oj < ne; ++oj) {
            int j = order[oj];
            if (std::min(A[j].x, B[j].x) > maxX)
                break;
            if (std::max(A[i].y, B[i].y) < std::min(A[j].y, B[j].y) ||
                std::max(A[j].y, B[j].y) < std::min(A[i].y, B[i].y))
                continue;
            int o1 = sgn(orient(A[i], B[i], A[j])), o2 = sgn(orient(A[i], B[i], B[j]));
            int o3 = sgn(orient(A[j], B[j], A[i])), o4 = sgn(orient(A[j], B[j], B[i]));
            // Only a proper crossing has strictly opposite signs on both edges. An end lying on
            // the other edge makes a product 0 and is left to the next test, while a shared end is
            // allowed.
            if (o1 * o2 < 0 && o3 * o4 < 0) {
                out << "edges " << i << " and " << j << " cross";
                return out.str();
            }
            if (onSegmentInterior(A[i], B[i], A[j]) || onSegmentInterior(A[i], B[i], B[j]) ||
                onSegmentInterior(A[j], B[j], A[i]) || onSegmentInterior(A[j], B[j], B[i])) {
                out << "edges " << i << " and " << j << " touch inside";
                return out.str();
            }
            // Collinear edges that overlap in part have an end inside the other and were caught
            // above. Equal ends, in either direction, are the overlap still to be found.
            bool same = (A[i].x == A[j].x && A[i].y == A[j].y && B[i].x == B[j].x && B[i].y == B[j].y) ||
                        (A[i].x == B[j].x && A[i].y == B[j].y && B[i].x == A[j].x && B[i].y == A[j].y);
            if (same) {
                out << "edges " << i << " and " << j << " are duplicates";
                return out.str();
            }
        }
    }
    if (!checkWinding)
        return {};
    for (int i = 0; i < ne; ++i) {
        IPt m{(A[i].x + B[i].x) / 2, (A[i].y + B[i].y) / 2};
        int wl, wr;
        double dy = B[i].y - A[i].y;
        if (dy == 0) {
            bool rightward = B[i].x > A[i].x;  // left side is above
            int above = windingAt(s, m, i, false, k), belowW = windingAt(s, m, i, true, k);
            wl = rightward ? above : belowW;
            wr = rightward ? belowW : above;
        } else {
            // m lies on edge i, which is skipped, and its share is added by hand. A ray to the
            // right crosses edge i only when started on its left-hand screen side. For the
            // square's edge (0,0) to (0,10), w is 1 from the opposite side, giving wl = 1 and wr =
            // 0.
            int w = windingAt(s, m, i, true, k);
            if (dy > 0) {
                wl = w;
                wr = w - 1;
            } else {
                wl = w + 1;
                wr = w;
            }
        }
        if (wl != 1 || wr != 0) {
            out << "edge " << i << " has winding " << wl << " on its left and " << wr << " on its right";
            return out.str();
        }
    }
    return {};
}

void fillPolygons(Shape& s, std::vector<std::vector<Geom::Point>> const& polys)
{
    for (auto const& poly : polys) {
        // Indices continue after the points already present, and the modulo closes the ring: a
        // triangle added at first = 4 gets edges 4-5, 5-6 and 6-4.
        int first = s.numberOfPoints();
        int n = static_cast<int>(poly.size());
        for (auto const& p : poly)
            s.AddPoint(p);
        for (int i = 0; i < n; ++i)
            s.AddEdge(first + i, first + (i + 1) % n);
    }
}
