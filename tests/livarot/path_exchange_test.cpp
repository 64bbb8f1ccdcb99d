// Exchange between engine paths and lib2geom path vectors.
#include "Path.h"

#include <gtest/gtest.h>

#include <2geom/bezier-curve.h>
#include <2geom/elliptical-arc.h>
#include <2geom/path.h>

#include <cmath>
#include <random>

namespace {

using P = Geom::Point;

// The fixed seed makes a failing round repeatable. All draws come from one generator, so adding or
// removing a draw changes every path that follows it.
struct RandomPaths {
    std::mt19937 rng{42};
    std::uniform_real_distribution<double> coord{-100, 100};
    std::uniform_real_distribution<double> unit{0, 1};

    // The two coordinates may be drawn in either order, since the language leaves the evaluation
    // order of arguments open. Checks should hold for any path and not rely on particular values.
    P point() { return P(coord(rng), coord(rng)); }

    // Random engine path with lines, curved cubics and arcs whose radii reach both ends;
    // closed sub-paths end on their start so that no closing line is added on the way back.
    Path engine()
    {
        Path path;
        // The draw stays below 1, so the truncated product is 0, 1 or 2 and the path gets one to
        // three sub-paths. The segment count below works the same way and gives one to six.
        int const subpaths = 1 + static_cast<int>(unit(rng) * 3);
        for (int s = 0; s < subpaths; ++s) {
            P const start = point();
            P cur = start;
            path.MoveTo(start);
            int const segments = 1 + static_cast<int>(unit(rng) * 6);
            // (a closed sub-path of one segment would be a lone point, which lib2geom drops)
            bool const closed = segments > 1 && unit(rng) < 0.5;
            for (int k = 0; k < segments; ++k) {
                // The last segment of a closed sub-path reuses the start value itself. An end that
                // was merely close would leave a gap, and the closing line added for it would
                // upset the command counts.
                P const end = (closed && k == segments - 1) ? start : point();
                double const kind = unit(rng);
                if (kind < 0.3) {
                    path.LineTo(end);
                } else if (kind < 0.7) {
                    path.CubicTo(end, point(), point());
                } else if (end != cur) {
                    // An ellipse whose radii are both at least half the chord can reach both ends
                    // at any rotation. For a chord of 10 the radii fall between 5.05 and 20.05, so
                    // the arc never has to be scaled and its radii can survive the round trip.
                    double const half = Geom::L2(end - cur) / 2;
                    double const rx = half * (1.01 + 3 * unit(rng));
                    double const ry = half * (1.01 + 3 * unit(rng));
                    // The angle keeps away from 180 degrees on both sides, where two different
                    // values describe the same rotation.
                    path.ArcTo(end, rx, ry, -179 + 358 * unit(rng), unit(rng) < 0.5, unit(rng) < 0.5);
                } else {
                    path.LineTo(end);
                }
                // The next arc measures its chord from here, so this must be updated after every
                // kind of segment.
                cur = end;
            }
            if (closed)
                path.Close();
        }
        return path;
    }
};

// Curves are compared at equal parameters, so two curves of the same shape but different speed
// also count as a gap. The checks are EXPECT because ASSERT can't be used in a function that
// returns a value, and the loops stop at the smaller size to stay in range after a mismatch.
double maxCurveGap(Geom::PathVector const& a, Geom::PathVector const& b)
{
    EXPECT_EQ(a.size(), b.size());
    double gap = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        EXPECT_EQ(a[i].size_default(), b[i].size_default()) << i;
        EXPECT_EQ(a[i].closed(), b[i].closed()) << i;
        for (std::size_t j = 0; j < std::min(a[i].size_default(), b[i].size_default()); ++j)
            for (double t : {0.0, 0.1, 0.37, 0.5, 0.81, 1.0})
                gap = std::max(gap, Geom::L2(a[i][j].pointAt(t) - b[i][j].pointAt(t)));
    }
    return gap;
}

TEST(PathExchange, MoveAndLine)
{
    Path path;
    path.MoveTo(P(1, 2));
    path.LineTo(P(3, 4));
    Geom::PathVector const pv = path.MakePathVector();
    ASSERT_EQ(pv.size(), 1u);
    EXPECT_FALSE(pv[0].closed());
    ASSERT_EQ(pv[0].size_default(), 1u);
    EXPECT_TRUE(dynamic_cast<Geom::LineSegment const*>(&pv[0][0]));
    Path back;
    back.LoadPathVector(pv);
    EXPECT_EQ(back.svg_dump_path(), "M 1 2 L 3 4 ");
}

