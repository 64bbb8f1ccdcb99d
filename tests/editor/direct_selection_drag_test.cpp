// The path-edition tool's node arithmetic without a window: anchor and handle drags with the
// twin rules, the 45-degree constraint, the cubic split, the projection onto a segment, new
// anchors on outlines, and the numbering of sub-paths after an edit.
#include <gtest/gtest.h>

#include "path_model_text.h"
#include "AnchorNudge.h"
#include "DirectSelectionToolDrag.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Paths are parsed from short path texts, changed through the tool's drag, split and insert
// functions, and compared by point within a tolerance or by the text written back. A node is
// addressed by its element's ordinal and its own id, and initializePoints hands out the ids for a
// given sub-path index. The ordinal is therefore set and the points numbered before anything is
// selected, and a path that gains an anchor is numbered again. Zero-length cases appear
// throughout, since a direction or projection cannot be worked out from them.
void expectPoint(floatPoint actual, floatPoint expected, float within = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, within);
    EXPECT_NEAR(actual.y, expected.y, within);
}

TEST(DirectSelectionDrag, AnAnchorIsRoundedAndItsHandlesFollowTheRoundedDisplacement)
{
    // Anchor (3,0) with handles (1,1) before and (5,1) after; dragged as the arrows nudge.
    std::vector<EditableSVGPath> paths;
    paths.push_back(parsedPath("M0,0C0,0 1,1 3,0C5,1 8,0 10,0"));
    paths[0].ordinal = 2;
    paths[0].initializePoints(0);
    PathNode& anchor = paths[0].nodes[3];
    ASSERT_TRUE(anchor.isAnchor());
    // The anchor goes to 3 + 1.04 = 4.04, which rounds to 4. The handles move by the rounded step
    // of 1, not by 1.04, so they land on 2 and 6 and keep their place relative to the anchor.
    ASSERT_TRUE(nudgeSelectedAnchors(paths, {SelectedPoint{2, anchor.id}}, floatPoint{1.04f, 0}));
    expectPoint(anchor.point, {4, 0});
    expectPoint(anchor.controlBefore->point, {2, 1});
    expectPoint(anchor.controlAfter->point, {6, 1});
}

