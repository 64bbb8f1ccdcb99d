// Building, editing and querying the engine path's command list.
#include "Path.h"

#include <gtest/gtest.h>

#include <2geom/point.h>
#include <2geom/transforms.h>

#include <cmath>

namespace {

using P = Geom::Point;

TEST(PathCommands, SegmentWithoutOpenSubpathBecomesMove)
{
    Path path;
    EXPECT_EQ(path.LineTo(P(1, 2)), 0);
    ASSERT_EQ(path.commands.size(), 1u);
    EXPECT_EQ(path.commands[0]->type, descr_moveto);
    EXPECT_EQ(path.LineTo(P(3, 4)), 1);
    EXPECT_EQ(path.commands[1]->type, descr_lineto);

    Path arcs;
    EXPECT_EQ(arcs.ArcTo(P(5, 5), 1, 1, 0, false, false), 0);
    EXPECT_EQ(arcs.CubicTo(P(6, 6), P(1, 0), P(0, 1)), 1);
    EXPECT_EQ(arcs.commands[0]->type, descr_moveto);
    EXPECT_EQ(arcs.commands[1]->type, descr_cubicto);
}

TEST(PathCommands, CloseAndForcedPointNeedAnOpenSubpath)
{
    Path path;
    EXPECT_EQ(path.Close(), -1);
    EXPECT_EQ(path.ForcePoint(), -1);
    EXPECT_TRUE(path.commands.empty());
    EXPECT_FALSE(path.hasClosedSubpath);

    path.MoveTo(P(0, 0));
    EXPECT_EQ(path.ForcePoint(), 1);
    EXPECT_EQ(path.Close(), 2);
    EXPECT_TRUE(path.hasClosedSubpath);
    EXPECT_EQ(path.Close(), -1);
    EXPECT_EQ(path.commands.size(), 3u);

    // A second move keeps the sub-path open.
    Path twoMoves;
    twoMoves.MoveTo(P(0, 0));
    twoMoves.MoveTo(P(1, 1));
    EXPECT_EQ(twoMoves.commands.size(), 2u);
    EXPECT_TRUE(twoMoves.flags & Path::descr_doing_subpath);
    twoMoves.CloseSubpath();
    EXPECT_EQ(twoMoves.LineTo(P(2, 2)), 2);
    EXPECT_EQ(twoMoves.commands[2]->type, descr_moveto);
}

TEST(PathCommands, InsertOperations)
{
    Path path;
    path.InsertLineTo(P(1, 1), 1);  // beyond the end: nothing
    path.InsertLineTo(P(1, 1), -1);
    EXPECT_TRUE(path.commands.empty());

    path.InsertLineTo(P(1, 1), 0);  // at the end: the appending form, move substitution included
    ASSERT_EQ(path.commands.size(), 1u);
    EXPECT_EQ(path.commands[0]->type, descr_moveto);
    path.InsertLineTo(P(5, 5), 1);
    path.InsertCubicTo(P(3, 3), P(1, 0), P(0, 1), 1);
    path.InsertArcTo(P(2, 2), 1, 1, 0, false, true, 1);
    path.InsertMoveTo(P(0, 0), 0);
    int const types[] = {descr_moveto, descr_moveto, descr_arcto, descr_cubicto, descr_lineto};
    ASSERT_EQ(path.commands.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(path.commands[i]->type, types[i]) << i;
}

TEST(PathCommands, ForcedPointInsertedFirstHasTheOriginBeforeIt)
{
    Path path;
    path.MoveTo(P(3, 4));
    path.LineTo(P(5, 6));
    path.InsertForcePoint(0);
    ASSERT_EQ(path.commands[0]->type, descr_forced);
    EXPECT_EQ(path.PrevPoint(0), P(0, 0));
    EXPECT_EQ(path.PrevPoint(-1), P(0, 0));
    Geom::Point out;
    path.PointAt(0, 0.5, out);
    EXPECT_EQ(out, P(0, 0));
    EXPECT_EQ(path.svg_dump_path(), "M 3 4 L 5 6 ");
}

TEST(PathCommands, PrevPointOfCloseIsTheCommandBefore)
{
    Path path;
    path.MoveTo(P(0, 0));
    path.LineTo(P(4, 0));
    path.LineTo(P(4, 4));
    path.ForcePoint();
    path.Close();
    EXPECT_EQ(path.PrevPoint(4), P(4, 4));
    EXPECT_EQ(path.PrevPoint(3), P(4, 4));
    EXPECT_TRUE(path.IsLineSegment(1));
    EXPECT_FALSE(path.IsLineSegment(0));
    EXPECT_FALSE(path.IsLineSegment(9));
}

TEST(PathCommands, AddPointDropsExactDuplicatesOfLinePoints)
{
    Path path;
    EXPECT_EQ(path.AddForcedPoint(), -1);
    EXPECT_EQ(path.AddPoint(P(1, 1), true), 0);
    EXPECT_EQ(path.AddForcedPoint(), -1);  // after a move point
    EXPECT_EQ(path.AddPoint(P(1, 1), false), -1);
    EXPECT_EQ(path.AddPoint(P(1, 1), true), 1);
    EXPECT_EQ(path.AddPoint(P(2, 1), false), 2);
    EXPECT_EQ(path.AddForcedPoint(), 3);
    EXPECT_EQ(path.points[3].kind, polyline_forced);
    EXPECT_EQ(path.points[3].commandIndex, -1);

    // With back data the forced point takes over the command and parameter.
    Path back;
    back.SetBackData(true);
    back.AddPoint(P(0, 0), 4, 0.0, true);
    back.AddPoint(P(1, 0), 4, 0.5, false);
    EXPECT_EQ(back.AddPoint(P(1, 0), 4, 0.75, false), -1);
    ASSERT_EQ(back.AddForcedPoint(), 2);
    EXPECT_EQ(back.points[2].commandIndex, 4);
    EXPECT_EQ(back.points[2].param, 0.5);
    back.SetBackData(true);  // unchanged switch keeps the polyline
    EXPECT_EQ(back.points.size(), 3u);
    back.SetBackData(false);
    EXPECT_TRUE(back.points.empty());
}

TEST(PathCommands, BoundingBoxes)
{
    Path path;
    double l, t, r, b;
    path.FastBBox(l, t, r, b);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(b, 0);
    path.MoveTo(P(0, 0));
    path.CubicTo(P(10, 0), P(0, 30), P(0, -30));  // bulges far in y
    path.FastBBox(l, t, r, b);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(b, 0);
    path.Convert(0.05);
    path.PolylineBoundingBox(l, t, r, b);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(r, 10);
    EXPECT_GT(b, 4);
}

TEST(PathCommands, CopyClonesAndSelfCopyKeepsCommands)
{
    Path a;
    a.MoveTo(P(0, 0));
    a.CubicTo(P(1, 1), P(1, 0), P(0, 1));
    a.Close();
    a.forcedSubdivisions.push_back({1, 0.5});

    Path b;
    b.LineTo(P(9, 9));
    b.Copy(&a);
    EXPECT_EQ(b.svg_dump_path(), a.svg_dump_path());
    EXPECT_TRUE(b.hasClosedSubpath);
    EXPECT_EQ(b.forcedSubdivisions.size(), 1u);
    EXPECT_NE(b.commands[1].get(), a.commands[1].get());

    std::string const before = a.svg_dump_path();
    a.Copy(&a);
    EXPECT_EQ(a.svg_dump_path(), before);

    Path c(a);
    a.Reset();
    EXPECT_EQ(c.svg_dump_path(), before);
    EXPECT_EQ(a.flags, 0);
}

TEST(PathCommands, PointAtOnEveryCommandKind)
{
    Path path;
    path.MoveTo(P(0, 0));                          // 0
    path.LineTo(P(10, 0));                         // 1
    path.ForcePoint();                             // 2
    path.ArcTo(P(10, 10), 5, 5, 0, false, false);  // 3: half circle bulging to +x
    path.Close();                                  // 4
    Geom::Point p, t;
    path.PointAt(1, 0.5, p);
    EXPECT_EQ(p, P(5, 0));
    path.PointAt(0, 0.3, p);
    EXPECT_EQ(p, P(0, 0));
    path.PointAt(2, 0.3, p);
    EXPECT_EQ(p, P(10, 0));
    path.PointAndTangentAt(3, 0.5, p, t);
    EXPECT_NEAR(p[Geom::X], 15, 1e-9);
    EXPECT_NEAR(p[Geom::Y], 5, 1e-9);
    EXPECT_NEAR(t[Geom::Y], 1, 1e-9);
    path.PointAndTangentAt(4, 0.5, p, t);  // closing segment back to the start
    EXPECT_NEAR(p[Geom::X], 5, 1e-12);
    EXPECT_NEAR(p[Geom::Y], 5, 1e-12);
    EXPECT_NEAR(t[Geom::X], -std::sqrt(0.5), 1e-12);
    path.PointAt(7, 0.5, p);
    EXPECT_EQ(p, P(0, 0));

    // A move followed by a forced point and a close used to bounce between them.
    Path odd;
    odd.MoveTo(P(2, 3));
    odd.ForcePoint();
    odd.Close();
    odd.PointAt(0, 0, p);
    EXPECT_EQ(p, P(2, 3));
    odd.PointAt(1, 0, p);
    EXPECT_EQ(p, P(2, 3));
}

TEST(PathCommands, TransformGoesThroughLib2geom)
{
    Path path;
    path.MoveTo(P(1, 0));
    path.LineTo(P(2, 0));
    path.CubicTo(P(3, 1), P(3, 0), P(0, 3));
    path.Close();
    path.Transform(Geom::Scale(2) * Geom::Translate(10, 20));
    EXPECT_EQ(path.svg_dump_path(), "M 12 20 L 14 20 C 16 20 16 20 16 22 L 12 20 z ");
}

}  // namespace
