// Simplification of polylines into lines and cubic Béziers.
#include "Path.h"
#include "path_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using P = Geom::Point;

// Projects p onto the segment and clamps the parameter, so beyond an end the distance is to that
// end. When a equals b, l2 is 0 and t stays 0, which measures to a instead of dividing by zero.
double segmentDistance(P const& p, P const& a, P const& b)
{
    P const d = b - a;
    double const l2 = Geom::dot(d, d);
    double t = l2 > 0 ? Geom::dot(p - a, d) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return Geom::L2(p - (a + t * d));
}

// Largest distance from any point of `from` to the polyline `to` (same sub-path order).
double oneWay(std::vector<Path::path_lineto> const& from, std::vector<Path::path_lineto> const& to)
{
    // Measures from the vertices of `from` alone, so its long edges are not sampled between their
    // ends. An empty `from` gives 0, while an empty `to` leaves 1e300 and fails a caller's bound.
    double worst = 0;
    for (auto const& p : from) {
        double best = 1e300;
        for (std::size_t i = 1; i < to.size(); ++i)
            if (to[i].kind != polyline_moveto)
                best = std::min(best, segmentDistance(p.position, to[i - 1].position, to[i].position));
        // A single point forms no segment, so the loop above leaves best at 1e300 and the distance
        // is taken to the point itself.
        if (to.size() == 1)
            best = Geom::L2(p.position - to[0].position);
        worst = std::max(worst, best);
    }
    return worst;
}

// Takes the larger of both directions: one alone would miss a detour in the other path. Callers
// flatten results finely first, because only vertices are measured.
double hausdorff(Path const& a, Path const& b)
{
    return std::max(oneWay(a.points, b.points), oneWay(b.points, a.points));
}

// Simplifies the even polyline of `src` with `threshold`; returns the result.
Path simplified(Path const& src, double threshold, Path* flattenedInput = nullptr)
{
    // ConvertEvenLines fills the points and Simplify builds new commands from them. The copy for
    // the caller is therefore taken between the two steps, as the exact polyline the threshold
    // applies to.
    Path path(src);
    path.ConvertEvenLines(0.05);
    if (flattenedInput)
        *flattenedInput = path;
    path.Simplify(threshold);
    return path;
}

Path circle(double r)
{
    Path path;
    path.MoveTo(P(r, 0));
    // Two half turns with the same flags make the full circle, since a single arc cannot end where
    // it starts.
    path.ArcTo(P(-r, 0), r, r, 0, false, false);
    path.ArcTo(P(r, 0), r, r, 0, false, false);
    path.Close();
    return path;
}

TEST(PathSimplify, CircleNeedsFewCommandsAndStaysClose)
{
    Path input;
    Path const out = simplified(circle(10), 0.05, &input);
    EXPECT_LE(out.commands.size(), 16u);
    EXPECT_EQ(out.commands.front()->type, descr_moveto);
    EXPECT_EQ(out.commands.back()->type, descr_close);
    // The result is const and Convert refills the points, so the flattening is done on a copy.
    Path check(out);
    check.Convert(0.001);
    // The first 0.05 is the simplification threshold, the second leaves room for the flattening
    // tolerance.
    EXPECT_LT(hausdorff(check, input), 0.05 + 0.05);
}

TEST(PathSimplify, RandomShapesStayWithinThreshold)
{
    // The fixed seed makes the engine deliver the same sequence on each run, so a failing round
    // can be repeated.
    std::mt19937 rng(99);
    std::uniform_real_distribution<double> coord(0, 30);
    double const thresholds[] = {0.05, 0.2, 0.5, 1.0};
    // Sixty rounds use each of the four thresholds fifteen times, on shapes that alternate cubics
    // and lines and so have corners between curves.
    for (int round = 0; round < 60; ++round) {
        Path src;
        src.MoveTo(P(coord(rng), coord(rng)));
        for (int k = 0; k < 4; ++k) {
            if (k % 2 == 0)
                src.CubicTo(P(coord(rng), coord(rng)), P(coord(rng), coord(rng)), P(coord(rng), coord(rng)));
            else
                src.LineTo(P(coord(rng), coord(rng)));
        }
        double const t = thresholds[round % 4];
        Path input;
        Path out = simplified(src, t, &input);
        out.Convert(0.001);
        EXPECT_LT(hausdorff(out, input), t + 0.05)
            << round << " threshold " << t << " in->out " << oneWay(input.points, out.points) << " out->in "
            << oneWay(out.points, input.points);
    }
}

