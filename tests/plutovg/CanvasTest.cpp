/*
 * Draws small pictures through the canvas API and judges them by their pixels, mostly by counting
 * those above or at an alpha limit. A Drawing supplies both sides of a check: c() is the canvas
 * that takes the calls, s() the surface that is read back. Sizes and positions are chosen so that
 * expected counts follow from plain arithmetic on whole pixels. The later tests break the cairo
 * context or make allocations fail on purpose, then check that clips and saved states still hold.
 */
#include "PathTestHelpers.h"
#include "RasterTestHelpers.h"
#include "plutovg-private.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

TEST(PlutovgCanvas, AlignedRectCoversExactlyItsPixels)
{
    Drawing d(32, 32);
    plutovg_canvas_set_rgba(d.c(), 0, 0, 1, 1);
    plutovg_canvas_fill_rect(d.c(), 8, 8, 16, 16);
    // Both counts are 16 x 16 = 256, so no pixel is partly covered: an edge smeared over a pixel
    // boundary would raise the second count above the first.
    EXPECT_EQ(countAlphaAtLeast(d.s(), 255), 256);
    EXPECT_EQ(countAlphaAbove(d.s(), 0), 256);
    Pixel p = pixelAt(d.s(), 8, 8);
    EXPECT_EQ(p.b, 255);
    EXPECT_EQ(p.r, 0);
}

TEST(PlutovgCanvas, SingularMatrixSkipsOnlyThatDrawing)
{
    Drawing d(32, 32);
    plutovg_canvas_set_rgba(d.c(), 1, 0, 0, 1);
    // Scaling by 0 leaves a matrix with no inverse. Cairo keeps an error in its context once it
    // meets one, so the drawing after the reset shows that the error did not outlive the matrix.
    plutovg_canvas_scale(d.c(), 0, 0);
    plutovg_canvas_fill_rect(d.c(), 0, 0, 16, 16);
    plutovg_canvas_stroke_rect(d.c(), 0, 0, 16, 16);
    // Setting a paint under the singular matrix is tried as well as drawing with it; this gradient
    // also has no stops.
    plutovg_canvas_set_linear_gradient(d.c(), 0, 0, 10, 0, PLUTOVG_SPREAD_METHOD_PAD, nullptr, 0, nullptr);
    plutovg_canvas_fill_rect(d.c(), 0, 0, 16, 16);
    EXPECT_EQ(countAlphaAbove(d.s(), 0), 0);

    plutovg_canvas_reset_matrix(d.c());
    // The gradient replaced the red, so the colour has to be set again before the fill can show.
    plutovg_canvas_set_rgba(d.c(), 1, 0, 0, 1);
    plutovg_canvas_fill_rect(d.c(), 0, 0, 16, 16);
    EXPECT_EQ(countAlphaAtLeast(d.s(), 255), 256);
    plutovg_canvas_set_line_width(d.c(), 2);
    plutovg_canvas_stroke_rect(d.c(), 20, 20, 8, 8);
    // The stroked square spans about 19 to 29 on both axes, clear of the filled 0 to 16, so its
    // pixels add to the 256.
    EXPECT_GT(countAlphaAbove(d.s(), 0), 256);
}

