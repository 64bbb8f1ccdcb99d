/*
 * Exercises the path object directly: ownership, element storage, the current point, ready-made
 * figures, measuring, transforming and arcs. Most tests build a path through the drawing calls and
 * then compare a textual description or the list of commands. Paths made by the helper release
 * themselves, while the reference counting test handles raw pointers and must balance each create,
 * reference and clone with a destroy.
 */
#include "PathTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PlutovgPath, ReferenceCountingAndClone)
{
    plutovg_path_t* p = plutovg_path_create();
    plutovg_path_move_to(p, 1, 2);
    EXPECT_EQ(plutovg_path_get_reference_count(p), 1);
    // Taking a reference returns the same pointer and raises the count to 2, so the first destroy
    // only lowers it and p stays usable.
    EXPECT_EQ(plutovg_path_reference(p), p);
    EXPECT_EQ(plutovg_path_get_reference_count(p), 2);
    plutovg_path_destroy(p);
    EXPECT_EQ(plutovg_path_get_reference_count(p), 1);

    // A clone has its own elements and its own count of 1: the line added to it must not show up
    // in the original.
    plutovg_path_t* c = plutovg_path_clone(p);
    plutovg_path_line_to(c, 5, 5);
    EXPECT_EQ(describe(p), "M1,2");
    EXPECT_EQ(describe(c), "M1,2 L5,5");
    EXPECT_EQ(plutovg_path_get_reference_count(c), 1);
    plutovg_path_destroy(c);
    plutovg_path_destroy(p);

    // Null is accepted by all three calls, so callers need no check of their own.
    plutovg_path_destroy(nullptr);
    EXPECT_EQ(plutovg_path_get_reference_count(nullptr), 0);
    EXPECT_EQ(plutovg_path_clone(nullptr), nullptr);
}

