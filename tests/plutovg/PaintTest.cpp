#include "RasterTestHelpers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const plutovg_gradient_stop_t kRedToBlue[] = {{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}};

Drawing linearGradient(float x2, plutovg_spread_method_t spread, const plutovg_gradient_stop_t* stops, int n)
{
    Drawing d(100, 4);
    plutovg_canvas_set_linear_gradient(d.c(), 0, 0, x2, 0, spread, stops, n, nullptr);
    plutovg_canvas_fill_rect(d.c(), 0, 0, 100, 4);
    return d;
}

TEST(PlutovgPaint, LinearGradientMiddleIsHalfway)
{
    Drawing d = linearGradient(100, PLUTOVG_SPREAD_METHOD_PAD, kRedToBlue, 2);
    Pixel mid = pixelAt(d.s(), 50, 1);
    EXPECT_EQ(mid.a, 255);
    EXPECT_NEAR(mid.r, 127, 3);
    EXPECT_EQ(mid.g, 0);
    EXPECT_NEAR(mid.b, 127, 3);
    EXPECT_GT(pixelAt(d.s(), 0, 1).r, 250);
    EXPECT_GT(pixelAt(d.s(), 99, 1).b, 250);
}

TEST(PlutovgPaint, SpreadMethodsDifferBeyondTheEnd)
{
    // The gradient covers 0..50; x = 60 is a fifth of the way into the next period.
    struct Case {
        plutovg_spread_method_t spread;
        int red, blue;
    };
    const Case cases[] = {
        {PLUTOVG_SPREAD_METHOD_PAD, 0, 255},       // stays at the last stop
        {PLUTOVG_SPREAD_METHOD_REPEAT, 204, 51},   // starts again from red
        {PLUTOVG_SPREAD_METHOD_REFLECT, 51, 204},  // runs back from blue
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.spread);
        Drawing d = linearGradient(50, c.spread, kRedToBlue, 2);
        Pixel p = pixelAt(d.s(), 60, 1);
        EXPECT_NEAR(p.r, c.red, 6);
        EXPECT_NEAR(p.b, c.blue, 6);
    }
}

TEST(PlutovgPaint, StopOffsetsAreClampedAndOrdered)
{
    // The third stop lies before the second: it moves up to 0.5, so green takes over after it.
    const plutovg_gradient_stop_t stops[] = {{-1, {1, 0, 0, 1}}, {0.5f, {0, 0, 1, 1}}, {0.2f, {0, 1, 0, 1}}};
    Drawing d = linearGradient(100, PLUTOVG_SPREAD_METHOD_PAD, stops, 3);
    Pixel quarter = pixelAt(d.s(), 25, 1);
    EXPECT_NEAR(quarter.r, 127, 6);
    EXPECT_NEAR(quarter.b, 127, 6);
    Pixel late = pixelAt(d.s(), 75, 1);
    EXPECT_EQ(late.g, 255);
    EXPECT_EQ(late.b, 0);
}

TEST(PlutovgPaint, RadialFocalPointOutsideMovesOntoTheCircle)
{
    Drawing d(40, 40);
    plutovg_canvas_set_radial_gradient(d.c(), 20, 20, 10, 80, 20, 0, PLUTOVG_SPREAD_METHOD_PAD, kRedToBlue, 2, nullptr);
    plutovg_canvas_fill_rect(d.c(), 0, 0, 40, 40);
    // Everything is painted (no cone left empty), and the far side of the centre is blue.
    EXPECT_EQ(countAlphaAtLeast(d.s(), 255), 1600);
    EXPECT_GT(pixelAt(d.s(), 11, 20).b, 200);
    EXPECT_GT(pixelAt(d.s(), 29, 20).r, 100);
}

TEST(PlutovgPaint, GradientMatrixActsInUserSpace)
{
    // A gradient scaled by 2 runs from 0 to 100 on the surface even though it is set from 0 to 50.
    Drawing d(100, 4);
    plutovg_matrix_t m;
    plutovg_matrix_init_scale(&m, 2, 1);
    plutovg_canvas_set_linear_gradient(d.c(), 0, 0, 50, 0, PLUTOVG_SPREAD_METHOD_PAD, kRedToBlue, 2, &m);
    plutovg_canvas_fill_rect(d.c(), 0, 0, 100, 4);
    EXPECT_NEAR(pixelAt(d.s(), 50, 1).r, 127, 3);

    // And the canvas matrix in force when filling applies to the paint as well.
    Drawing e(100, 4);
    plutovg_canvas_scale(e.c(), 2, 1);
    plutovg_canvas_set_linear_gradient(e.c(), 0, 0, 50, 0, PLUTOVG_SPREAD_METHOD_PAD, kRedToBlue, 2, nullptr);
    plutovg_canvas_fill_rect(e.c(), 0, 0, 50, 4);
    EXPECT_NEAR(pixelAt(e.s(), 50, 1).r, 127, 3);

    plutovg_matrix_t singular = {0, 0, 0, 0, 0, 0};
    Drawing f(10, 10);
    plutovg_canvas_set_linear_gradient(f.c(), 0, 0, 50, 0, PLUTOVG_SPREAD_METHOD_PAD, kRedToBlue, 2, &singular);
    plutovg_canvas_fill_rect(f.c(), 0, 0, 10, 10);
    EXPECT_EQ(countAlphaAbove(f.s(), 0), 0);
    plutovg_canvas_set_rgba(f.c(), 0, 0, 0, 1);
    plutovg_canvas_fill_rect(f.c(), 0, 0, 10, 10);
    EXPECT_EQ(countAlphaAtLeast(f.s(), 255), 100);
}

TEST(PlutovgPaint, PaintObjectsAreReferenceCounted)
{
    plutovg_paint_t* p = plutovg_paint_create_rgb(1, 0, 0);
    Drawing d(2, 2);
    plutovg_canvas_set_paint(d.c(), p);
    EXPECT_EQ(plutovg_paint_get_reference_count(p), 2);
    plutovg_paint_destroy(p);
    plutovg_color_t c{};
    EXPECT_EQ(plutovg_canvas_get_paint(d.c(), &c), p);
    EXPECT_EQ(c.r, 1);
    plutovg_canvas_paint(d.c());
    EXPECT_EQ(pixelAt(d.s(), 0, 0).r, 255);

    SurfacePtr s(plutovg_surface_create(2, 2));
    plutovg_paint_t* t = plutovg_paint_create_texture(s.get(), PLUTOVG_TEXTURE_TYPE_PLAIN, 1, nullptr);
    EXPECT_EQ(plutovg_surface_get_reference_count(s.get()), 2);
    plutovg_paint_destroy(t);
    EXPECT_EQ(plutovg_surface_get_reference_count(s.get()), 1);
}

}  // namespace