TEST(DirectSelectionDrag, TwinRules)
{
    // Anchor (10,0): handle before (6,0) of length 4, handle after (12,0) of length 2.
    const struct {
        const char* name;
        bool alt, command;
        floatPoint offset;
        floatPoint handle, twin;
    } cases[] = {
        {"opposite, own length", false, false, {4, 4}, {10, 4}, {10, -2}},
        {"mirror with Alt", true, false, {4, 4}, {10, 4}, {10, -4}},
        {"stays with Command", false, true, {4, 4}, {10, 4}, {12, 0}},
        {"Alt wins over Command", true, true, {4, 4}, {10, 4}, {10, -4}},
        {"onto the anchor: twin unchanged", false, false, {4, 0}, {10, 0}, {12, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditableSVGPath path = parsedPath("M0,0C2,0 6,0 10,0C12,0 16,0 20,0");
        PathNode& handle = path.nodes[2];
        ASSERT_TRUE(handle.isControlPoint());
        ASSERT_NE(handle.twin, nullptr);
        // The offset (4,4) takes the handle to (10,4), straight above or below the anchor at
        // distance 4. The twin then points the opposite way, at its own length 2 to (10,-2) or,
        // mirrored, at length 4 to (10,-4).
        dragHandle(handle, c.offset, twinRuleFor(c.alt, c.command));
        expectPoint(handle.point, c.handle);
        expectPoint(handle.twin->point, c.twin);
        // A handle dropped on its anchor has no direction, and normalising that zero vector would
        // put NaN into the twin.
        EXPECT_TRUE(std::isfinite(handle.twin->point.x) && std::isfinite(handle.twin->point.y));
    }
}

TEST(DirectSelectionDrag, ShiftKeepsFortyFiveDegreeRays)
{
    // The distance from the reference is kept and only the angle snaps. (10,4) is sqrt(116) =
    // 10.7703 away at about 22 degrees, so it lands on the horizontal ray at that distance. A
    // point equal to its reference has no angle and stays put.
    const struct {
        floatPoint p, reference, expected;
    } cases[] = {
        {{10, 4}, {0, 0}, {10.7703f, 0}},
        {{10, 7}, {0, 0}, {8.6313f, 8.6313f}},
        {{3, -10}, {1, 1}, {1, -10.1803f}},
        {{5, 5}, {5, 5}, {5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        expectPoint(constrainTo45Degrees(c.p, c.reference), c.expected, 1e-3f);
    }
}

TEST(DirectSelectionDrag, ASymmetricCubicSplitsInTheMiddleWithoutChangingShape)
{
    const floatPoint p0{0, 0}, p1{0, 10}, p2{10, 10}, p3{10, 0};
    // The point (5,8) lies off the curve; the nearest point on it is at t = 0.5, where y = 3/8 *
    // 10 + 3/8 * 10 = 7.5.
    const CubicSplit split = splitCubicNearest(p0, p1, p2, p3, floatPoint{5, 8});
    EXPECT_FLOAT_EQ(split.t, 0.5f);
    expectPoint(split.s, {5, 7.5f});
    // Both halves trace the old curve: sample them against it.
    const auto cubic = [](floatPoint a, floatPoint b, floatPoint c, floatPoint d, double t) {
        const double u = 1 - t;
        return floatPoint{float(u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x),
                          float(u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y)};
    };
    // Each half runs over its own 0 to 1, so t in the first half matches t / 2 on the old curve
    // and t in the second matches 0.5 + t / 2.
    for (int k = 0; k <= 10; ++k) {
        const double t = k / 10.0;
        expectPoint(cubic(p0, split.q0, split.r0, split.s, t), cubic(p0, p1, p2, p3, t / 2));
        expectPoint(cubic(split.s, split.r1, split.q2, p3, t), cubic(p0, p1, p2, p3, 0.5 + t / 2));
    }
}

TEST(DirectSelectionDrag, ProjectionIsClampedToTheSegment)
{
    // Without the clamp, (-3,2) would project to (-3,0), before the segment starts. The last row
    // has equal ends, where the usual division by the squared length would be by zero.
    const struct {
        floatPoint s, a, b, expected;
    } cases[] = {
        {{5, 0.4f}, {0, 0}, {10, 0}, {5, 0}},
        {{-3, 2}, {0, 0}, {10, 0}, {0, 0}},
        {{14, -2}, {0, 0}, {10, 0}, {10, 0}},
        {{3, 3}, {2, 2}, {2, 2}, {2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s.x << "," << c.s.y);
        expectPoint(projectOntoSegment(c.s, c.a, c.b), c.expected);
    }
}

TEST(DirectSelectionDrag, NewAnchorsOnLinesCurvesAndTheClosingSegment)
{
    // Segments count from 0, and the closing one counts too: segment 3 of the square runs from
    // (0,10) back to (0,0), so its new anchor goes last, at index 4. In the cubic, handles take up
    // indices as well, which puts the new anchor at 3. An open line has no segment 1, so the
    // answer is -1 and the path is unchanged.
    const struct {
        const char* data;
        int segment;
        floatPoint s;
        int expectedIndex;
        const char* expected;
    } cases[] = {
        {"M0,0L10,0L10,10L0,10z", 0, {5, 0.4f}, 1, "M0,0L5,0L10,0L10,10L0,10z"},
        {"M0,0L10,0L10,10L0,10z", 3, {0, 5}, 4, "M0,0L10,0L10,10L0,10L0,5z"},
        {"M0,0C0,10 10,10 10,0", 0, {5, 8}, 3, "M0,0C0,5,2.5,7.5,5,7.5C7.5,7.5,10,5,10,0"},
        {"M0,0L10,0", 1, {5, 0}, -1, "M0,0L10,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        EditableSVGPath path = parsedPath(c.data);
        EXPECT_EQ(insertAnchorOnSegment(path, c.segment, c.s), c.expectedIndex);
        path.initializePoints(0);
        EXPECT_EQ(dataOf(path), c.expected);
    }
}

TEST(DirectSelectionDrag, SubPathsKeepTheirOwnNumbers)
{
    // Three pieces of one element, numbered as the selection numbers them.
    std::vector<EditableSVGPath> paths;
    for (int i = 0; i < 3; ++i) {
        EditableSVGPath piece = parsedPath("M0,0L10,0L10,10");
        piece.ordinal = 4;
        piece.initializePoints(i);
        // Moved in: a copy would be renumbered as sub-path 0.
        paths.push_back(std::move(piece));
    }
    EditableSVGPath other = parsedPath("M0,0L1,1");
    other.ordinal = 5;
    paths.push_back(std::move(other));
    EXPECT_EQ(subPathIndexOf(paths[1]), 1);
    // The next index depends on the ordinal alone: element 4 already uses 0, 1 and 2, element 5
    // has a single path, and element 9 has none.
    EXPECT_EQ(nextFreeSubPathIndex(paths, 4), 3);
    EXPECT_EQ(nextFreeSubPathIndex(paths, 5), 1);
    EXPECT_EQ(nextFreeSubPathIndex(paths, 9), 0);
    // An anchor added in sub-path 1, renumbered with its own index: every number stays unique.
    const int own = subPathIndexOf(paths[1]);
    ASSERT_EQ(insertAnchorOnSegment(paths[1], 0, floatPoint{5, 0}), 1);
    // The index was read before the insertion and is given back here; numbering this piece as 0
    // would repeat the ids of the first one.
    paths[1].initializePoints(own);
    std::vector<int32_t> numbers;
    for (int i = 0; i < 3; ++i)
        for (const PathNode& node : paths[i].nodes)
            numbers.push_back(node.id);
    // Sorting brings equal ids together, so finding no equal neighbours proves that all are
    // different.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end());
}

}  // namespace
