/*
 * Checks affine matrices by mapping sample points and comparing coordinates, so no test depends on
 * how a matrix came about. Matrices are built by init and modifier calls, by multiplication, by
 * inversion or from transform text, and most checks go through one tolerant mapping helper. A
 * failed inversion or parse is judged by its return value, since the matrix then holds no result
 * to map.
 */
#include "plutovg.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void expectMaps(const plutovg_matrix_t& m, float x, float y, float ex, float ey)
{
    float xx, yy;
    plutovg_matrix_map(&m, x, y, &xx, &yy);
    EXPECT_NEAR(xx, ex, 1e-4f);
    EXPECT_NEAR(yy, ey, 1e-4f);
}

TEST(PlutovgMatrix, ModifiersApplyBeforeTheMatrix)
{
    plutovg_matrix_t m;
    // The later call acts on the point first: (0, 0) moves to (10, 0), and the scale then doubles
    // it to (20, 0). The opposite order would give (10, 0).
    plutovg_matrix_init_scale(&m, 2, 2);
    plutovg_matrix_translate(&m, 10, 0);
    expectMaps(m, 0, 0, 20, 0);

    plutovg_matrix_init_translate(&m, 5, 0);
    plutovg_matrix_rotate(&m, PLUTOVG_HALF_PI);
    expectMaps(m, 1, 0, 5, 1);

    plutovg_matrix_init_identity(&m);
    // The shear takes an angle and uses its tangent, so atan(0.5) adds half of y to x: (0, 2) goes
    // to (1, 2).
    plutovg_matrix_shear(&m, std::atan(0.5f), 0);
    expectMaps(m, 0, 2, 1, 2);
}

TEST(PlutovgMatrix, MultiplyAppliesLeftFirst)
{
    plutovg_matrix_t s, t, m;
    plutovg_matrix_init_scale(&s, 2, 3);
    plutovg_matrix_init_translate(&t, 1, 1);
    plutovg_matrix_multiply(&m, &s, &t);  // scale, then translate
    expectMaps(m, 1, 1, 3, 4);
    plutovg_matrix_multiply(&m, &t, &s);  // translate, then scale
    expectMaps(m, 1, 1, 4, 6);
}

TEST(PlutovgMatrix, InvertRoundTripsAndRefusesSingular)
{
    // The determinant is 2 * 3 - 1 * (-1) = 7, so an inverse exists.
    plutovg_matrix_t m = {2, 1, -1, 3, 5, -7}, inv, back;
    ASSERT_TRUE(plutovg_matrix_invert(&m, &inv));
    plutovg_matrix_multiply(&back, &m, &inv);
    expectMaps(back, 3, 4, 3, 4);

    plutovg_matrix_t singular = {1, 2, 2, 4, 0, 0};
    // The nines reveal a write to the output: a refused inversion must leave the destination
    // alone.
    plutovg_matrix_t keep = {9, 9, 9, 9, 9, 9};
    EXPECT_FALSE(plutovg_matrix_invert(&singular, &keep));
    EXPECT_EQ(keep.a, 9);
    plutovg_matrix_t zero = {0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(plutovg_matrix_invert(&zero, nullptr));
    // The determinant here is NaN, which compares unequal to zero, so a plain test against zero
    // would let it through.
    plutovg_matrix_t nan = {NAN, 0, 0, 1, 0, 0};
    EXPECT_FALSE(plutovg_matrix_invert(&nan, nullptr));
}

TEST(PlutovgMatrix, MapRectGivesTheBoxOfTheCorners)
{
    plutovg_matrix_t m;
    plutovg_matrix_init_rotate(&m, PLUTOVG_DEG2RAD(45.0f));
    plutovg_rect_t r = {0, 0, 10, 10}, out;
    plutovg_matrix_map_rect(&m, &r, &out);
    // The corners map to (0, 0), (7.07, 7.07), (0, 14.14) and (-7.07, 7.07), so the box starts
    // left of the origin and is 14.14 wide and high.
    EXPECT_NEAR(out.w, 10 * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(out.h, 10 * std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(out.x, -5 * std::sqrt(2.0f), 1e-4f);

    plutovg_point_t pts[2] = {{1, 0}, {0, 1}};
    plutovg_matrix_init_scale(&m, 2, 3);
    // Source and destination are the same array, so mapping in place has to work.
    plutovg_matrix_map_points(&m, pts, pts, 2);
    EXPECT_EQ(pts[0].x, 2);
    EXPECT_EQ(pts[1].y, 3);
}

struct ParseCase {
    const char* text;
    bool ok;
    float x, y;  // where (20, 10) maps to
};

TEST(PlutovgMatrix, ParsesTransformLists)
{
    const ParseCase cases[] = {
        {"rotate(90 10 10)", true, 10, 20},
        {"rotate(90,10,10)", true, 10, 20},
        {"translate(5)", true, 25, 10},
        {"translate(5, -5)", true, 25, 5},
        {"scale(2)", true, 40, 20},
        {"scale(2 0.5)", true, 40, 5},
        {"matrix(1 0 0 1 3 4)", true, 23, 14},
        {"translate(10,0) scale(2)", true, 50, 20},  // scale acts first
        {"translate(10,0),scale(2)", true, 50, 20},
        {"skewX(45)", true, 30, 10},
        {"skewY(45)", true, 20, 30},
        {"  ", true, 20, 10},
        {"", true, 20, 10},
        {"rotate(90 10)", false, 0, 0},
        {"matrix(1 0 0 1 3)", false, 0, 0},
        {"translate(5", false, 0, 0},
        {"spin(3)", false, 0, 0},
        {"scale(1e40)", false, 0, 0},
        {"translate(nan)", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        plutovg_matrix_t m;
        // A length of -1 means the text runs up to its terminating NUL.
        EXPECT_EQ(plutovg_matrix_parse(&m, c.text, -1), c.ok);
        if (c.ok)
            expectMaps(m, 20, 10, c.x, c.y);
    }
}

TEST(PlutovgMatrix, ParseHonoursTheLength)
{
    plutovg_matrix_t m;
    const char* text = "scale(2) garbage";
    // Eight characters cover exactly "scale(2)"; the rest of the string must not affect the
    // result.
    EXPECT_TRUE(plutovg_matrix_parse(&m, text, 8));
    expectMaps(m, 1, 1, 2, 2);
    EXPECT_FALSE(plutovg_matrix_parse(&m, text, -1));
}

}  // namespace