TEST(PlutovgCanvas, DashesZeroWidthAndBadValues)
{
    // A new Drawing for each call keeps one case's dashes and width from reaching the next. With
    // width 2 the solid band lies between a 26 x 26 and a 22 x 22 square: 676 - 484 = 192 pixels.
    auto strokeWith = [](std::vector<float> dashes, float width) {
        Drawing d(32, 32);
        plutovg_canvas_set_rgba(d.c(), 0, 0, 0, 1);
        plutovg_canvas_set_line_width(d.c(), width);
        plutovg_canvas_set_dash(d.c(), 0, dashes.data(), (int)dashes.size());
        plutovg_canvas_stroke_rect(d.c(), 4, 4, 24, 24);
        return countAlphaAbove(d.s(), 0);
    };
    const int solid = strokeWith({}, 2);
    // Without this check the comparisons with solid would also pass if nothing were drawn at all.
    EXPECT_GT(solid, 0);
    EXPECT_EQ(strokeWith({0, 0}, 2), solid);   // all zero: solid
    EXPECT_EQ(strokeWith({4, -1}, 2), solid);  // negative: solid
    // NaN compares false with everything, so a test for negative values alone does not catch it.
    EXPECT_EQ(strokeWith({NAN, 2}, 2), solid);
    EXPECT_EQ(strokeWith({1e-6f, 1e-6f}, 2), solid);  // absurdly many dashes: solid
    // Equal dashes and gaps cover about half the outline; the limit of three quarters leaves room
    // for pixels that dash ends only touch.
    EXPECT_LT(strokeWith({4, 4}, 2), solid * 3 / 4);  // real dashes leave gaps
    EXPECT_EQ(strokeWith({}, 0), 0);                  // zero width draws nothing
    EXPECT_EQ(strokeWith({}, -3), 0);
    EXPECT_EQ(strokeWith({}, NAN), 0);
}

TEST(PlutovgCanvas, DestinationInWithAHalfCoveredLayerHalvesCoverage)
{
    Drawing base(32, 32);
    plutovg_canvas_set_rgba(base.c(), 1, 0, 0, 1);
    plutovg_canvas_paint(base.c());
    ASSERT_EQ(countAlphaAtLeast(base.s(), 255), 1024);

    Drawing layer(32, 32);
    plutovg_canvas_set_rgba(layer.c(), 1, 1, 1, 1);
    // The layer is opaque in its left half and empty in its right: 16 x 32 = 512 pixels of either
    // kind.
    plutovg_canvas_fill_rect(layer.c(), 0, 0, 16, 32);

    // DST_IN multiplies what is already there by the source's alpha and ignores its colour, which
    // is why the base stays red under a white layer.
    plutovg_canvas_set_operator(base.c(), PLUTOVG_OPERATOR_DST_IN);
    plutovg_canvas_set_texture(base.c(), layer.s(), PLUTOVG_TEXTURE_TYPE_PLAIN, 1, nullptr);
    plutovg_canvas_paint(base.c());
    EXPECT_EQ(countAlphaAtLeast(base.s(), 255), 512);
    EXPECT_EQ(countAlphaAbove(base.s(), 0), 512);
    EXPECT_EQ(pixelAt(base.s(), 0, 0).r, 255);

    // The same with half opacity halves what remains.
    plutovg_canvas_set_texture(base.c(), layer.s(), PLUTOVG_TEXTURE_TYPE_PLAIN, 0.5f, nullptr);
    // The operator is still DST_IN and the left half still opaque, so alpha becomes 255 x 0.5 =
    // 127.5; the tolerance of 1 allows either rounding.
    plutovg_canvas_paint(base.c());
    EXPECT_NEAR(pixelAt(base.s(), 0, 0).a, 128, 1);
}

