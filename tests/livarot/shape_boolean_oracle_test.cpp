// Boolean operations and normalisation checked against independent computations on thousands
// of seeded random cases: Boost.Geometry for simple polygons, and point membership by winding
// number for self-intersecting contours under each fill rule.
#include "Shape.h"
#include "boost_polygon.h"
#include "shape_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

namespace bg = boost::geometry;

namespace {

// Includes the closing side through the modulo. The tests scale their area tolerance by this
// length, because moving vertices to a grid shifts area in proportion to the sides.
double perimeter(Poly const& p)
{
    double l = 0;
    for (size_t i = 0; i < p.size(); ++i)
        l += Geom::distance(p[i], p[(i + 1) % p.size()]);
    return l;
}

std::string describe(Poly const& p)
{
    // Seventeen digits reproduce a double exactly, and the braces let a failing polygon be pasted
    // back as an initialiser.
    std::ostringstream o;
    o.precision(17);
    for (auto const& q : p)
        o << "{" << q[Geom::X] << "," << q[Geom::Y] << "},";
    return o.str();
}

// A star-shaped polygon around c: sorted random angles, random radii.
Poly star(std::mt19937& rng, Geom::Point c, double rMin, double rMax, int n, bool snap)
{
    // Sorting the angles makes the vertices go once around c. A wide gap between angles or the
    // rounding can still spoil the polygon, so callers check validity before using it.
    std::uniform_real_distribution<double> ang(0, 2 * M_PI), rad(rMin, rMax);
    std::vector<double> a(n);
    for (auto& v : a)
        v = ang(rng);
    std::sort(a.begin(), a.end());
    Poly p;
    for (double t : a) {
        Geom::Point q = c + rad(rng) * Geom::Point(std::cos(t), std::sin(t));
        if (snap)
            q = Geom::Point(std::round(q[Geom::X]), std::round(q[Geom::Y]));
        // Rounding can put neighbours on the same point. Repeats are dropped here and the
        // wrap-around pair after the loop, so fewer than n points may come back.
        if (p.empty() || q != p.back())
            p.push_back(q);
    }
    if (p.size() > 1 && p.front() == p.back())
        p.pop_back();
    return p;
}

Poly randomRect(std::mt19937& rng, bool snap)
{
    std::uniform_real_distribution<double> u(-20, 20);
    double x0 = u(rng), x1 = u(rng), y0 = u(rng), y1 = u(rng);
    if (snap) {
        x0 = std::round(x0);
        x1 = std::round(x1);
        y0 = std::round(y0);
        y1 = std::round(y1);
    }
    // Equal coordinates, likely after rounding, would give a rectangle without area, so the side
    // is widened by one. The corners are not ordered, so both drawing directions occur.
    if (x0 == x1)
        x1 += 1;
    if (y0 == y1)
        y1 += 1;
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Booleen takes normalised operands, so each raw contour goes through ConvertToShape first. True
// means the result code was 0.
bool normaliseInto(Shape& s, Poly const& p)
{
    Shape raw;
    fillPolygons(raw, {p});
    return s.ConvertToShape(&raw, FillNonZero) == 0;
}

double boostArea(BPolygon const& a, BPolygon const& b, BooleanOp op)
{
    // The result is a multi-polygon because one operation can leave several pieces, and its area
    // already subtracts the holes.
    BMulti out;
    switch (op) {
    case BooleanUnion: bg::union_(a, b, out); break;
    case BooleanIntersection: bg::intersection(a, b, out); break;
    case BooleanDifference: bg::difference(a, b, out); break;
    default: bg::sym_difference(a, b, out); break;
    }
    return bg::area(out);
}

// What the edge from a to b adds to the winding number of q (y down, inside-left positive).
int edgeWinding(Geom::Point a, Geom::Point b, Geom::Point q)
{
    // The comparison is strict at both ends, so a vertex exactly at the height of q counts as not
    // above it. A ray through a vertex is then not counted twice, and horizontal edges drop out.
    bool ca = a[Geom::Y] > q[Geom::Y], cb = b[Geom::Y] > q[Geom::Y];
    if (ca == cb)
        return 0;
    // The sign of the cross product keeps the edges that a ray from q towards +x meets. For the
    // square (0,0), (0,10), (10,10), (10,0) and q = (5,5), the side from (10,10) to (10,0) gives
    // -50 and adds 1, while the opposite side adds nothing.
    double o = Geom::cross(b - a, q - a);
    bool crosses = b[Geom::Y] > a[Geom::Y] ? o > 0 : o < 0;
    if (!crosses)
        return 0;
    return b[Geom::Y] < a[Geom::Y] ? 1 : -1;
}

// Winding number of q with respect to a closed contour.
int windingOf(Poly const& p, Geom::Point q)
{
    int w = 0;
    for (size_t i = 0; i < p.size(); ++i)
        w += edgeWinding(p[i], p[(i + 1) % p.size()], q);
    return w;
}

// Winding of q with respect to a shape's edges.
int windingOf(Shape const& s, Geom::Point q)
{
    int w = 0;
    // Edges are summed in storage order, since winding does not depend on how they link up.
    // Sharing edgeWinding with the contour version makes both results comparable.
    for (auto const& e : s.edges)
        w += edgeWinding(s.points[e.st].x, s.points[e.en].x, q);
    return w;
}

double distanceToContour(Poly const& p, Geom::Point q)
{
    double best = 1e300;
    for (size_t i = 0; i < p.size(); ++i) {
        Geom::Point a = p[i], b = p[(i + 1) % p.size()];
        Geom::Point d = b - a;
        // The tiny lower bound keeps a zero-length side from dividing by zero: the numerator is 0
        // as well, so t is 0 and the distance is to that point.
        double t = std::clamp(Geom::dot(q - a, d) / std::max(Geom::dot(d, d), 1e-300), 0.0, 1.0);
        best = std::min(best, Geom::distance(q, a + t * d));
    }
    return best;
}

}  // namespace

TEST(ShapeBooleanOracle, RandomPairsAgreeWithBoostGeometry)
{
    std::mt19937 rng(20240611);
    int checked = 0;
    const BooleanOp ops[] = {BooleanUnion, BooleanIntersection, BooleanDifference, BooleanExclusion};
    for (int iter = 0; iter < 1500; ++iter) {
        // The three kinds take turns: free stars, stars on whole coordinates that often share
        // points or lines, and rectangles, which are rounded on odd iterations.
        int kind = iter % 3;
        Poly pa, pb;
        std::uniform_real_distribution<double> cpos(-6, 6);
        if (kind == 0) {
            pa = star(rng, {cpos(rng), cpos(rng)}, 3, 15, 3 + rng() % 30, false);
            pb = star(rng, {cpos(rng), cpos(rng)}, 3, 15, 3 + rng() % 30, false);
        } else if (kind == 1) {
            pa = star(rng, {std::round(cpos(rng)), std::round(cpos(rng))}, 2, 12, 3 + rng() % 12, true);
            pb = star(rng, {std::round(cpos(rng)), std::round(cpos(rng))}, 2, 12, 3 + rng() % 12, true);
        } else {
            pa = randomRect(rng, iter % 2);
            pb = randomRect(rng, iter % 2);
        }
        BPolygon ba = toBoost(pa), bb = toBoost(pb);
        // Boost's results are defined for valid polygons, so pairs it rejects are skipped. The
        // size test covers stars that rounding has shrunk.
        if (pa.size() < 3 || pb.size() < 3 || !bg::is_valid(ba) || !bg::is_valid(bb))
            continue;
        Shape sa, sb;
        ASSERT_TRUE(normaliseInto(sa, pa));
        ASSERT_TRUE(normaliseInto(sb, pb));
        // Allows one grid step of 1/512 per unit of outline: two squares of side 10 have 80 units
        // together, so the areas may differ by 0.156.
        double tol = (perimeter(pa) + perimeter(pb)) / 512;
        for (BooleanOp op : ops) {
            Shape r;
            int code = r.Booleen(&sa, &sb, op);
            ASSERT_EQ(code, 0) << "op " << op << " A " << describe(pa) << " B " << describe(pb);
            double expect = boostArea(ba, bb, op);
            ASSERT_NEAR(shapeArea(r), expect, tol) << "op " << op << " A " << describe(pa) << " B " << describe(pb);
            // The right area does not prove a well-formed result, so the structure is checked
            // separately. An empty string means no fault.
            std::string fault = polygonFault(r);
            ASSERT_EQ(fault, "") << "op " << op << " A " << describe(pa) << " B " << describe(pb);
            ++checked;
        }
    }
    // Guards against the filter above skipping nearly everything. Each accepted pair adds four
    // checks, so over a thousand pairs must have taken part.
    EXPECT_GT(checked, 4000);
}

// Shapes a few grid steps apart, sharing vertices and collinear sides: the sweep must snap and
// merge without leaving crossings, and stay within a grid step per unit of perimeter.
TEST(ShapeBooleanOracle, NearDegeneratePairsStayClean)
{
    std::mt19937 rng(4242);
    // With 25 values per axis the coordinates stay below 0.05, so coinciding vertices and
    // collinear sides are frequent.
    std::uniform_int_distribution<int> g(0, 24);
    const BooleanOp ops[] = {BooleanUnion, BooleanIntersection, BooleanDifference, BooleanExclusion};
    int checked = 0;
    for (int iter = 0; iter < 1500; ++iter) {
        // coordinates on a grid of 1/2048 (four points per sweep step) or of 1/512 shifted
        double step = iter % 2 ? 1.0 / 2048 : 1.0 / 512;
        auto pt = [&] { return Geom::Point(g(rng) * step, g(rng) * step); };
        Poly pa, pb;
        if (iter % 3 == 0) {
            Geom::Point a0 = pt(), a1 = pt(), b0 = pt(), b1 = pt();
            pa = {a0, {a1[Geom::X], a0[Geom::Y]}, a1, {a0[Geom::X], a1[Geom::Y]}};
            pb = {b0, {b1[Geom::X], b0[Geom::Y]}, b1, {b0[Geom::X], b1[Geom::Y]}};
        } else {
            // The bound is drawn anew on each pass, and the loop ends with three to five points.
            for (int i = 0; i < 3 + int(rng() % 3); ++i)
                pa.push_back(pt());
            for (int i = 0; i < 3 + int(rng() % 3); ++i)
                pb.push_back(pt());
        }
        BPolygon ba = toBoost(pa), bb = toBoost(pb);
        if (!bg::is_valid(ba) || !bg::is_valid(bb))
            continue;
        Shape sa, sb;
        ASSERT_TRUE(normaliseInto(sa, pa));
        ASSERT_TRUE(normaliseInto(sb, pb));
        // The added term is the area of four grid cells, about 0.000015, a floor for shapes so
        // small that the perimeter share is nearly nothing.
        double tol = (perimeter(pa) + perimeter(pb)) / 512 + 4.0 / (512 * 512);
        for (BooleanOp op : ops) {
            Shape r;
            ASSERT_EQ(r.Booleen(&sa, &sb, op), 0) << "op " << op << " A " << describe(pa) << " B " << describe(pb);
            ASSERT_EQ(polygonFault(r), "") << "op " << op << " A " << describe(pa) << " B " << describe(pb);
            ASSERT_NEAR(shapeArea(r), boostArea(ba, bb, op), tol)
                << "op " << op << " A " << describe(pa) << " B " << describe(pb);
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000);
}

TEST(ShapeBooleanOracle, SelfIntersectingContoursUnderEachRule)
{
    std::mt19937 rng(777);
    std::uniform_real_distribution<double> u(-10, 10);
    for (int iter = 0; iter < 600; ++iter) {
        // Three to sixteen points in random order usually cross each other. No validity filter is
        // needed, since a winding number exists for any closed contour.
        int n = 3 + rng() % 14;
        bool snap = iter % 2;
        Poly p;
        for (int i = 0; i < n; ++i) {
            Geom::Point q(u(rng), u(rng));
            if (snap)
                q = Geom::Point(std::round(q[Geom::X]), std::round(q[Geom::Y]));
            p.push_back(q);
        }
        for (FillRule rule : {FillNonZero, FillOddEven, FillPositive}) {
            Shape raw, s;
            fillPolygons(raw, {p});
            ASSERT_EQ(s.ConvertToShape(&raw, rule), 0);
            std::string fault = polygonFault(s);
            ASSERT_EQ(fault, "") << "rule " << rule << " " << describe(p);
            for (int k = 0; k < 40; ++k) {
                Geom::Point q(u(rng), u(rng));
                // Snapping can move an edge across a nearby point and change its side. The margin
                // of 0.02 is about ten grid steps, so the remaining points must agree exactly.
                if (distanceToContour(p, q) < 0.02)
                    continue;
                int w = windingOf(p, q);
                // A remainder may be negative in C++, so odd is tested as not 0 instead of equal
                // to 1. A winding of -1 is inside for non-zero and odd-even, but outside for
                // positive.
                bool inside = rule == FillNonZero ? w != 0 : rule == FillOddEven ? (w % 2 != 0) : w > 0;
                // Whatever the source winding was, the normalised shape must wind once around
                // inside points and not at all around outside ones.
                ASSERT_EQ(windingOf(s, q), inside ? 1 : 0)
                    << "rule " << rule << " at " << q << " contour " << describe(p);
            }
        }
    }
}
