// Helpers on lib2geom path vectors, checked against lib2geom itself.
#include "PathGeom.h"

#include <gtest/gtest.h>

#include <2geom/bezier-curve.h>
#include <2geom/elliptical-arc.h>
#include <2geom/path.h>
#include <2geom/transforms.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using P = Geom::Point;

// As a fixed seed feeds every draw, the sequence of paths, points and matrices depends on the
// order in which a test calls these members.
struct Gen {
    std::mt19937 rng{7};
    std::uniform_real_distribution<double> coord{0, 100};
    std::uniform_real_distribution<double> unit{0, 1};

    P point() { return P(coord(rng), coord(rng)); }

    Geom::PathVector paths(bool withArcs, bool closed)
    {
        Geom::PathVector pv;
        // This gives one or two paths, each with two to five segments before any closing line.
        int const n = 1 + static_cast<int>(unit(rng) * 2);
        for (int i = 0; i < n; ++i) {
            Geom::Path path(point());
            int const segs = 2 + static_cast<int>(unit(rng) * 4);
            for (int k = 0; k < segs; ++k) {
                double const kind = unit(rng);
                // About 35% of the segments are lines, 40% cubics and 25% arcs. When arcs are not
                // wanted, their share goes to the cubics. Arc radii run from 10 to 50 and may be
                // too short for the chord, in which case lib2geom enlarges them.
                if (kind < 0.35)
                    path.appendNew<Geom::LineSegment>(point());
                else if (kind < 0.75 || !withArcs)
                    path.appendNew<Geom::CubicBezier>(point(), point(), point());
                else
                    path.appendNew<Geom::EllipticalArc>(10 + 40 * unit(rng), 10 + 40 * unit(rng), unit(rng) * M_PI,
                                                        unit(rng) < 0.5, unit(rng) < 0.5, point());
            }
            path.close(closed);
            pv.push_back(path);
        }
        return pv;
    }

    Geom::Affine affine()
    {
        // The diagonal lies between 0.5 and 1.5 and the other two terms between -0.5 and 0.5.
        // Their products are at least 0.25 and at most 0.25, so the matrix never mirrors, but it
        // does skew and scale unevenly.
        return Geom::Affine(0.5 + unit(rng), unit(rng) - 0.5, unit(rng) - 0.5, 0.5 + unit(rng), coord(rng) - 50,
                            coord(rng) - 50);
    }
};

// This is the reference for the distance tests: it asks lib2geom for the nearest point on each
// curve and keeps the smallest distance. Without any curves it returns infinity.
double trueDistance(Geom::PathVector const& pv, P const& p)
{
    double best = std::numeric_limits<double>::infinity();
    for (Geom::Path const& path : pv)
        for (Geom::Curve const& c : path)
            best = std::min(best, Geom::L2(c.pointAt(c.nearestTime(p)) - p));
    return best;
}

TEST(PathGeom, TransformedBoundsAgreeWithLib2geom)
{
    Gen gen;
    for (int round = 0; round < 200; ++round) {
        // Open and closed paths alternate, so the bounds are checked with and without a closing
        // segment.
        Geom::PathVector const pv = gen.paths(true, round % 2 == 0);
        Geom::Affine const m = gen.affine();
        Geom::OptRect const mine = bounds_exact_transformed(pv, m);
        Geom::OptRect const ref = (pv * m).boundsExact();
        ASSERT_TRUE(mine && ref);
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(mine->corner(c)[Geom::X] + mine->corner(c)[Geom::Y],
                        ref->corner(c)[Geom::X] + ref->corner(c)[Geom::Y], 1e-6)
                << round << " corner " << c;
        // The fast variant must return exactly the same box here, not merely one that encloses it.
        EXPECT_EQ(bounds_fast_transformed(pv, m), mine);
    }
    // An empty path vector has no bounds, so the optional rectangle comes back unset.
    EXPECT_FALSE(bounds_exact_transformed(Geom::PathVector(), Geom::Affine()));
}

TEST(PathGeom, CubicBboxFindsBothExtremes)
{
    // The box starts out as the curve's first point and is grown by the call, so it must already
    // contain something valid.
    Geom::Rect box(P(0, 0), P(0, 0));
    cubic_bbox(0, 0, 0, 30, 10, -30, 10, 0, box);
    Geom::CubicBezier const ref(P(0, 0), P(0, 30), P(10, -30), P(10, 0));
    Geom::OptRect const exact = ref.boundsExact();
    // Here y(t) = 90t(1 - t)(1 - 2t), which peaks near t = 0.21 and t = 0.79 at about 8.66 and
    // -8.66. Both roots of the derivative are needed; using the control points would give 30 and
    // -30.
    EXPECT_NEAR(box.top(), exact->top(), 1e-9);
    EXPECT_NEAR(box.bottom(), exact->bottom(), 1e-9);
    EXPECT_EQ(box.left(), 0);
    EXPECT_EQ(box.right(), 10);
}

