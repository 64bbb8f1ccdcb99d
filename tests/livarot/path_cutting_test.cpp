// Measuring, splitting, cutting and dashing engine paths.
#include "Path.h"
#include "path_test_support.h"

#include <gtest/gtest.h>

#include <2geom/bezier-curve.h>
#include <2geom/path.h>

#include <cmath>

namespace {

using P = Geom::Point;

// The contour ends with an explicit line back to the origin rather than a Close, so it holds five
// commands: one move and four lines. A test that needs a closed sub-path has to call Close itself,
// and the hole in the nesting test counts on those five when it computes command indices.
Path square(P origin, double side, bool clockwise)
{
    Path path;
    path.MoveTo(origin);
    if (clockwise) {
        path.LineTo(origin + P(side, 0));
        path.LineTo(origin + P(side, side));
        path.LineTo(origin + P(0, side));
    } else {
        path.LineTo(origin + P(0, side));
        path.LineTo(origin + P(side, side));
        path.LineTo(origin + P(side, 0));
    }
    path.LineTo(origin);
    return path;
}

// Convert has to run before Length and Surface are asked for, because both are checked here on the
// flattened points and not on the commands.
TEST(PathCutting, LengthAndSurface)
{
    Path a = square(P(0, 0), 1, true);
    a.Convert(0.05);
    EXPECT_DOUBLE_EQ(a.Length(), 4);
    // Surface returns twice the signed area. The unit square gives 2 in this direction and -2 when
    // walked the other way.
    EXPECT_DOUBLE_EQ(a.Surface(), 2);
    Path b = square(P(0, 0), 1, false);
    b.Convert(0.05);
    EXPECT_DOUBLE_EQ(b.Surface(), -2);

    // An open contour counts as closed by a straight line, wherever it lies.
    Path open;
    open.MoveTo(P(100, 100));
    open.LineTo(P(101, 100));
    open.LineTo(P(101, 101));
    open.Convert(0.05);
    // The triangle has area 0.5, which doubles to 1. Lying near (100, 100) makes an omitted
    // closing edge show up as a large error.
    EXPECT_DOUBLE_EQ(open.Surface(), 1);

    Path empty;
    EXPECT_EQ(empty.Surface(), 0);
    EXPECT_EQ(empty.Length(), 0);

    // Jumps between sub-paths are not part of the length.
    Path two = square(P(0, 0), 1, true);
    two.MoveTo(P(100, 100));
    two.LineTo(P(103, 104));
    two.Convert(0.05);
    // Four unit sides plus the line from (100, 100) to (103, 104), which is 5 long, make 9. The
    // jump from the square to that line would add well over 100.
    EXPECT_DOUBLE_EQ(two.Length(), 9);
}

TEST(PathCutting, SubPaths)
{
    Path path = square(P(0, 0), 2, true);
    path.Close();
    path.MoveTo(P(10, 10));  // a lone move: dropped (fewer than two commands)
    path.MoveTo(P(20, 20));
    path.LineTo(P(30, 20));  // flat
    path.MoveTo(P(40, 40));
    path.CubicTo(P(50, 40), P(0, 30), P(0, -30));
    path.Close();

    // The square, the flat line and the cubic survive, and each comes back as a path of its own
    // with its Close kept.
    auto all = path.SubPaths(false);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->svg_dump_path(), "M 0 0 L 2 0 L 2 2 L 0 2 L 0 0 z ");
    EXPECT_EQ(all[1]->svg_dump_path(), "M 20 20 L 30 20 ");
    EXPECT_FALSE(all[1]->points.empty());  // flattened at 1.0 for the surface test
    // Passing true also drops sub-paths without surface. The flat line goes, so the cubic moves up
    // to index 1 with its move, curve and close.
    auto solid = path.SubPaths(true);
    ASSERT_EQ(solid.size(), 2u);
    EXPECT_EQ(solid[1]->commands.size(), 3u);

    Path none;
    EXPECT_TRUE(none.SubPaths(false).empty());
}

