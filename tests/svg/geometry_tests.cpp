/*
 * Checks the value types under the renderer: paths, path iteration, transforms and rectangles.
 * Most tests run a table of inputs or a short chain of calls and compare boxes or mapped points
 * with results worked out by hand. Boxes serve as the main probe for paths, because they show at
 * once which points a path holds after parsing, copying or building. Tolerances are wider where
 * curves stand in for circles and ellipses.
 */
#include "document.h"
#include "geometry.h"
#include "render_probe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace wxlunasvg;
using render_probe::expectBox;

namespace {

// A failed parse is recorded but does not stop the test, and the path is still returned with
// whatever was read.
Path parsedPath(const std::string& data)
{
    Path path;
    EXPECT_TRUE(path.parse(data.data(), data.size())) << data;
    return path;
}

// Both rectangles are given as x, y, width and height. They differ only where a curve stays inside
// the hull of its control points.
struct BoxCase {
    const char* data;
    Rect exact;
    Rect controlPoints;
};

TEST(PathBoxes, ExactAgainstControlPointBox)
{
    // For the arch, y is -10 times 3t(1 - t), which is -7.5 at t = 0.5, whereas the control points
    // reach -10.
    const BoxCase cases[] = {
        // The top of the arch counts, not its control points.
        {"M0,0 C0,-10 10,-10 10,0", Rect(0, -7.5f, 10, 7.5f), Rect(0, -10, 10, 10)},
        // A lone move-to is a point box, not Rect::Empty.
        {"M5,5", Rect(5, 5, 0, 0), Rect(5, 5, 0, 0)},
        // Evenly spaced control points: no extreme inside the curve.
        {"M0,0 C3,0 6,0 9,0", Rect(0, 0, 9, 0), Rect(0, 0, 9, 0)},
        // a = 0 in x as well: the bulge at t = 0.5 reaches x = 7.5.
        {"M0,0 C10,0 10,0 0,10", Rect(0, 0, 7.5f, 10), Rect(0, 0, 10, 10)},
        {"M0,0 L10,0 L10,10 Z", Rect(0, 0, 10, 10), Rect(0, 0, 10, 10)},
        {"M-3,2 L4,-6", Rect(-3, -6, 7, 8), Rect(-3, -6, 7, 8)},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.data);
        const Path path = parsedPath(c.data);
        const Rect exact = path.exactBoundingBox();
        expectBox(exact, c.exact);
        const Rect controls = path.boundingRect();
        expectBox(controls, c.controlPoints);
    }
}

TEST(PathBoxes, NullAndEmptyPathsGiveEmptyRect)
{
    // A path without data and one parsed from empty text are different states, but both count as
    // empty and give a zero box.
    Path null;
    expectBox(null.exactBoundingBox(), 0, 0, 0, 0);
    expectBox(null.boundingRect(), 0, 0, 0, 0);
    EXPECT_TRUE(null.isEmpty());
    EXPECT_TRUE(null.isUnique());
    Path empty = parsedPath("");
    EXPECT_TRUE(empty.isEmpty());
    expectBox(empty.exactBoundingBox(), 0, 0, 0, 0);
}

TEST(PathBoxes, HugeCoordinatesStayDefined)
{
    // Found by fuzzing: measuring such a curve overflowed an integer step count.
    const Path path = parsedPath("M0 0 C0 0 1e31 0 1 1");
    // This box comes straight from the control points, so the far one at 1e31 sets the width
    // exactly.
    const Rect box = path.boundingRect();
    EXPECT_FLOAT_EQ(box.w, 1e31f);
    EXPECT_FLOAT_EQ(box.h, 1);
    // Single precision overflows while solving for the bulge; the end points still count.
    const Rect exact = path.exactBoundingBox();
    // The curve ends at (1, 1), so the width is at least 1 whatever happens to the bulge.
    EXPECT_TRUE(std::isfinite(exact.w));
    EXPECT_GE(exact.w, 1);
}

TEST(PathParse, FailureKeepsCommandsReadBefore)
{
    Path path;
    // The line command lacks its coordinates, so parsing fails there and only the move to (10, 10)
    // remains.
    const std::string data = "M10 10 L";
    EXPECT_FALSE(path.parse(data.data(), data.size()));
    EXPECT_FALSE(path.isEmpty());
    expectBox(path.exactBoundingBox(), 10, 10, 0, 0);
    // A new parse starts from an empty path.
    const std::string other = "M1 1 L2 2";
    EXPECT_TRUE(path.parse(other.data(), other.size()));
    // Had the old point (10, 10) survived, the box would be 9 wide and not 1.
    expectBox(path.exactBoundingBox(), 1, 1, 1, 1);
}