TEST(PathExchange, RandomRoundTripsAreExact)
{
    RandomPaths gen;
    for (int round = 0; round < 200; ++round) {
        Path const path = gen.engine();
        Geom::PathVector const pv = path.MakePathVector();
        Path back;
        back.LoadPathVector(pv);
        // This has to stop the test on failure, because the loop below indexes both command lists
        // with the same counter.
        ASSERT_EQ(back.commands.size(), path.commands.size()) << round << "\n"
                                                              << path.svg_dump_path() << "\n"
                                                              << back.svg_dump_path();
        for (std::size_t i = 0; i < path.commands.size(); ++i) {
            ASSERT_EQ(back.commands[i]->type, path.commands[i]->type) << round << " " << i;
            Geom::Point a, b;
            path.PointAt(static_cast<int>(i), 0.43, a);
            back.PointAt(static_cast<int>(i), 0.43, b);
            // The allowance grows with the distance from the origin, as rounding errors do. At a
            // distance of 100 it is about 1e-10.
            EXPECT_LT(Geom::L2(a - b), 1e-12 * (1 + Geom::L2(a))) << round << " " << i;
            EXPECT_LT(Geom::L2(path.PrevPoint(i) - back.PrevPoint(i)), 1e-12) << round << " " << i;
        }
        // A second conversion from the reloaded path must yield the same curves, which also covers
        // the closed flag and the number of sub-paths.
        EXPECT_LT(maxCurveGap(pv, back.MakePathVector()), 1e-12) << round;
    }
}

TEST(PathExchange, ArcFlagsAndRotation)
{
    Geom::Path gp(P(0, 0));
    // At this rotation the radii are 5 along x and 10 along y. Half the chord is (4, 4), and 0.64
    // + 0.16 is below 1, so the arc fits without scaling.
    gp.appendNew<Geom::EllipticalArc>(10, 5, 3 * M_PI / 2, true, false, P(8, 8));
    Path path;
    path.LoadPathVector(Geom::PathVector(gp));
    ASSERT_EQ(path.commands.size(), 2u);
    auto const* arc = dynamic_cast<PathDescrArcTo const*>(path.commands[1].get());
    ASSERT_NE(arc, nullptr);
    // The engine stores degrees in a wrapped range, so 3π/2, or 270 degrees, is loaded as -90.
    EXPECT_NEAR(arc->angle, -90, 1e-12);
    EXPECT_TRUE(arc->largeArc);
    EXPECT_TRUE(arc->clockwise);  // sweep flag 0
    EXPECT_EQ(arc->position, P(8, 8));
    // The engine walks the same arc as lib2geom.
    for (double t : {0.25, 0.5, 0.75}) {
        Geom::Point p;
        path.PointAt(1, t, p);
        // The engine's point is compared with the nearest point on the arc, not with the point at
        // the same parameter, so only the shape has to agree.
        EXPECT_LT(Geom::L2(gp[0].pointAt(gp[0].nearestTime(p)) - p), 1e-5) << t;
    }
}

TEST(PathExchange, StraightCubicsLoadAsLines)
{
    Geom::Path gp(P(0, 0));
    gp.appendNew<Geom::CubicBezier>(P(1, 1), P(2, 2), P(3, 3));
    // This curve starts and ends at (3, 3), so it has no chord to measure against. Its control
    // points lie elsewhere, and it must not be mistaken for a line.
    gp.appendNew<Geom::CubicBezier>(P(4, 3), P(5, 4), P(3, 3));  // curved
    gp.appendNew<Geom::CubicBezier>(P(3, 3), P(3, 3), P(3, 3));  // all in one point
    gp.appendNew<Geom::QuadraticBezier>(P(6, 0), P(9, 3));       // neither line nor cubic
    Path path;
    path.LoadPathVector(Geom::PathVector(gp));
    EXPECT_EQ(path.commands[1]->type, descr_lineto);
    EXPECT_EQ(path.commands[2]->type, descr_cubicto);
    EXPECT_EQ(path.commands[3]->type, descr_lineto);
    // The quadratic becomes one or more cubics, so the test looks at the last command instead of a
    // fixed index.
    EXPECT_EQ(path.commands.back()->type, descr_cubicto);
    EXPECT_EQ(path.PrevPoint(static_cast<int>(path.commands.size()) - 1), P(9, 3));

    EXPECT_TRUE(is_straight_curve(Geom::LineSegment(P(0, 0), P(1, 1))));
    // A control point 5e-7 off the line still counts as straight, while 0.01 in the next check
    // does not.
    EXPECT_TRUE(is_straight_curve(Geom::CubicBezier(P(0, 0), P(1, 1 + 5e-7), P(2, 2), P(3, 3))));
    EXPECT_FALSE(is_straight_curve(Geom::CubicBezier(P(0, 0), P(1, 1.01), P(2, 2), P(3, 3))));
    EXPECT_TRUE(is_straight_curve(Geom::CubicBezier(P(0, 0), P(0, 0), P(0, 0), P(0, 0))));
    EXPECT_FALSE(is_straight_curve(Geom::EllipticalArc(P(0, 0), 1, 1, 0, false, true, P(2, 0))));
}