TEST(PathCutting, SubPathsWithNestingJoinsHoles)
{
    Path path = square(P(0, 0), 10, true);  // commands 0..4
    path.Close();                           // 5
    Path hole = square(P(2, 2), 2, false);
    // The commands are cloned because each path owns its own. Appending them directly also brings
    // the hole's move along, which makes index 6 the start of the second contour.
    for (auto const& c : hole.commands)  // 6..10
        path.commands.emplace_back(c->clone());
    path.Close();  // 11 (re-opened by the move at 6)
    int const conts[] = {0, 6};
    // Each entry names the contour that encloses this one, with -1 for none. Contour 1 therefore
    // lies inside contour 0, and the two must come back as a single path with two moves.
    int const nesting[] = {-1, 0};
    auto res = path.SubPathsWithNesting(false, 2, nesting, conts);
    ASSERT_EQ(res.size(), 1u);
    int moves = 0;
    for (auto const& c : res[0]->commands)
        moves += c->type == descr_moveto;
    EXPECT_EQ(moves, 2);
}

TEST(PathCutting, ForcedCommandsToVoidOrMoves)
{
    Path path;
    path.MoveTo(P(0, 0));
    path.LineTo(P(5, 0));
    path.ForcePoint();
    path.ForcePoint();
    path.LineTo(P(5, 5));
    path.ForcePoint();
    // The copy is taken first because both conversions rewrite the path in place, and each needs
    // the same six commands as input.
    Path moves(path);
    path.ConvertForcedToVoid();
    EXPECT_EQ(path.svg_dump_path(), "M 0 0 L 5 0 L 5 5 ");
    EXPECT_EQ(path.commands.size(), 3u);

    moves.ConvertForcedToMoveTo();
    // Each forced point turns into a move to the point reached so far, so two in a row at (5, 0)
    // give two moves there. The trailing one remains a forced command, which the dump doesn't
    // print.
    EXPECT_EQ(moves.svg_dump_path(), "M 0 0 L 5 0 M 5 0 M 5 0 L 5 5 ");
    EXPECT_EQ(moves.commands.back()->type, descr_forced);  // the last command stays
}

TEST(PathCutting, CurvilinearPositions)
{
    Path path;
    path.MoveTo(P(0, 0));
    path.LineTo(P(10, 0));
    path.LineTo(P(10, 10));
    path.ConvertEvenLines(1.0);  // no back data: refused
    std::vector<double> abs = {15, 5, 25};
    // Positions can only be traced to a command and parameter when the points carry back data, so
    // the result is empty here. The input keeps its three values for the second call.
    EXPECT_TRUE(path.CurvilignToPosition(abs).empty());

    path.ConvertWithBackData(0.05);
    auto const pos = path.CurvilignToPosition(abs);
    EXPECT_EQ(abs.front(), 5);  // sorted in place
    ASSERT_EQ(pos.size(), 2u);  // 25 lies beyond the end
    EXPECT_EQ(pos[0].commandIndex, 1);
    // Each line is 10 long. Length 5 falls halfway along command 1, and 15 falls 5 into command 2,
    // so both parameters are 0.5.
    EXPECT_DOUBLE_EQ(pos[0].param, 0.5);
    EXPECT_EQ(pos[1].commandIndex, 2);
    EXPECT_DOUBLE_EQ(pos[1].param, 0.5);

    Path::cut_position const near = path.PointToCurvilignPosition(P(12, 3));
    EXPECT_EQ(near.commandIndex, 2);
    // The point (12, 3) lies 2 away from the vertical line x = 10 and projects onto it at y = 3,
    // which is 0.3 of its length. The horizontal line is farther off, at about 3.6 from its end.
    EXPECT_DOUBLE_EQ(near.param, 0.3);
    // The extra argument limits the search, so command 1 is returned even though command 2 is
    // nearer.
    EXPECT_EQ(path.PointToCurvilignPosition(P(12, 3), 1).commandIndex, 1);
    EXPECT_DOUBLE_EQ(path.PositionToLength(2, 0.3), 13);
    EXPECT_DOUBLE_EQ(path.PositionToLength(1, 0.25), 2.5);
    // An index past the last command yields the whole length, 10 + 10.
    EXPECT_DOUBLE_EQ(path.PositionToLength(7, 0.5), 20);

    // A curve: the abscissa maps back to the same length.
    Path curve;
    curve.MoveTo(P(0, 0));
    curve.CubicTo(P(30, 0), P(30, 30), P(30, -30));
    curve.ConvertWithBackData(0.01);
    std::vector<double> one = {17.5};
    auto const cp = curve.CurvilignToPosition(one);
    ASSERT_EQ(cp.size(), 1u);
    EXPECT_NEAR(curve.PositionToLength(cp[0].commandIndex, cp[0].param), 17.5, 1e-6);
    EXPECT_EQ(CmpCurv(&one[0], &one[0]), 0);
}