TEST(PathSharing, ChangingACopyLeavesTheOriginal)
{
    Path original = parsedPath("M0 0 L10 10");
    Path copy = original;
    EXPECT_FALSE(original.isUnique());
    // The first change to a shared path gives it data of its own, after which both holders are
    // unique again.
    copy.lineTo(20, 0);
    EXPECT_TRUE(original.isUnique());
    EXPECT_TRUE(copy.isUnique());
    expectBox(original.boundingRect(), 0, 0, 10, 10);
    expectBox(copy.boundingRect(), 0, 0, 20, 10);

    Path moved = std::move(copy);
    EXPECT_TRUE(copy.isNull());
    expectBox(moved.boundingRect(), 0, 0, 20, 10);

    // Parsing into a shared path must not change the other holder either.
    Path shared = original;
    const std::string data = "M5 5";
    ASSERT_TRUE(shared.parse(data.data(), data.size()));
    expectBox(original.boundingRect(), 0, 0, 10, 10);
}

TEST(PathIteration, WalksCommandsWithTheirPoints)
{
    Path path;
    path.moveTo(1, 2);
    path.lineTo(3, 4);
    // A quadratic curve is stored as a cubic, so the iterator reports CubicTo and the end point
    // (7, 8) is the third point.
    path.quadTo(5, 6, 7, 8);
    path.close();
    PathIterator it(path);
    Point points[3];
    ASSERT_FALSE(it.isDone());
    EXPECT_EQ(it.currentSegment(points), PathCommand::MoveTo);
    EXPECT_FLOAT_EQ(points[0].x, 1);
    it.next();
    EXPECT_EQ(it.currentSegment(points), PathCommand::LineTo);
    EXPECT_FLOAT_EQ(points[0].y, 4);
    it.next();
    EXPECT_EQ(it.currentSegment(points), PathCommand::CubicTo);
    EXPECT_FLOAT_EQ(points[2].x, 7);
    EXPECT_FLOAT_EQ(points[2].y, 8);
    it.next();
    EXPECT_EQ(it.currentSegment(points), PathCommand::Close);
    // Close hands back the start point of the figure, here (1, 2).
    EXPECT_FLOAT_EQ(points[0].x, 1);
    it.next();
    EXPECT_TRUE(it.isDone());

    Path null;
    EXPECT_TRUE(PathIterator(null).isDone());
}

TEST(PathBuilding, FiguresAndArcs)
{
    Path path;
    path.addRect(Rect(1, 2, 3, 4));
    expectBox(path.exactBoundingBox(), 1, 2, 3, 4);
    Path ellipse;
    // Centre 10 with radii 5 and 2 spans x from 5 to 15 and y from 8 to 12.
    ellipse.addEllipse(Point(10, 10), Size(5, 2));
    expectBox(ellipse.exactBoundingBox(), 5, 8, 10, 4, 1e-3f);
    Path round;
    round.addRoundRect(Rect(0, 0, 10, 10), Size(2, 2));
    expectBox(round.exactBoundingBox(), 0, 0, 10, 10, 1e-3f);
    Path arc;
    arc.moveTo(0, 0);
    // The chord of 20 equals the diameter, so the radius of 10 fits exactly without being
    // enlarged.
    arc.arcTo(10, 10, 0, false, true, 20, 0);
    // A half circle above the chord (y grows downwards, sweep 1).
    expectBox(arc.exactBoundingBox(), 0, -10, 20, 10, 1e-3f);
}

struct MapCase {
    const char* name;
    Transform transform;
    Point in;
    Point out;
};