TEST(PlutovgPath, ElementLayoutAndCurrentPoint)
{
    auto p = makePath();
    plutovg_path_move_to(p.get(), 1, 1);
    plutovg_path_cubic_to(p.get(), 2, 2, 3, 3, 4, 4);
    plutovg_path_close(p.get());
    const plutovg_path_element_t* e;
    // Each command takes one header element followed by its points: 2 for the move, 4 for the
    // cubic and 2 for the close. The headers therefore sit at 0, 2 and 6, and a header's length
    // includes the header itself.
    ASSERT_EQ(plutovg_path_get_elements(p.get(), &e), 2 + 4 + 2);
    EXPECT_EQ(e[0].header.command, PLUTOVG_PATH_COMMAND_MOVE_TO);
    EXPECT_EQ(e[2].header.command, PLUTOVG_PATH_COMMAND_CUBIC_TO);
    EXPECT_EQ(e[2].header.length, 4);
    EXPECT_EQ(e[6].header.command, PLUTOVG_PATH_COMMAND_CLOSE);
    EXPECT_EQ(e[7].point.x, 1);  // close carries the sub-path start

    float x, y;
    // Closing moves the current point back from (4, 4) to the sub-path start at (1, 1).
    plutovg_path_get_current_point(p.get(), &x, &y);
    EXPECT_EQ(x, 1);
    plutovg_path_reset(p.get());
    // The element pointer may be null when only the count is wanted.
    EXPECT_EQ(plutovg_path_get_elements(p.get(), nullptr), 0);
    plutovg_path_get_current_point(p.get(), &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
}

TEST(PlutovgPath, DrawingWithoutMoveStartsAtOrigin)
{
    auto p = makePath();
    plutovg_path_line_to(p.get(), 3, 4);
    EXPECT_EQ(describe(p.get()), "M0,0 L3,4");
    auto q = makePath();
    plutovg_path_close(q.get());  // nothing to close
    EXPECT_EQ(describe(q.get()), "");
}

TEST(PlutovgPath, FiguresAsCommands)
{
    auto p = makePath();
    plutovg_path_add_rect(p.get(), 1, 2, 3, 4);
    EXPECT_EQ(describe(p.get()), "M1,2 L4,2 L4,6 L1,6 Z1,2");

    auto r = makePath();
    plutovg_path_add_round_rect(r.get(), 0, 0, 10, 10, 20, 2);  // rx clamped to 5
    plutovg_rect_t box;
    plutovg_path_extents(r.get(), &box, true);
    EXPECT_NEAR(box.w, 10, 1e-5);
    // The outline starts on the top edge just after the corner, so its first x equals the clamped
    // radius.
    EXPECT_EQ(commandsOf(r.get()).front().points[0].x, 5);
    auto flat = makePath();
    // One zero radius is enough to make the corners square, leaving a plain rectangle: a move,
    // three lines and a close.
    plutovg_path_add_round_rect(flat.get(), 0, 0, 10, 10, 0, 3);
    EXPECT_EQ(commandsOf(flat.get()).size(), 5u);

    auto e = makePath();
    plutovg_path_add_circle(e.get(), 10, 10, 5);
    auto cmds = commandsOf(e.get());
    // A move, four quarter cubics and a close.
    ASSERT_EQ(cmds.size(), 6u);
    // Starts at the right-most point and runs through the bottom first, as SVG draws ellipses.
    EXPECT_EQ(cmds[0].points[0].x, 15);
    EXPECT_EQ(cmds[0].points[0].y, 10);
    EXPECT_EQ(cmds[1].points[2].x, 10);
    EXPECT_EQ(cmds[1].points[2].y, 15);
    plutovg_path_extents(e.get(), &box, true);
    EXPECT_NEAR(box.x, 5, 1e-4);
    EXPECT_NEAR(box.y, 5, 1e-4);
    EXPECT_NEAR(box.w, 10, 1e-4);
    EXPECT_NEAR(box.h, 10, 1e-4);
    // The cubic quarter is within 0.03% of the circle at its middle.
    const auto& q = cmds[1].points;
    const plutovg_point_t p0 = cmds[0].points[0];
    // At its middle a cubic weighs its four points 1, 3, 3, 1 over 8. For this quarter that gives
    // about (13.54, 13.54), at a distance of 5 from the centre.
    float mx = (p0.x + 3 * q[0].x + 3 * q[1].x + q[2].x) / 8;
    float my = (p0.y + 3 * q[0].y + 3 * q[1].y + q[2].y) / 8;
    EXPECT_NEAR(std::hypot(mx - 10, my - 10), 5, 5 * 3e-4);
}

TEST(PlutovgPath, ExtentsLooseAndTight)
{
    auto p = makePath();
    ASSERT_TRUE(plutovg_path_parse(p.get(), "M0,0 C0,-10 10,-10 10,0", -1));
    plutovg_rect_t box;
    // The loose box covers the control points too, hence y = -10. The tight one follows the curve,
    // whose highest point is (3 * -10 + 3 * -10) / 8 = -7.5.
    plutovg_path_extents(p.get(), &box, false);
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.y, -10);
    EXPECT_EQ(box.w, 10);
    EXPECT_EQ(box.h, 10);
    plutovg_path_extents(p.get(), &box, true);
    EXPECT_NEAR(box.y, -7.5, 1e-5);
    EXPECT_NEAR(box.h, 7.5, 1e-5);

    auto m = makePath();
    // A lone move still has a position, so its box has no size but lies at (5, 5).
    plutovg_path_move_to(m.get(), 5, 5);
    plutovg_path_extents(m.get(), &box, false);
    EXPECT_EQ(box.x, 5);
    EXPECT_EQ(box.w, 0);

    auto empty = makePath();
    plutovg_path_extents(empty.get(), &box, true);
    EXPECT_EQ(box.x, 0);
    EXPECT_EQ(box.w, 0);

    auto line = makePath();
    plutovg_path_parse(line.get(), "M0 0 H3 V4", -1);
    EXPECT_NEAR(plutovg_path_length(line.get()), 7, 1e-5);
}