TEST(PathSimplify, SmallPolylines)
{
    // Fewer than two points: nothing changes.
    Path one;
    one.MoveTo(P(1, 1));
    one.Convert(0.05);
    one.Simplify(1);
    EXPECT_EQ(one.commands.size(), 1u);

    // Two points: a line.
    Path two;
    two.MoveTo(P(0, 0));
    two.LineTo(P(5, 0));
    two.Convert(0.05);
    two.Simplify(1);
    EXPECT_EQ(two.svg_dump_path(), "M 0 0 L 5 0 ");

    // Exactly three points: one cubic through the middle point's directions.
    Path three;
    // The flag marks the start of a sub-path. No command is issued here, which shows that Simplify
    // works from the points alone.
    three.AddPoint(P(0, 0), true);
    three.AddPoint(P(5, 5), false);
    three.AddPoint(P(10, 0), false);
    three.Simplify(0.0001);
    ASSERT_EQ(three.commands.size(), 2u);
    auto const* c = dynamic_cast<PathDescrCubicTo const*>(three.commands[1].get());
    ASSERT_NE(c, nullptr);
    // The tangents are the two polyline legs: (5,5) - (0,0) gives (5,5) and (10,0) - (5,5) gives
    // (5,-5). The tiny threshold does not split this case.
    EXPECT_EQ(c->startTangent, P(5, 5));
    EXPECT_EQ(c->endTangent, P(5, -5));

    // A lone move point among sub-paths keeps only its move.
    Path lone;
    // The first sub-path has one point, so it yields a move with no segment, and the next one is
    // handled as a plain two-point line.
    lone.AddPoint(P(0, 0), true);
    lone.AddPoint(P(3, 3), true);
    lone.AddPoint(P(4, 3), false);
    lone.Simplify(1);
    EXPECT_EQ(lone.svg_dump_path(), "M 0 0 M 3 3 L 4 3 ");
}

TEST(PathSimplify, CollinearRunsBecomeCubicsOnTheLine)
{
    Path line;
    line.MoveTo(P(0, 0));
    line.LineTo(P(10, 0));
    line.ConvertEvenLines(1.0);  // 11 points on a line
    line.Simplify(0.1);
    // Eleven points collapse to a move and one cubic, unlike the two-point case, which gives a
    // line.
    ASSERT_EQ(line.commands.size(), 2u);
    auto const* c = dynamic_cast<PathDescrCubicTo const*>(line.commands[1].get());
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->startTangent[Geom::Y], 0, 1e-9);
    EXPECT_NEAR(c->endTangent[Geom::Y], 0, 1e-9);
    EXPECT_EQ(c->position, P(10, 0));
}

TEST(PathSimplify, ForcedPointsTightenTheFit)
{
    // A gentle cubic cut by a forced point halfway: past that point the threshold drops to
    // 5 %, so the run ends there and the result gets a node at the cut.
    auto arch = [](bool forced) {
        Path path;
        path.MoveTo(P(0, 0));
        path.CubicTo(P(20, 0), P(10, -10), P(10, 10));
        if (forced) {
            // Command 1 is cut at t = 0.5. With tangents (10,-10) and (10,10) the curve is there
            // at x = 20/2 = 10 and y = (-10 - 10)/8 = -2.5, the point searched for below.
            std::vector<Path::cut_position> cut = {{1, 0.5}};
            path.ConvertPositionsToForced(cut);
        }
        path.ConvertEvenLines(0.05);
        path.Simplify(1.0);
        return path;
    };
    Path const plain = arch(false);
    Path const forced = arch(true);
    EXPECT_GE(forced.commands.size(), plain.commands.size());
    bool nodeAtCut = false;
    // Walks the end positions of the commands. The 0.06 margin allows for the node coming from
    // flattened points instead of the exact curve.
    for (int i = 0; i < static_cast<int>(forced.commands.size()); ++i)
        nodeAtCut |= Geom::L2(forced.PrevPoint(i) - P(10, -2.5)) < 0.06;
    EXPECT_TRUE(nodeAtCut);
}

TEST(PathSimplify, SeveralSubpathsAndCoalesce)
{
    Path path = circle(5);
    path.MoveTo(P(20, 0));
    path.LineTo(P(30, 0));
    path.LineTo(P(30, 10));
    Path input;
    Path const out = simplified(path, 0.1, &input);
    // The circle contributes a move and a close, the open polyline just a move, so sub-paths must
    // be neither joined nor closed on the way.
    EXPECT_EQ(countType(out, descr_moveto), 2);
    EXPECT_EQ(countType(out, descr_close), 1);
    Path check(out);
    check.Convert(0.001);
    EXPECT_LT(hausdorff(check, input), 0.15);

    // Coalesce merges consecutive commands that one cubic follows well enough.
    Path many;
    many.MoveTo(P(0, 0));
    // Twenty chords follow a quarter circle of radius 10 around (0,10), from about (0.78, 0.03) to
    // (10,10).
    for (int i = 1; i <= 20; ++i) {
        double const a = M_PI / 2 * i / 20;
        many.LineTo(P(10 * std::sin(a), 10 - 10 * std::cos(a)));
    }
    // Coalesce changes the path in place, so the original is kept for the comparison.
    Path const before(many);
    many.Coalesce(0.1);
    EXPECT_LT(many.commands.size(), 6u);
    Path a(before), b(many);
    a.Convert(0.01);
    b.Convert(0.001);
    EXPECT_LT(hausdorff(a, b), 0.2);
}

}  // namespace
