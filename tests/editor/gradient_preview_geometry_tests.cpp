// Where a gradient preview lies in its bitmap and which colours its brush takes, without a
// window.
#include <gtest/gtest.h>

#include "GradientPreviewGeometry.h"

#include <cmath>
#include <limits>

namespace {

// Fed in only as input, to pin that such values fall back to a default instead of spreading into
// the result. NaN equals nothing, itself included, so it could not serve as an expected value.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Each end is a point on the circle of radius 50 about (50, 50), in percent, scaled by width and
// height separately. At 45 degrees in 64 x 16 the start 14.645, 14.645 becomes 9.373, 2.343, so
// the line in pixels is flatter than 45 degrees. With y growing downwards, 90 runs from top to
// bottom.
TEST(GradientPreviewGeometry, LinearEndsLieOnTheInscribedEllipse)
{
    const double c45 = 50.0 * std::cos(M_PI / 4);  // 35.355...
    const struct {
        double angle;
        int w, h;
        double x1, y1, x2, y2;
    } cases[] = {
        {0, 100, 50, 0, 25, 100, 25},
        {90, 100, 50, 50, 0, 50, 50},
        {180, 40, 40, 40, 20, 0, 20},
        {45, 100, 100, 50 - c45, 50 - c45, 50 + c45, 50 + c45},
        {45, 64, 16, (50 - c45) * 0.64, (50 - c45) * 0.16, (50 + c45) * 0.64, (50 + c45) * 0.16},
        {kNaN, 100, 50, 0, 25, 100, 25},  // an angle that is not a number counts as 0
        {kInf, 100, 50, 0, 25, 100, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "angle " << c.angle << " in " << c.w << " x " << c.h);
        const LinearPreviewLine line = linearPreviewLine(c.angle, c.w, c.h);
        // A tolerance is needed because the cosine of 90 degrees in floating point is not exactly
        // 0.
        EXPECT_NEAR(line.start.x, c.x1, 1e-9);
        EXPECT_NEAR(line.start.y, c.y1, 1e-9);
        EXPECT_NEAR(line.end.x, c.x2, 1e-9);
        EXPECT_NEAR(line.end.y, c.y2, 1e-9);
    }
}

// The radius is the distance from the centre to the farthest corner times r / 50. For a centre at
// 25, 10 in 100 x 100 that corner is (100, 100), so r = 50 gives hypot(75, 90).
TEST(GradientPreviewGeometry, RadialRadiusIsTakenOfTheFarthestCorner)
{
    // In the absurd row each percentage is held to 10000 either way, so in a 10 x 10 bitmap the
    // centre lands at 1000, -1000. The farthest corner is then (0, 10), and the factor is 10000 /
    // 50 = 200.
    const struct {
        const char* name;
        double cx, cy, r;
        int w, h;
        double px, py, radius;
    } cases[] = {
        {"centred, 50 reaches the corners", 50, 50, 50, 40, 40, 20, 20, std::hypot(20.0, 20.0)},
        {"centred, 25 reaches half way", 50, 50, 25, 40, 40, 20, 20, std::hypot(20.0, 20.0) / 2},
        {"off-centre: the far corner is bottom right", 25, 10, 50, 100, 100, 25, 10, std::hypot(75.0, 90.0)},
        {"off-centre: the far corner is top left", 80, 90, 100, 100, 100, 80, 90, 2 * std::hypot(80.0, 90.0)},
        {"percentages of width and height", 50, 50, 50, 64, 16, 32, 8, std::hypot(32.0, 8.0)},
        {"a centre outside the bitmap", 150, 50, 50, 100, 100, 150, 50, std::hypot(150.0, 50.0)},
        {"negative radius is none", 50, 50, -10, 40, 40, 20, 20, 0},
        {"values that are not numbers take the defaults", kNaN, kInf, kNaN, 40, 40, 20, 20, std::hypot(20.0, 20.0)},
        {"absurd values are held to a hundred boxes", 1e300, -1e300, 1e300, 10, 10, 1000, -1000,
         200 * std::hypot(1000.0, 1010.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RadialPreviewCircle circle = radialPreviewCircle(c.cx, c.cy, c.r, c.w, c.h);
        EXPECT_NEAR(circle.centre.x, c.px, 1e-9);
        EXPECT_NEAR(circle.centre.y, c.py, 1e-9);
        // The tolerance grows with the radius, which reaches about 284260 in the last row, but
        // does not shrink below 1e-9, so a radius of 0 can still be compared.
        EXPECT_NEAR(circle.radius, c.radius, 1e-9 * std::max(1.0, c.radius));
    }
}

// The limit is inclusive and holds for each side, not for the area: the full square passes, while
// one pixel more on a single side is refused even when the other side is 1.
TEST(GradientPreviewGeometry, SizesOutsideOneToTheLimitAreRefused)
{
    const struct {
        int w, h;
        bool allowed;
    } cases[] = {
        {1, 1, true},   {33, 33, true},  {25, 14, true},  {kMaxPreviewSide, kMaxPreviewSide, true}, {0, 10, false},
        {10, 0, false}, {-1, 10, false}, {10, -1, false}, {kMaxPreviewSide + 1, 1, false},          {1, 1 << 30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << " x " << c.h);
        EXPECT_EQ(isPreviewSizeAllowed(c.w, c.h), c.allowed);
    }
}

// Replaces the whole list, so the case without stops really passes an empty one.
GradientData gradientWith(std::vector<GradientStop> stops)
{
    GradientData gradient;
    gradient.stops = std::move(stops);
    return gradient;
}

// The start and end colours come from the lowest and highest stop after clamping and ordering,
// while the stops keep their own offsets: 0.25 and 0.75 are not stretched to 0 and 1. Offsets that
// become equal by clamping, such as -0.5 and NaN, stay in stored order.
TEST(GradientPreviewGeometry, StopListIsPaddedWithTheOuterStopsColours)
{
    const wxColour red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), translucent(10, 20, 30, 128);
    const wxColour transparentBlack(0, 0, 0, wxALPHA_TRANSPARENT);
    const struct {
        const char* name;
        std::vector<GradientStop> stops;
        wxColour start, end;
        std::vector<PaintStop> expected;
    } cases[] = {
        {"two stops", {{0.0, 1.0, red}, {1.0, 1.0, blue}}, red, blue, {{0.0f, red}, {1.0f, blue}}},
        {"inner stops pad with their own colours",
         {{0.25, 1.0, red}, {0.75, 1.0, blue}},
         red,
         blue,
         {{0.25f, red}, {0.75f, blue}}},
        {"stored out of order",
         {{1.0, 1.0, blue}, {0.5, 1.0, green}, {0.0, 1.0, red}},
         red,
         blue,
         {{0.0f, red}, {0.5f, green}, {1.0f, blue}}},
        {"equal offsets keep their stored order",
         {{0.5, 1.0, red}, {0.5, 1.0, blue}},
         red,
         blue,
         {{0.5f, red}, {0.5f, blue}}},
        {"offsets outside 0..1 are clamped, not a number is 0",
         {{-0.5, 1.0, red}, {kNaN, 1.0, green}, {1.5, 1.0, blue}},
         red,
         blue,
         {{0.0f, red}, {0.0f, green}, {1.0f, blue}}},
        {"opacity is not applied, the colour's own alpha is",
         {{0.0, 0.3, red}, {1.0, 0.0, translucent}},
         red,
         translucent,
         {{0.0f, red}, {1.0f, translucent}}},
        {"an invalid colour is black",
         {{0.0, 1.0, wxColour()}, {1.0, 1.0, blue}},
         wxColour(0, 0, 0),
         blue,
         {{0.0f, wxColour(0, 0, 0)}, {1.0f, blue}}},
        {"no stops", {}, transparentBlack, transparentBlack, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const GradientPaintStops paint = gradientPaintStops(gradientWith(c.stops));
        EXPECT_EQ(paint.start, c.start);
        // Alpha is checked by itself, so transparent black cannot pass for the opaque black of an
        // invalid colour.
        EXPECT_EQ(paint.start.Alpha(), c.start.Alpha());
        EXPECT_EQ(paint.end, c.end);
        EXPECT_EQ(paint.end.Alpha(), c.end.Alpha());
        // Fatal, because the loop indexes the result by the expected count.
        ASSERT_EQ(paint.stops.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(paint.stops[i].offset, c.expected[i].offset) << "stop " << i;
            EXPECT_EQ(paint.stops[i].colour, c.expected[i].colour) << "stop " << i;
            EXPECT_EQ(paint.stops[i].colour.Alpha(), c.expected[i].colour.Alpha()) << "stop " << i;
        }
    }
}

}  // namespace