TEST(PathExchange, ClosedPathsAndTransformedLoad)
{
    Geom::Path gp(P(0, 0));
    gp.appendNew<Geom::LineSegment>(P(10, 0));
    gp.appendNew<Geom::LineSegment>(P(10, 10));
    gp.close(true);
    Geom::PathVector pv(gp);
    pv.push_back(Geom::Path(P(5, 5)));  // a lone start point adds nothing
    Path path;
    path.LoadPathVector(pv, Geom::Affine(2, 0, 0, 2, 1, 1), true);
    // The implicit closing edge from (10, 10) to the start is written out as a line before the
    // close. The transform doubles and then shifts by 1, so (10, 10) becomes (21, 21).
    EXPECT_EQ(path.svg_dump_path(), "M 1 1 L 21 1 L 21 21 L 1 1 z ");
    path.LoadPathVector(pv, Geom::Affine(2, 0, 0, 2, 1, 1), false);
    // With the last argument false the matrix is ignored. The load also replaces the earlier
    // contents instead of adding to them.
    EXPECT_EQ(path.svg_dump_path(), "M 0 0 L 10 0 L 10 10 L 0 0 z ");

    // LoadPath appends only when asked.
    path.LoadPath(gp, Geom::Affine(), false, true);
    // The path has five commands: a move, three lines including the closing edge, and a close.
    // Appending doubles that to ten, and the load after it starts over at five.
    EXPECT_EQ(path.commands.size(), 10u);
    path.LoadPath(gp, Geom::Affine(), false, false);
    EXPECT_EQ(path.commands.size(), 5u);
}

TEST(PathExchange, PathWithoutLeadingMoveStartsAtTheOrigin)
{
    Path path;
    path.MoveTo(P(0, 0));
    path.LineTo(P(4, 0));
    path.commands.erase(path.commands.begin());
    path.Close();  // no sub-path open: refused
    // Close is accepted only while a sub-path is marked as open, so the flag is set by hand to
    // build a path that begins with a line.
    path.flags |= Path::descr_doing_subpath;
    path.Close();
    path.commands.push_back(std::make_unique<PathDescrLineTo>(P(7, 7)));
    Geom::PathVector const pv = path.MakePathVector();
    ASSERT_EQ(pv.size(), 2u);
    EXPECT_EQ(pv[0].initialPoint(), P(0, 0));
    EXPECT_TRUE(pv[0].closed());
    EXPECT_EQ(pv[1].initialPoint(), P(0, 0));
    EXPECT_EQ(pv[1].finalPoint(), P(7, 7));
}

TEST(PathExchange, CutAwareLoadRecordsForcedSubdivisions)
{
    Geom::Path gp(P(0, 0));
    gp.appendNew<Geom::CubicBezier>(P(10, 20), P(20, -20), P(30, 0));
    gp.appendNew<Geom::LineSegment>(P(30, 30));
    Geom::Path gp2(P(50, 50));
    gp2.appendNew<Geom::LineSegment>(P(60, 50));
    Geom::PathVector pv;
    pv.push_back(gp);
    pv.push_back(gp2);
    // Each entry is path, curve and time. The commands are move, cubic, line, move, line, so curve
    // 0 of path 1 becomes command 4, because every sub-path's move takes up an index.
    std::vector<Geom::PathVectorTime> const cuts = {{0, 0, 0.25}, {0, 0, 0.5}, {0, 1, 0.5}, {1, 0, 0.1}};
    Path path;
    path.LoadPathVector(pv, cuts);
    ASSERT_EQ(path.forcedSubdivisions.size(), 4u);
    EXPECT_EQ(path.forcedSubdivisions[0].commandIndex, 1);
    EXPECT_EQ(path.forcedSubdivisions[1].param, 0.5);
    EXPECT_EQ(path.forcedSubdivisions[2].commandIndex, 2);
    EXPECT_EQ(path.forcedSubdivisions[3].commandIndex, 4);

    path.ConvertWithBackData(0.05);
    int hits = 0;
    for (auto const& pt : path.points) {
        // Exact comparison works because the recorded time is handed through to the point
        // unchanged instead of being computed again.
        if (pt.commandIndex == 1 && pt.param == 0.25) {
            EXPECT_LT(Geom::L2(pt.position - gp[0].pointAt(0.25)), 1e-9);
            ++hits;
        }
    }
    // The cut must appear exactly once; a second point at the same time would be a duplicate.
    EXPECT_EQ(hits, 1);
    path.Reset();
    EXPECT_TRUE(path.forcedSubdivisions.empty());
}

}  // namespace