TEST(PathCutting, SplittingACubicMatchesLib2geomPortion)
{
    Path path;
    path.MoveTo(P(1, 2));
    path.CubicTo(P(40, 5), P(60, 30), P(-20, 45));
    // The curve belongs to a temporary path vector, so it is copied by value within the same
    // expression. It must also be taken before the cuts replace the original command.
    Geom::CubicBezier const ref = *dynamic_cast<Geom::CubicBezier const*>(&path.MakePathVector()[0][0]);
    // The cuts are given in descending order on purpose, since the pieces must still come out in
    // path order.
    std::vector<Path::cut_position> cuts = {{1, 0.7}, {1, 0.3}};
    path.ConvertPositionsToForced(cuts);
    ASSERT_EQ(path.commands.size(), 6u);
    int const types[] = {descr_moveto, descr_cubicto, descr_forced, descr_cubicto, descr_forced, descr_cubicto};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(path.commands[i]->type, types[i]) << i;
    Geom::PathVector const pv = path.MakePathVector();
    ASSERT_EQ(pv[0].size_default(), 3u);
    // Cut parameters are taken in single precision, the second one relative to the
    // piece left after the first cut.
    double const t1 = static_cast<float>(0.3);
    // With t1 = 0.3 the second cut sits at 0.4 / 0.7, about 0.571, of the remaining piece. Scaling
    // back by 0.7 and adding 0.3 returns to 0.7 apart from the float rounding, which would exceed
    // the 1e-9 tolerance if it were ignored.
    double const t2 = t1 + static_cast<float>((0.7 - t1) / (1 - t1)) * (1 - t1);
    double const bounds[] = {0, t1, t2, 1};
    for (int k = 0; k < 3; ++k) {
        std::unique_ptr<Geom::Curve> const part(ref.portion(bounds[k], bounds[k + 1]));
        auto const* bp = dynamic_cast<Geom::CubicBezier const*>(part.get());
        auto const* mine = dynamic_cast<Geom::CubicBezier const*>(&pv[0][k]);
        ASSERT_TRUE(bp && mine);
        for (int c = 0; c < 4; ++c)
            EXPECT_LT(Geom::L2((*bp)[c] - (*mine)[c]), 1e-9) << k << " " << c;
    }
}

TEST(PathCutting, SplittingLinesAndArcs)
{
    Path path;
    path.MoveTo(P(0, 0));
    path.LineTo(P(10, 0));
    path.ArcTo(P(10, 20), 1, 1, 0, false, false);  // radii too small: scaled to 10
    // The last two cuts are ignored: command 9 does not exist, and 1.5 is outside the range 0 to
    // 1. The other two each add a forced command and one more piece, so three commands become
    // seven.
    std::vector<Path::cut_position> cuts = {{2, 0.5}, {1, 0.25}, {9, 0.5}, {2, 1.5}};
    path.ConvertPositionsToForced(cuts);
    EXPECT_EQ(path.commands.size(), 7u);
    EXPECT_EQ(path.PrevPoint(1), P(2.5, 0));
    // PrevPoint returns the end point of the command at the given index. Command 4 is the first
    // half of the arc, which ends at the extreme point of a circle around (10, 10) with radius 10.
    Geom::Point mid = path.PrevPoint(4);
    EXPECT_NEAR(mid[Geom::X], 20, 1e-9);
    EXPECT_NEAR(mid[Geom::Y], 10, 1e-9);
    auto const* second = dynamic_cast<PathDescrArcTo const*>(path.commands[6].get());
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->rx, 10, 1e-9);
    // Each half of the split semicircle spans only 90 degrees, so neither piece may carry the
    // large-arc flag.
    EXPECT_FALSE(second->largeArc);
    path.Convert(0.01);
    double maxX = 0;
    for (auto const& pt : path.points)
        maxX = std::max(maxX, pt.position[Geom::X]);
    EXPECT_NEAR(maxX, 20, 1e-3);  // still the same half circle
}

