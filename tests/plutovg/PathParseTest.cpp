/*
 * Parses path text into a path and compares the stored commands with an expected description. By
 * then relative coordinates, shorthand commands, quadratics and arcs have been reduced to absolute
 * moves, lines, cubics and closes. Parsing appends to the path it is given, and a failure keeps
 * the commands read before the error, so the failing cases check the path as well as the result.
 */
#include "PathTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// On failure, expected describes what must remain in the path. A null expected skips that
// comparison and checks the result alone.
struct Case {
    const char* data;
    bool ok;
    const char* expected;
};

TEST(PlutovgPathParse, CommandsAndSyntax)
{
    // A quadratic becomes a cubic whose controls lie two thirds of the way from each end to its
    // control point: for Q10,10 20,0 they are (6.667, 6.667) and (13.333, 6.667). The following T
    // reflects the original control (10, 10) about (20, 0) to (30, -10), not the cubic one, which
    // gives (26.667, -6.667) and (33.333, -6.667).
    const Case cases[] = {
        {"", true, ""},
        {"M10 10 L20 20", true, "M10,10 L20,20"},
        {"m10 10 l5 5 5 5", true, "M10,10 L15,15 L20,20"},
        {"M1 1 2 2 3 3", true, "M1,1 L2,2 L3,3"},  // implicit repeat of a move is a line
        {"m1 1 2 2", true, "M1,1 L3,3"},
        {"M.5.5L10-5", true, "M0.5,0.5 L10,-5"},  // compact numbers
        {"M1e1,2E-1", true, "M10,0.2"},
        {"M0 0H10V5h-2v-1", true, "M0,0 L10,0 L10,5 L8,5 L8,4"},
        {"M0,0 C1,1 2,2 3,3 S5,5 6,6", true, "M0,0 C1,1 2,2 3,3 C4,4 5,5 6,6"},
        {"M0,0 S1,1 2,0", true, "M0,0 C0,0 1,1 2,0"},  // no previous cubic: control is the point
        {"M0,0 Q10,10 20,0", true, "M0,0 C6.667,6.667 13.333,6.667 20,0"},
        {"M0,0 Q10,10 20,0 T40,0", true, "M0,0 C6.667,6.667 13.333,6.667 20,0 C26.667,-6.667 33.333,-6.667 40,0"},
        {"M0 0 L10 0 Z L5 5", true, "M0,0 L10,0 Z0,0 M0,0 L5,5"},  // explicit move after a close
        {"M0 0 L10 0 z m5 5 l1 0", true, "M0,0 L10,0 Z0,0 M5,5 L6,5"},
        {"M0 0 a5 5 0 0110 0", true, nullptr},  // compact arc flags
        {"M10 10 L", false, "M10,10"},
        {"M10 10 L 5", false, "M10,10"},
        {"L10 10", false, ""},  // must start with a move
        {"  m1 1", true, "M1,1"},
        {"10 10", false, ""},
        {"M0 0 Z 5 5", false, "M0,0 Z0,0"},
        {"M0 0 X5", false, "M0,0"},
        {"M0 0 L1e39 0", false, "M0,0"},  // overflow to infinity
        {"M0 0 Lnan 0", false, "M0,0"},
        {"M0 0 A5 5 0 2 0 10 10", false, "M0,0"},  // flags are 0 or 1
        {"M0 0 L1 1,", true, "M0,0 L1,1"},
        {"M0 0 L1 1 ,, 2 2", false, "M0,0 L1,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        auto p = makePath();
        EXPECT_EQ(plutovg_path_parse(p.get(), c.data, -1), c.ok);
        if (c.expected) {
            EXPECT_EQ(describe(p.get()), c.expected);
        }
    }
}

TEST(PlutovgPathParse, HalfCircleArcHitsTheCircle)
{
    auto p = makePath();
    // The ends are 20 apart, exactly the diameter, so the centre must be (10, 0) and the half
    // circle splits into two quarter cubics.
    ASSERT_TRUE(plutovg_path_parse(p.get(), "M0,0 A10,10 0 0,1 20,0", -1));
    auto cmds = commandsOf(p.get());
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[1].command, PLUTOVG_PATH_COMMAND_CUBIC_TO);
    EXPECT_EQ(cmds[2].command, PLUTOVG_PATH_COMMAND_CUBIC_TO);
    EXPECT_NEAR(cmds[2].points[2].x, 20, 1e-4);
    EXPECT_NEAR(cmds[2].points[2].y, 0, 1e-4);
    // The end of the first piece is the middle of the arc, on the circle around (10, 0).
    plutovg_point_t mid = cmds[1].points[2];
    EXPECT_NEAR(std::hypot(mid.x - 10, mid.y), 10, 1e-4);
    EXPECT_NEAR(mid.x, 10, 1e-4);
    EXPECT_NEAR(std::fabs(mid.y), 10, 1e-4);
}

TEST(PlutovgPathParse, CompactArcFlagsReadAsTwoFlagsAndANumber)
{
    auto a = makePath();
    auto b = makePath();
    ASSERT_TRUE(plutovg_path_parse(a.get(), "M0 0 a5 5 0 0110 10", -1));
    ASSERT_TRUE(plutovg_path_parse(b.get(), "M0 0 a5 5 0 0 1 10 10", -1));
    EXPECT_EQ(describe(a.get()), describe(b.get()));
    // Comparing the two paths alone would miss an error they share, so the end point is checked on
    // its own.
    EXPECT_NEAR(commandsOf(a.get()).back().points[2].x, 10, 1e-5);
}

TEST(PlutovgPathParse, HonoursLengthAndAppends)
{
    auto p = makePath();
    // Nine characters take in "M1 1 L2 2" and stop before the word that would fail.
    ASSERT_TRUE(plutovg_path_parse(p.get(), "M1 1 L2 2 garbage", 9));
    EXPECT_EQ(describe(p.get()), "M1,1 L2,2");
    ASSERT_TRUE(plutovg_path_parse(p.get(), "M5 5", -1));
    EXPECT_EQ(describe(p.get()), "M1,1 L2,2 M5,5");
}

}  // namespace