TEST(PlutovgPath, TransformAndAddPath)
{
    auto p = makePath();
    plutovg_path_add_rect(p.get(), 0, 0, 1, 1);
    plutovg_matrix_t m;
    plutovg_matrix_init_scale(&m, 2, 3);
    plutovg_path_transform(p.get(), &m);
    EXPECT_EQ(describe(p.get()), "M0,0 L2,0 L2,3 L0,3 Z0,0");

    auto q = makePath();
    plutovg_matrix_init_translate(&m, 1, 1);
    // The matrix applies to the points as they are appended and leaves p alone: its corner (2, 3)
    // arrives as (3, 4).
    plutovg_path_add_path(q.get(), p.get(), &m);
    // The second Z1,1 shows that appending also carries over the transformed sub-path start, which
    // this close goes back to.
    plutovg_path_close(q.get());
    EXPECT_EQ(describe(q.get()), "M1,1 L3,1 L3,4 L1,4 Z1,1 Z1,1");
}

TEST(PlutovgPath, ArcsBecomeQuarterCubicsOnTheEllipse)
{
    struct Case {
        float rx, ry, angle;
        bool large, sweep;
        float x, y;
        size_t cubics;
    };
    // Arcs are cut into pieces of at most a quarter turn. From (0, 0) to (10, 10) with radius 10
    // the short way is 90 degrees, so the large arc covers 270 and needs three. Radius 1 cannot
    // span a distance of 20, so it grows to 10 and yields a half circle.
    const Case cases[] = {
        {10, 10, 0, false, true, 20, 0, 2},  // half circle
        {10, 10, 0, true, true, 10, 10, 3},  // three quarters
        {10, 5, 0.5f, false, false, 7, 3, 1},
        {1, 1, 0, false, true, 20, 0, 2},  // radius scaled up to 10
    };
    for (const auto& c : cases) {
        auto p = makePath();
        plutovg_path_move_to(p.get(), 0, 0);
        plutovg_path_arc_to(p.get(), c.rx, c.ry, c.angle, c.large, c.sweep, c.x, c.y);
        auto cmds = commandsOf(p.get());
        ASSERT_EQ(cmds.size(), 1 + c.cubics);
        // Compared exactly: the last piece must end on the requested point itself, not on one
        // recomputed from angles with rounding errors.
        EXPECT_EQ(cmds.back().points[2].x, c.x);
        EXPECT_EQ(cmds.back().points[2].y, c.y);
    }

    auto zero = makePath();
    plutovg_path_move_to(zero.get(), 0, 0);
    // A zero radius turns the arc into a straight line.
    plutovg_path_arc_to(zero.get(), 0, 5, 0, false, true, 4, 4);
    EXPECT_EQ(describe(zero.get()), "M0,0 L4,4");
    // The path is already at (4, 4), and an arc that ends where it starts adds nothing.
    plutovg_path_arc_to(zero.get(), 5, 5, 0, false, true, 4, 4);
    EXPECT_EQ(describe(zero.get()), "M0,0 L4,4");
}

}  // namespace

namespace {
// Curves far beyond any icon's size are measured without overflowing the step count.
TEST(PlutovgPath, ExtentsOfHugeCurveStayDefined)
{
    auto p = makePath();
    // 1e31 fits a float, whose limit is about 3.4e38, but its square does not, so lengths worked
    // out from float squares would become infinite.
    ASSERT_TRUE(plutovg_path_parse(p.get(), "M0,0 C1e31,0 1e31,1e31 0,1e31", -1));
    plutovg_rect_t box;
    plutovg_path_extents(p.get(), &box, false);
    EXPECT_EQ(box.x, 0);
    EXPECT_FLOAT_EQ(box.w, 1e31f);
}
}  // namespace