TEST(PathGeom, WindingAndDistanceAgreeWithLib2geom)
{
    Gen gen;
    int checkedInside = 0;
    for (int round = 0; round < 150; ++round) {
        bool const arcs = round % 2 == 1;
        // The paths are closed, so the outline used for winding is also the one measured for
        // distance.
        Geom::PathVector const pv = gen.paths(arcs, true);
        for (int k = 0; k < 10; ++k) {
            P const p = gen.point();
            double const truth = trueDistance(pv, p);
            int wind = 0;
            double dist = 0;
            Geom::Rect box;
            pathv_matrix_point_bbox_wind_distance(pv, Geom::identity(), p, &box, &wind, &dist, 0.001, nullptr);
            // Arcs are approximated by cubics within lib2geom's 0.1 conversion tolerance.
            EXPECT_NEAR(dist, truth, arcs ? 0.15 : 1e-3) << round << " " << k;
            // Close to the outline, the approximation of a curve can place the point on the other
            // side, so the winding is compared only where the true distance exceeds 0.1.
            if (truth > 0.1) {
                // The engine's ray runs towards decreasing x and counts downward edges
                // positively: the opposite sign of lib2geom's convention.
                EXPECT_EQ(wind, -pv.winding(p)) << round << " " << k;
                checkedInside += wind != 0;
            }
            Geom::OptRect const exact = pv.boundsExact();
            EXPECT_NEAR(box.left(), exact->left(), arcs ? 0.05 : 1e-6);
            EXPECT_NEAR(box.bottom(), exact->bottom(), arcs ? 0.05 : 1e-6);
        }
    }
    // If nearly every random point fell outside, the winding checks would compare little but
    // zeros. At least 101 of the up to 1500 points must have a non-zero winding.
    EXPECT_GT(checkedInside, 100);

    // The value 5 shows that the function sets the winding to 0 for empty input instead of leaving
    // the caller's value. The distance becomes infinite for the same input.
    int wind = 5;
    double dist = 0;
    pathv_matrix_point_bbox_wind_distance(Geom::PathVector(), Geom::identity(), P(0, 0), nullptr, &wind, &dist, 0,
                                          nullptr);
    EXPECT_EQ(wind, 0);
    EXPECT_TRUE(std::isinf(dist));
}

TEST(PathGeom, OpenPathsWindAsClosedButMeasureOnlyTheirOutline)
{
    Geom::Path open(P(0, 0));
    open.appendNew<Geom::LineSegment>(P(10, 0));
    open.appendNew<Geom::LineSegment>(P(10, 10));
    open.appendNew<Geom::LineSegment>(P(0, 10));
    Geom::PathVector const pv(open);
    int wind = 0;
    double dist = 0;
    pathv_matrix_point_bbox_wind_distance(pv, Geom::identity(), P(1, 5), nullptr, &wind, &dist, 0, nullptr);
    EXPECT_NE(wind, 0);
    // The top and bottom edges are both 5 away and the right edge 9. The left side isn't drawn, so
    // it counts for the winding but not for the distance.
    EXPECT_DOUBLE_EQ(dist, 5);  // not 1, the distance to the implicit closing line

    // A transform applies to geometry, not to the point.
    pathv_matrix_point_bbox_wind_distance(pv, Geom::Translate(100, 0), P(105, 5), nullptr, &wind, &dist, 0, nullptr);
    EXPECT_NE(wind, 0);
    EXPECT_DOUBLE_EQ(dist, 5);
}

TEST(PathGeom, LineWindingRules)
{
    // An edge counts when one end is strictly above the ray and the other is on or below it. A
    // contour passing down through a vertex on the ray, from (0, -5) to (0, 0) to (0, 5), thus
    // gives 1 + 0 and is counted once, not twice.
    struct {
        double x0, y0, x1, y1;
        int wind;
    } const cases[] = {
        {0, -5, 0, 5, 1},    // downwards, left of the point
        {0, 5, 0, -5, -1},   // upwards
        {20, -5, 20, 5, 0},  // right of the point
        {0, 0, 5, 0, 0},     // horizontal
        {0, 0, 0, -5, -1},   // starts on the ray, goes up
        {0, -5, 0, 0, 1},    // ends on the ray
        {0, 0, 0, 5, 0},     // starts on the ray, goes down
    };
    for (auto const& c : cases) {
        int wind = 0;
        double dist = 1e9;
        geom_line_wind_distance(c.x0, c.y0, c.x1, c.y1, P(10, 0), &wind, &dist);
        EXPECT_EQ(wind, c.wind) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    }
    double dist = 1e9;
    // Either result may be left out; with a null winding pointer only the distance is updated.
    geom_line_wind_distance(0, 0, 10, 0, P(5, 3), nullptr, &dist);
    EXPECT_DOUBLE_EQ(dist, 3);
    // The nearest point is the end (10, 0), at a distance of 5. That is more than the 3 already
    // stored, so the earlier value stays.
    geom_line_wind_distance(0, 0, 10, 0, P(13, 4), nullptr, &dist);
    EXPECT_DOUBLE_EQ(dist, 3);  // only ever shrinks
}

