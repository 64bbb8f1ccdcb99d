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
}

// pixman holds pattern matrices in 16.16 fixed point: a gradient squeezed past that range once
// put the whole surface into cairo's out-of-memory state (or, a little less squeezed, vanished
// unseen). It now paints as the stop it is closest to, and drawing on the surface goes on.
TEST(PlutovgPaint, SqueezedOrFlattenedGradientsPaintTheirClosestStop)
{
    const uint32_t red = 0xFFFF0000u, blue = 0xFF0000FFu;
    enum Kind {
        Linear,
        Radial
    };
    struct Case {
        const char* name;
        Kind kind;
        float a, b, c, d;      // the gradient matrix
        float x1, x2;          // the linear run along y = 0, or the radial centre x and radius
        uint32_t left, right;  // at x 5 and 15 of the shape (0..20)
    };
    const Case cases[] = {
        {"linear squeezed to 1/100000", Linear, 1e-5f, 0, 0, 1e-5f, 0, 20, blue, blue},
        {"linear squeezed to 1/30000", Linear, 1.f / 30000, 0, 0, 1.f / 30000, 0, 20, blue, blue},
        {"linear squeezed to 1/10000000", Linear, 1e-7f, 0, 0, 1e-7f, 0, 20, blue, blue},
        {"reversed linear squeezed: its start lies on the shape's side", Linear, 1e-5f, 0, 0, 1e-5f, 20, 0, red, red},
        {"linear with a singular matrix", Linear, 0, 0, 0, 0, 0, 20, blue, blue},
        {"radial squeezed to 1/100000", Radial, 1e-5f, 0, 0, 1e-5f, 10, 10, blue, blue},
        {"radial squeezed in one direction", Radial, 1, 0, 0, 1e-7f, 10, 10, blue, blue},
        {"radial with a singular matrix", Radial, 0, 0, 0, 0, 10, 10, blue, blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d(40, 20);
        const plutovg_matrix_t m = {c.a, c.b, c.c, c.d, 0, 0};
        if (c.kind == Linear)
            plutovg_canvas_set_linear_gradient(d.c(), c.x1, 0, c.x2, 0, PLUTOVG_SPREAD_METHOD_PAD, kRedToBlue, 2, &m);
        else
            plutovg_canvas_set_radial_gradient(d.c(), c.x1, 10, c.x2, c.x1, 10, 0, PLUTOVG_SPREAD_METHOD_PAD,
                                               kRedToBlue, 2, &m);
        plutovg_canvas_fill_rect(d.c(), 0, 0, 20, 20);
        Pixel left = pixelAt(d.s(), 5, 10), right = pixelAt(d.s(), 15, 10);
        EXPECT_EQ(uint32_t(left.a) << 24 | left.r << 16 | left.g << 8 | left.b, c.left);
        EXPECT_EQ(uint32_t(right.a) << 24 | right.r << 16 | right.g << 8 | right.b, c.right);
        // The same paint strokes, and the surface takes later drawing.
        plutovg_canvas_set_line_width(d.c(), 2);
        plutovg_canvas_stroke_rect(d.c(), 22, 2, 6, 16);
        EXPECT_EQ(pixelAt(d.s(), 22, 10).a, 255);
        plutovg_canvas_set_rgba(d.c(), 0, 1, 0, 1);
        plutovg_canvas_fill_rect(d.c(), 32, 0, 8, 20);
        EXPECT_EQ(pixelAt(d.s(), 36, 10).g, 255);
    }
}

// Squeezed across its run only, a linear gradient is no different: it still runs left to right.
// And a padded run far narrower than a pixel stays a sharp step at its place.
TEST(PlutovgPaint, LinearGradientsKeepWhatASqueezeLeaves)
{
    Drawing d(100, 4);
    const plutovg_matrix_t flatY = {1, 0, 0, 1e-7f, 0, 0};
    plutovg_canvas_set_linear_gradient(d.c(), 0, 0, 100, 0, PLUTOVG_SPREAD_METHOD_PAD, kRedToBlue, 2, &flatY);
    plutovg_canvas_fill_rect(d.c(), 0, 0, 100, 4);
    EXPECT_NEAR(pixelAt(d.s(), 50, 1).r, 127, 3);
    EXPECT_NEAR(pixelAt(d.s(), 50, 1).b, 127, 3);
    EXPECT_GT(pixelAt(d.s(), 0, 1).r, 250);
    EXPECT_GT(pixelAt(d.s(), 99, 1).b, 250);

    const plutovg_matrix_t at = {1, 0, 0, 1, 40.25f, 0};
    for (float run : {1e-7f, 1e-3f}) {
        SCOPED_TRACE(run);
        Drawing e(100, 4);
        plutovg_canvas_set_linear_gradient(e.c(), 0, 0, run, 0, PLUTOVG_SPREAD_METHOD_PAD, kRedToBlue, 2, &at);
        plutovg_canvas_fill_rect(e.c(), 0, 0, 100, 4);
        EXPECT_EQ(pixelAt(e.s(), 39, 1).r, 255);
        EXPECT_EQ(pixelAt(e.s(), 40, 1).b, 255);
        EXPECT_EQ(pixelAt(e.s(), 99, 1).b, 255);
    }
}

TEST(PlutovgPaint, SqueezedTextureDrawsNothingAndDrawingGoesOn)
{
    SurfacePtr texture(plutovg_surface_create(4, 4));
    {
        CanvasPtr c(plutovg_canvas_create(texture.get()));
        plutovg_canvas_set_rgba(c.get(), 1, 0, 0, 1);
        plutovg_canvas_paint(c.get());
    }
    Drawing d(20, 20);
    const plutovg_matrix_t squeezed = {1e-6f, 0, 0, 1e-6f, 0, 0};
    plutovg_canvas_set_texture(d.c(), texture.get(), PLUTOVG_TEXTURE_TYPE_TILED, 1, &squeezed);
    plutovg_canvas_fill_rect(d.c(), 0, 0, 10, 20);
    EXPECT_EQ(countAlphaAbove(d.s(), 0), 0);
    plutovg_canvas_set_rgba(d.c(), 0, 1, 0, 1);
    plutovg_canvas_fill_rect(d.c(), 10, 0, 10, 20);
    EXPECT_EQ(countAlphaAtLeast(d.s(), 255), 200);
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