TEST(TransformMapping, ProductsAndElementaryTransforms)
{
    // The plain methods put the new step before the existing ones, the post forms after them. For
    // the origin, translate gives 10 and then 20 by the scale; postTranslate scales 0 first and
    // then adds 10.
    Transform translateOnScale = Transform::scaled(2, 2);
    translateOnScale.translate(10, 0);
    Transform postTranslateOnScale = Transform::scaled(2, 2);
    postTranslateOnScale.postTranslate(10, 0);
    // Point (1, 0) turns to (0, 1) and then moves to (5, 1). With postRotate the origin moves to
    // (5, 0) first and then turns to (0, 5).
    Transform rotateOnTranslate = Transform::translated(5, 0);
    rotateOnTranslate.rotate(90);
    Transform postRotate = Transform::translated(5, 0);
    postRotate.postRotate(90);
    Transform postScale = Transform::translated(1, 1);
    postScale.postScale(3, 2);
    // The shear adds y times the tangent of the angle to x, so at 45 degrees (0, 10) goes to (10,
    // 10).
    Transform shear = Transform::sheared(45, 0);

    const MapCase cases[] = {
        {"rotated about centre", Transform::rotated(90, 10, 10), Point(20, 10), Point(10, 20)},
        {"translate acts first", translateOnScale, Point(0, 0), Point(20, 0)},
        {"postTranslate acts last", postTranslateOnScale, Point(0, 0), Point(10, 0)},
        {"rotate acts first", rotateOnTranslate, Point(1, 0), Point(5, 1)},
        {"postRotate acts last", postRotate, Point(0, 0), Point(0, 5)},
        {"postScale acts last", postScale, Point(0, 0), Point(3, 2)},
        {"shear x by 45 degrees", shear, Point(0, 10), Point(10, 10)},
        {"inverse", Transform(2, 0, 0, 4, 10, 20).inverse(), Point(12, 24), Point(1, 1)},
        {"identity", Transform::Identity, Point(3, 4), Point(3, 4)},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Point p = c.transform.mapPoint(c.in);
        EXPECT_NEAR(p.x, c.out.x, 1e-4f);
        EXPECT_NEAR(p.y, c.out.y, 1e-4f);
    }
}

TEST(TransformMapping, SingularInvertStaysUnchanged)
{
    // The determinant is 1 * 4 - 2 * 2 = 0, though no row or column is zero.
    Transform singular(1, 2, 2, 4, 5, 6);
    singular.invert();
    EXPECT_FLOAT_EQ(singular.a, 1);
    EXPECT_FLOAT_EQ(singular.d, 4);
    EXPECT_FLOAT_EQ(singular.e, 5);
    Transform t = Transform::scaled(2, 3);
    t.reset();
    EXPECT_FLOAT_EQ(t.a, 1);
    // The scale along x is the length of the vector (a, b): the root of 9 + 16 is 5.
    EXPECT_FLOAT_EQ(Transform(3, 4, 0, 2, 0, 0).xScale(), 5);
    EXPECT_FLOAT_EQ(Transform(3, 4, 0, 2, 0, 0).yScale(), 2);
}

TEST(TransformMapping, MapRect)
{
    // An invalid rectangle is returned as the invalid one and not mapped; a NaN width counts as
    // invalid as well.
    expectBox(Transform::rotated(45).mapRect(Rect(0, 0, -1, -1)), 0, 0, -1, -1);
    expectBox(Transform::scaled(5, 5).mapRect(Rect(1, 1, NAN, 2)), 0, 0, -1, -1);
    const Rect rotated = Transform::rotated(45).mapRect(Rect(0, 0, 10, 10));
    EXPECT_NEAR(rotated.w, 10 * std::sqrt(2.f), 1e-4f);
    EXPECT_NEAR(rotated.h, 10 * std::sqrt(2.f), 1e-4f);
    // Mirroring sends x from 1..4 to -4..-1; the result is normalised, so the width stays
    // positive.
    expectBox(Transform::scaled(-1, 1).mapRect(Rect(1, 2, 3, 4)), -4, 2, 3, 4);
}

TEST(TransformParse, ReadsListsAndReportsFaults)
{
    Transform t;
    const std::string ok = "translate(10 20) scale(2)";
    EXPECT_TRUE(t.parse(ok.data(), ok.size()));
    // The last entry in the list acts first: (1, 1) scales to (2, 2) and then moves to (12, 22).
    const Point p = t.mapPoint(1, 1);
    EXPECT_FLOAT_EQ(p.x, 12);
    EXPECT_FLOAT_EQ(p.y, 22);
    const std::string bad = "translate(10";
    EXPECT_FALSE(t.parse(bad.data(), bad.size()));
}

TEST(RectValues, ConstantsAndBoxes)
{
    EXPECT_TRUE(Rect::Empty.isValid());
    EXPECT_FALSE(Rect::Invalid.isValid());
    // The left edge is minus half the largest float and the width is the largest float, so the
    // right edge x + w is still finite.
    EXPECT_FLOAT_EQ(Rect::Infinite.x, -1.7014117e38f);
    EXPECT_FLOAT_EQ(Rect::Infinite.w, 3.4028235e38f);
    const Rect fromBox(Box(1, 2, 3, 4));
    expectBox(fromBox, 1, 2, 3, 4);
    expectBox(Rect(0, 0, 2, 2).united(Rect(5, 5, 1, 1)), 0, 0, 6, 6);
    // An invalid operand adds nothing to the union.
    expectBox(Rect(0, 0, 2, 2).united(Rect::Invalid), 0, 0, 2, 2);
    EXPECT_TRUE(emptyString.empty());
}

}  // namespace