TEST(PathGeom, Conversions)
{
    Geom::Path path(P(0, 0));
    path.appendNew<Geom::LineSegment>(P(10, 0));
    path.appendNew<Geom::CubicBezier>(P(12, 0), P(14, 0), P(16, 0));  // straight cubic
    path.appendNew<Geom::CubicBezier>(P(20, 10), P(10, 20), P(0, 20));
    // The arc returns exactly to the start, so the closing segment added by close has no length.
    // The checks on segment types below have to allow for it.
    path.appendNew<Geom::EllipticalArc>(10, 10, 0, false, true, P(0, 0));
    path.close(true);
    Geom::PathVector const pv(path);

    Geom::PathVector const lc = pathv_to_linear_and_cubic_beziers(pv);
    ASSERT_EQ(lc.size(), 1u);
    EXPECT_TRUE(lc[0].closed());
    // The cubic at index 1 has its control points on its chord and is reduced to a line, while the
    // one at index 2 stays a cubic. The arc's pieces follow from index 3.
    EXPECT_TRUE(dynamic_cast<Geom::LineSegment const*>(&lc[0][1]));
    EXPECT_TRUE(dynamic_cast<Geom::CubicBezier const*>(&lc[0][2]));
    for (std::size_t i = 3; i < lc[0].size_open(); ++i)
        EXPECT_TRUE(dynamic_cast<Geom::CubicBezier const*>(&lc[0][i]));
    // Path time advances by 1 for each curve, so this step samples every curve at its quarters.
    for (double t = 0; t <= lc[0].size_open(); t += 0.25)
        EXPECT_LT(trueDistance(pv, lc[0].pointAt(t)), 0.1) << t;

    Geom::PathVector const lin = pathv_to_linear(pv, 0);
    for (Geom::Curve const& c : lin[0])
        EXPECT_TRUE(dynamic_cast<Geom::LineSegment const*>(&c));
    // More than six segments show that the curved parts were really subdivided, since the source
    // path has only four segments and its closing one.
    EXPECT_GT(lin[0].size_open(), 6u);
    // Whole-number times are the vertices, so only these are held to the tolerance.
    for (std::size_t i = 0; i <= lin[0].size_open(); ++i)
        EXPECT_LT(trueDistance(pv, lin[0].pointAt(i)), 0.1) << i;

    Geom::PathVector const cub = pathv_to_cubicbezier(pv);
    // Lines are turned into cubics as well. The zero-length closing segment is the one kind
    // allowed to remain something else.
    for (Geom::Curve const& c : cub[0])
        EXPECT_TRUE(dynamic_cast<Geom::CubicBezier const*>(&c) || c.isDegenerate());
    EXPECT_EQ(cub[0].finalPoint(), P(0, 0));
}

TEST(PathGeom, RecursiveBezierIsBounded)
{
    std::vector<P> pts;
    recursive_bezier4(0, 0, 0, 0, 0, 0, 0, 0, pts, 0);
    EXPECT_TRUE(pts.empty());
    double const nan = std::numeric_limits<double>::quiet_NaN();
    // A NaN coordinate must end the recursion without adding points, even though comparisons with
    // NaN are false and could keep a flatness test from ever succeeding.
    recursive_bezier4(0, 0, nan, 1, 2, 2, 3, 3, pts, 0);
    EXPECT_TRUE(pts.empty());
    // Collinear but running past its end: points are added where it turns back.
    recursive_bezier4(0, 0, 30, 0, 30, 0, 10, 0, pts, 0);
    double maxX = 0;
    for (P const& p : pts)
        maxX = std::max(maxX, p[Geom::X]);
    EXPECT_GT(maxX, 15);
    pts.clear();
    recursive_bezier4(0, 0, 1e9, 0, 0, 1e9, 1e9, 1e9, pts, 0);
    // The curve is a billion units wide, so subdividing down to a fixed tolerance would need a
    // huge number of points. The result has to stay below 1,048,576.
    EXPECT_LT(pts.size(), 1u << 20);
}

TEST(PathGeom, NodeCounts)
{
    Geom::Path open(P(0, 0));
    open.appendNew<Geom::LineSegment>(P(1, 0));
    open.appendNew<Geom::LineSegment>(P(1, 1));
    // The count equals the number of segments, so three points joined by two lines give 2. Closing
    // the path adds a segment and makes it 3.
    EXPECT_EQ(count_path_nodes(open), 2u);
    Geom::Path closed = open;
    closed.close(true);
    EXPECT_EQ(count_path_nodes(closed), 3u);
    Geom::PathVector pv;
    pv.push_back(open);
    pv.push_back(closed);
    EXPECT_EQ(count_pathvector_nodes(pv), 5u);

    P a(1, 2), b(3, 4);
    swap(a, b);
    EXPECT_EQ(a, P(3, 4));
    EXPECT_EQ(b, P(1, 2));
}

}  // namespace