TEST(PlutovgCanvas, OperatorCodesAreOurs)
{
    struct Case {
        plutovg_operator_t op;
        int alpha;  // of a half-transparent red drawn over opaque blue
        // Red as stored, premultiplied by alpha: SRC leaves alpha 128 with red 128, not 255.
        int red;
    };
    // DST_OUT keeps the part of the blue that the source does not cover, 255 - 128 = 127. DST_OVER
    // puts the red beneath an opaque blue, so none of it shows.
    const Case cases[] = {
        {PLUTOVG_OPERATOR_SRC_OVER, 255, 128}, {PLUTOVG_OPERATOR_SRC, 128, 128},    {PLUTOVG_OPERATOR_DST, 255, 0},
        {PLUTOVG_OPERATOR_CLEAR, 0, 0},        {PLUTOVG_OPERATOR_DST_OVER, 255, 0}, {PLUTOVG_OPERATOR_DST_OUT, 127, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((int)c.op);
        Drawing d(4, 4);
        plutovg_canvas_set_rgba(d.c(), 0, 0, 1, 1);
        plutovg_canvas_paint(d.c());
        // Set only after the blue is down; otherwise the backdrop itself would be drawn with the
        // operator under test.
        plutovg_canvas_set_operator(d.c(), c.op);
        plutovg_canvas_set_rgba(d.c(), 1, 0, 0, 0.5f);
        plutovg_canvas_fill_rect(d.c(), 0, 0, 4, 4);
        Pixel p = pixelAt(d.s(), 1, 1);
        EXPECT_NEAR(p.a, c.alpha, 1);
        EXPECT_NEAR(p.r, c.red, 1);
    }
}

TEST(PlutovgCanvas, UnboundedOperatorsStayInsideTheShape)
{
    Drawing d(8, 8);
    plutovg_canvas_set_rgba(d.c(), 0, 0, 1, 1);
    plutovg_canvas_paint(d.c());
    // In cairo this operator also clears what lies outside the shape. Here a transparent source
    // must erase columns 0 to 3 and leave the rest, such as column 6, blue.
    plutovg_canvas_set_operator(d.c(), PLUTOVG_OPERATOR_DST_IN);
    plutovg_canvas_set_rgba(d.c(), 0, 0, 0, 0);
    plutovg_canvas_fill_rect(d.c(), 0, 0, 4, 8);
    EXPECT_EQ(pixelAt(d.s(), 1, 1).a, 0);
    EXPECT_EQ(pixelAt(d.s(), 6, 1).a, 255);
}

TEST(PlutovgCanvas, SaveRestoreCoversClipPaintMatrixAndLineSettings)
{
    Drawing d(32, 32);
    plutovg_canvas_set_rgba(d.c(), 1, 0, 0, 1);
    plutovg_canvas_set_line_width(d.c(), 3);
    plutovg_canvas_save(d.c());
    plutovg_canvas_clip_rect(d.c(), 0, 0, 8, 8);
    plutovg_canvas_set_rgba(d.c(), 0, 1, 0, 1);
    plutovg_canvas_translate(d.c(), 5, 5);
    plutovg_canvas_set_line_width(d.c(), 9);
    plutovg_canvas_set_operator(d.c(), PLUTOVG_OPERATOR_SRC);
    // With the translation of 5 the rectangle starts at (0, 0) and reaches past the surface, so
    // only the clip limits it.
    plutovg_canvas_fill_rect(d.c(), -5, -5, 32, 32);
    EXPECT_EQ(countAlphaAbove(d.s(), 0), 64);  // clipped to 8 x 8
    plutovg_canvas_restore(d.c());

    EXPECT_EQ(plutovg_canvas_get_line_width(d.c()), 3);
    EXPECT_EQ(plutovg_canvas_get_operator(d.c()), PLUTOVG_OPERATOR_SRC_OVER);
    plutovg_matrix_t m;
    plutovg_canvas_get_matrix(d.c(), &m);
    // e is the horizontal shift, which was 5 before the restore.
    EXPECT_EQ(m.e, 0);
    // No colour is set here: the fill depends on the restored red, and its square lies apart from
    // the first 8 x 8 so that the counts add up.
    plutovg_canvas_fill_rect(d.c(), 16, 16, 16, 16);
    EXPECT_EQ(countAlphaAbove(d.s(), 0), 64 + 256);  // no clip any more
    EXPECT_EQ(pixelAt(d.s(), 20, 20).r, 255);        // red again

    plutovg_canvas_restore(d.c());  // unbalanced: ignored
    // This square lies outside the old clip and touches neither earlier one, so it adds exactly
    // 64.
    plutovg_canvas_fill_rect(d.c(), 8, 0, 8, 8);
    EXPECT_EQ(countAlphaAbove(d.s(), 0), 64 + 256 + 64);
}

TEST(PlutovgCanvas, ClipByPathWithFillRule)
{
    auto ring = makePath();
    plutovg_path_add_rect(ring.get(), 0, 0, 16, 16);
    // Both rectangles turn the same way, so the inner one has winding number 2: covered under
    // non-zero, a hole of 8 x 8 = 64 under even-odd.
    plutovg_path_add_rect(ring.get(), 4, 4, 8, 8);
    for (auto rule : {PLUTOVG_FILL_RULE_NON_ZERO, PLUTOVG_FILL_RULE_EVEN_ODD}) {
        Drawing d(16, 16);
        // The clip takes the canvas's fill rule, so the rule has to be set before clip_path.
        plutovg_canvas_set_fill_rule(d.c(), rule);
        plutovg_canvas_clip_path(d.c(), ring.get());
        plutovg_canvas_set_rgba(d.c(), 0, 0, 0, 1);
        plutovg_canvas_paint(d.c());
        EXPECT_EQ(countAlphaAtLeast(d.s(), 255), rule == PLUTOVG_FILL_RULE_NON_ZERO ? 256 : 256 - 64);
    }
    Drawing d(16, 16);
    auto bad = makePath();
    plutovg_path_add_rect(bad.get(), 0, 0, NAN, 16);
    plutovg_canvas_clip_path(d.c(), bad.get());  // an unusable clip covers nothing
    plutovg_canvas_paint(d.c());
    EXPECT_EQ(countAlphaAbove(d.s(), 0), 0);
}

TEST(PlutovgCanvas, StrokeFollowsTheMatrixAndJoins)
{
    Drawing d(32, 32);
    plutovg_canvas_scale(d.c(), 4, 4);
    plutovg_canvas_set_line_width(d.c(), 1);  // 4 px on the surface
    plutovg_canvas_move_to(d.c(), 0, 4);
    plutovg_canvas_line_to(d.c(), 8, 4);
    plutovg_canvas_stroke(d.c());
    // The line lies at y = 4 x 4 = 16 and is 4 pixels thick, so it fills rows 14 to 17 across all
    // 32 columns, with no partly covered pixel.
    EXPECT_EQ(countAlphaAtLeast(d.s(), 255), 32 * 4);
    EXPECT_EQ(plutovg_path_get_elements(nullptr, nullptr), 0);
}

TEST(PlutovgCanvas, DirectPixelWritesAreSeenByLaterDrawing)
{
    Drawing d(4, 4);
    plutovg_canvas_set_rgba(d.c(), 0, 0, 1, 1);
    plutovg_canvas_paint(d.c());
    auto* px = reinterpret_cast<uint32_t*>(plutovg_surface_get_data(d.s()));
    // Opaque red written past the canvas, in the first pixel only.
    px[0] = 0xffff0000u;
    plutovg_canvas_set_rgba(d.c(), 0, 1, 0, 0.5f);
    plutovg_canvas_paint(d.c());
    Pixel p = pixelAt(d.s(), 0, 0);
    EXPECT_NEAR(p.r, 127, 1);
    EXPECT_NEAR(p.g, 128, 1);
    // Half-opaque green over the written red leaves red 127 and no blue; had the write been
    // missed, the blue backdrop would leave about 127 here.
    EXPECT_EQ(p.b, 0);
}

TEST(PlutovgCanvas, GlobalOpacityAndTextures)
{
    Drawing tile(2, 2);
    plutovg_canvas_set_rgba(tile.c(), 1, 0, 0, 1);
    // Only the tile's top left pixel is red; the other three stay transparent, which makes the
    // tile's position readable.
    plutovg_canvas_fill_rect(tile.c(), 0, 0, 1, 1);

    for (auto type : {PLUTOVG_TEXTURE_TYPE_PLAIN, PLUTOVG_TEXTURE_TYPE_TILED}) {
        Drawing d(8, 8);
        plutovg_matrix_t m;
        // Moves the tile's origin to (2, 2). Tiled, the red pixel returns at steps of 2, so at (0,
        // 0) and (4, 4) too; plain, it shows only at (2, 2).
        plutovg_matrix_init_translate(&m, 2, 2);
        plutovg_canvas_set_texture(d.c(), tile.s(), type, 1, &m);
        plutovg_canvas_fill_rect(d.c(), 0, 0, 8, 8);
        EXPECT_EQ(pixelAt(d.s(), 2, 2).a, 255);
        EXPECT_EQ(pixelAt(d.s(), 3, 2).a, 0);
        EXPECT_EQ(pixelAt(d.s(), 4, 4).a, type == PLUTOVG_TEXTURE_TYPE_TILED ? 255 : 0);
        EXPECT_EQ(pixelAt(d.s(), 0, 0).a, type == PLUTOVG_TEXTURE_TYPE_TILED ? 255 : 0);
    }

    Drawing d(4, 4);
    plutovg_canvas_set_opacity(d.c(), 0.5f);
    plutovg_canvas_set_rgba(d.c(), 0, 0, 0, 1);
    plutovg_canvas_fill_rect(d.c(), 0, 0, 4, 4);
    EXPECT_NEAR(pixelAt(d.s(), 1, 1).a, 128, 1);
}

TEST(PlutovgCanvas, NonFinitePathsDrawNothing)
{
    Drawing d(8, 8);
    auto p = makePath();
    plutovg_path_move_to(p.get(), 0, 0);
    plutovg_path_line_to(p.get(), INFINITY, 4);
    plutovg_path_line_to(p.get(), 0, 8);
    plutovg_canvas_fill_path(d.c(), p.get());
    plutovg_canvas_stroke_path(d.c(), p.get());
    EXPECT_EQ(countAlphaAbove(d.s(), 0), 0);
    // The canvas must still work after the refused paths: this fill reaches all 8 x 8 pixels.
    plutovg_canvas_fill_rect(d.c(), 0, 0, 8, 8);
    EXPECT_EQ(countAlphaAtLeast(d.s(), 255), 64);
}

// Writes zeros straight into the pixel memory, so neither a clip nor a broken context can keep old
// pixels alive.
void clear(plutovg_surface_t* surface)
{
    std::memset(plutovg_surface_get_data(surface), 0,
                size_t(plutovg_surface_get_stride(surface)) * size_t(plutovg_surface_get_height(surface)));
}

// Puts the canvas's cairo context into an error state (a singular matrix), after which cairo
// draws nothing more with it: the canvas must start a fresh context at its next drawing.
void breakCairo(plutovg_canvas_t* canvas)
{
    cairo_t* cr = plutovg_canvas_get_cairo(canvas);
    cairo_matrix_t singular;
    cairo_matrix_init_scale(&singular, 0, 0);
    cairo_set_matrix(cr, &singular);
    // A fatal assertion returns only from this helper, not from the test that called it.
    ASSERT_NE(cairo_status(cr), CAIRO_STATUS_SUCCESS);
}

// Clips intersect as the states nest: 16 x 32, then 16 x 8, then 4 x 8. The rounds below go back
// out through them, breaking the context before each drawing.
TEST(PlutovgCanvas, ARecoveredContextKeepsTheClipsOfEveryState)
{
    Drawing d(32, 32);
    plutovg_canvas_clip_rect(d.c(), 0, 0, 16, 32);
    plutovg_canvas_save(d.c());
    plutovg_canvas_clip_rect(d.c(), 0, 0, 32, 8);
    plutovg_canvas_save(d.c());
    plutovg_canvas_clip_rect(d.c(), 0, 0, 4, 32);
    plutovg_canvas_set_rgba(d.c(), 0, 0, 0, 1);

    // Painting takes the context after the recovery, a fill the one it had before.
    const int expected[] = {4 * 8, 16 * 8, 16 * 32, 16 * 32};  // after 0, 1, 2 and 3 restores
    // There are two saves, so the third restore has no partner and must change nothing; that is
    // why the last two expected counts are the same.
    for (int restores = 0; restores < 4; ++restores) {
        SCOPED_TRACE(restores);
        breakCairo(d.c());
        clear(d.s());
        plutovg_canvas_paint(d.c());
        EXPECT_EQ(countAlphaAbove(d.s(), 0), expected[restores]);
        breakCairo(d.c());
        clear(d.s());
        plutovg_canvas_fill_rect(d.c(), 0, 0, 32, 32);
        EXPECT_EQ(countAlphaAbove(d.s(), 0), expected[restores]);
        plutovg_canvas_restore(d.c());
    }
}

// A save that cannot allocate pushes nothing; the restore that matches it must then pop
// nothing either, or it would take the state (and the clip) of the enclosing save with it.
TEST(PlutovgCanvas, AFailedSaveIsMatchedByARestoreThatPopsNothing)
{
    const float dashes[] = {2, 2};
    for (int successes : {0, 1}) {  // the state itself fails, then its copy of the dashes
        SCOPED_TRACE(successes);
        Drawing d(32, 32);
        plutovg_canvas_set_rgba(d.c(), 0, 0, 0, 1);
        plutovg_canvas_set_line_width(d.c(), 1);
        plutovg_canvas_save(d.c());
        plutovg_canvas_clip_rect(d.c(), 0, 0, 16, 16);
        plutovg_canvas_set_line_width(d.c(), 2);
        plutovg_canvas_set_dash_array(d.c(), dashes, 2);

        // The number is how many allocations still succeed before one fails; -1 turns the failures
        // off again.
        plutovg_canvas_fail_allocation_after(d.c(), successes);
        plutovg_canvas_save(d.c());
        plutovg_canvas_fail_allocation_after(d.c(), -1);
        EXPECT_EQ(plutovg_canvas_get_dash_array(d.c(), nullptr), 2);  // the current state is whole

        // A working save inside the failed one must pair with its own restore, bringing the width
        // from 3 back to 2.
        plutovg_canvas_save(d.c());
        plutovg_canvas_set_line_width(d.c(), 3);
        plutovg_canvas_restore(d.c());
        EXPECT_EQ(plutovg_canvas_get_line_width(d.c()), 2);

        plutovg_canvas_restore(d.c());  // the failed save's
        EXPECT_EQ(plutovg_canvas_get_line_width(d.c()), 2);
        plutovg_canvas_paint(d.c());
        // The 16 x 16 clip belongs to the state that is still current, so it must have survived
        // the failed save's restore.
        EXPECT_EQ(countAlphaAbove(d.s(), 0), 16 * 16);

        // This one matches the first save: width 1, no dashes and no clip, so the paint reaches
        // the whole surface.
        plutovg_canvas_restore(d.c());
        EXPECT_EQ(plutovg_canvas_get_line_width(d.c()), 1);
        EXPECT_EQ(plutovg_canvas_get_dash_array(d.c(), nullptr), 0);
        clear(d.s());
        plutovg_canvas_paint(d.c());
        EXPECT_EQ(countAlphaAbove(d.s(), 0), 32 * 32);
    }
}

// A clip that could not be kept for a later recovery covers nothing, rather than let drawing
// spill outside it after one; it goes with its state.
TEST(PlutovgCanvas, AClipThatCannotBeKeptCoversNothing)
{
    Drawing d(32, 32);
    plutovg_canvas_set_rgba(d.c(), 0, 0, 0, 1);
    plutovg_canvas_save(d.c());
    // With 0 the very next allocation fails, which falls inside clip_rect.
    plutovg_canvas_fail_allocation_after(d.c(), 0);
    plutovg_canvas_clip_rect(d.c(), 0, 0, 16, 16);
    plutovg_canvas_fail_allocation_after(d.c(), -1);
    plutovg_canvas_paint(d.c());
    EXPECT_EQ(countAlphaAbove(d.s(), 0), 0);
    plutovg_canvas_restore(d.c());
    plutovg_canvas_paint(d.c());
    EXPECT_EQ(countAlphaAbove(d.s(), 0), 32 * 32);
}

}  // namespace