TEST(PathCutting, CuttingRotatesClosedContours)
{
    Path path = squarePath(10);
    std::vector<Path::cut_position> cuts = {{2, 0.5}};
    path.ConvertPositionsToMoveTo(cuts);
    // One cut in a closed contour gives one open piece, not two. It starts at the cut (10, 5),
    // runs through the old start at (0, 0) and ends at the cut again.
    EXPECT_EQ(path.svg_dump_path(), "M 10 5 L 10 10 L 0 10 L 0 0 L 10 0 L 10 5 ");

    Path open;
    open.MoveTo(P(0, 0));
    open.LineTo(P(10, 0));
    open.LineTo(P(20, 0));
    std::vector<Path::cut_position> two = {{1, 0.5}, {2, 0.5}};
    open.ConvertPositionsToMoveTo(two);
    // An open path isn't rotated. Two cuts leave three pieces, and each cut point appears as the
    // end of one and the start of the next.
    EXPECT_EQ(open.svg_dump_path(), "M 0 0 L 5 0 M 5 0 L 10 0 L 15 0 M 15 0 L 20 0 ");
}

TEST(PathCutting, Dashing)
{
    Path path;
    path.MoveTo(P(0, 0));
    path.LineTo(P(10, 0));
    path.ConvertWithBackData(0.05);
    // The entries are offsets within the period at which drawing switches, not lengths of dashes
    // and gaps.
    float const pattern[] = {2, 4};  // drawn 0..2, blank 2..4 in a period of 4
    path.DashPolyline(0, 0, 4, 2, pattern, true, 0);
    // Stretches 0-2, 4-6, 8-10.
    ASSERT_EQ(path.points.size(), 6u);
    double const expect[] = {0, 2, 4, 6, 8, 10};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(path.points[i].position[Geom::X], expect[i], 1e-6) << i;
        EXPECT_EQ(path.points[i].kind, i % 2 == 0 ? polyline_moveto : polyline_lineto);
        EXPECT_EQ(path.points[i].commandIndex, 1);
    }
    // The new point at x = 2 lies a fifth of the way along the line of length 10, and its
    // parameter is interpolated to match.
    EXPECT_NEAR(path.points[1].param, 0.2, 1e-6);

    // Head and tail eat into the run; a run shorter than both disappears.
    Path ends;
    ends.MoveTo(P(0, 0));
    ends.LineTo(P(10, 0));
    ends.MoveTo(P(0, 5));
    ends.LineTo(P(1, 5));
    ends.Convert(0.05);
    float const solid[] = {1};  // a switch at the period itself never fires
    // The first run keeps 10 - 1.5 - 1.5 = 7 units, from 1.5 to 8.5. The second is 1 long, less
    // than the 3 taken off, so no point with y = 5 may remain.
    ends.DashPolyline(1.5, 1.5, 1, 1, solid, true, 0.5f);
    ASSERT_GE(ends.points.size(), 2u);
    EXPECT_NEAR(ends.points.front().position[Geom::X], 1.5, 1e-6);
    EXPECT_NEAR(ends.points.back().position[Geom::X], 8.5, 1e-6);
    for (auto const& pt : ends.points)
        EXPECT_EQ(pt.position[Geom::Y], 0);

    // Bad patterns change nothing.
    Path keep;
    keep.MoveTo(P(0, 0));
    keep.LineTo(P(1, 0));
    keep.Convert(0.05);
    keep.DashPolyline(0, 0, 0, 1, pattern, true, 0);
    keep.DashPolyline(0, 0, 4, 0, pattern, true, 0);
    EXPECT_EQ(keep.points.size(), 2u);
    // A tiny period on a long line stays bounded.
    Path longLine;
    longLine.MoveTo(P(0, 0));
    longLine.LineTo(P(1e9, 0));
    longLine.Convert(0.05);
    float const fine[] = {0.0005f};
    // Without a limit this would ask for about 1e12 periods. The check below allows a little over
    // three million points.
    longLine.DashPolyline(0, 0, 0.001f, 1, fine, true, 0);
    EXPECT_LE(longLine.points.size(), 3u * (1u << 20));
}

}  // namespace
