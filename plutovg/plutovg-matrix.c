/* Affine matrices: x' = a*x + c*y + e, y' = b*x + d*y + f. */
#include "plutovg-private.h"

/* Builds, combines, inverts and applies affine matrices held as six floats. The init functions
   overwrite a matrix, while translate, scale, rotate and shear build a temporary one and multiply
   it in on the left, so the new step acts on a point before what the matrix already did. Mapping a
   rectangle goes through the point functions and yields the upright box around the result. */
void plutovg_matrix_init(plutovg_matrix_t* matrix, float a, float b, float c, float d, float e, float f)
{
    matrix->a = a;
    matrix->b = b;
    matrix->c = c;
    matrix->d = d;
    matrix->e = e;
    matrix->f = f;
}

void plutovg_matrix_init_identity(plutovg_matrix_t* matrix)
{
    plutovg_matrix_init(matrix, 1, 0, 0, 1, 0, 0);
}

void plutovg_matrix_init_translate(plutovg_matrix_t* matrix, float tx, float ty)
{
    plutovg_matrix_init(matrix, 1, 0, 0, 1, tx, ty);
}

void plutovg_matrix_init_scale(plutovg_matrix_t* matrix, float sx, float sy)
{
    plutovg_matrix_init(matrix, sx, 0, 0, sy, 0, 0);
}

void plutovg_matrix_init_rotate(plutovg_matrix_t* matrix, float angle)
{
    float c = cosf(angle);
    float s = sinf(angle);
    /* Turns the x axis towards the y axis: at 90 degrees (1, 0) maps to (0, 1), which looks
       clockwise where y grows downwards. The angle is in radians. */
    plutovg_matrix_init(matrix, c, s, -s, c, 0, 0);
}

void plutovg_matrix_init_shear(plutovg_matrix_t* matrix, float shx, float shy)
{
    /* The arguments are angles in radians: shx moves x in proportion to y, hence its place in c,
       and shy moves y in proportion to x, in b. */
    plutovg_matrix_init(matrix, 1, tanf(shy), tanf(shx), 1, 0, 0);
}

void plutovg_matrix_translate(plutovg_matrix_t* matrix, float tx, float ty)
{
    plutovg_matrix_t m;
    plutovg_matrix_init_translate(&m, tx, ty);
    /* The order matters: on a matrix that scales by 2, translating by 5 sends x = 1 to 6 and then
       to 12, not to 7. */
    plutovg_matrix_multiply(matrix, &m, matrix);
}

void plutovg_matrix_scale(plutovg_matrix_t* matrix, float sx, float sy)
{
    plutovg_matrix_t m;
    plutovg_matrix_init_scale(&m, sx, sy);
    plutovg_matrix_multiply(matrix, &m, matrix);
}

void plutovg_matrix_rotate(plutovg_matrix_t* matrix, float angle)
{
    plutovg_matrix_t m;
    plutovg_matrix_init_rotate(&m, angle);
    plutovg_matrix_multiply(matrix, &m, matrix);
}

void plutovg_matrix_shear(plutovg_matrix_t* matrix, float shx, float shy)
{
    plutovg_matrix_t m;
    plutovg_matrix_init_shear(&m, shx, shy);
    plutovg_matrix_multiply(matrix, &m, matrix);
}

void plutovg_matrix_multiply(plutovg_matrix_t* matrix, const plutovg_matrix_t* left, const plutovg_matrix_t* right)
{
    /* Row-vector convention: the point goes through `left`, then through `right`. */
    float a = left->a * right->a + left->b * right->c;
    float b = left->a * right->b + left->b * right->d;
    float c = left->c * right->a + left->d * right->c;
    float d = left->c * right->b + left->d * right->d;
    /* The left translation passes through the right matrix's linear part before the right
       translation is added. */
    float e = left->e * right->a + left->f * right->c + right->e;
    float f = left->e * right->b + left->f * right->d + right->f;
    /* Stored only after all six are computed, so the result may be the same matrix as either
       operand, as the callers above rely on. */
    plutovg_matrix_init(matrix, a, b, c, d, e, f);
}

bool plutovg_matrix_invert(const plutovg_matrix_t* matrix, plutovg_matrix_t* inverse)
{
    /* Double precision keeps near-singular but valid matrices (tiny scales) invertible. */
    double det = (double)matrix->a * matrix->d - (double)matrix->b * matrix->c;
    /* Only an exact zero is refused here. Scales of 1e-30 give 1e-60, which a float would flush to
       zero. */
    if (det == 0.0 || !isfinite(det))
        return false;
    double inv_det = 1.0 / det;
    double a = matrix->a, b = matrix->b, c = matrix->c;
    double d = matrix->d, e = matrix->e, f = matrix->f;
    double ia = d * inv_det;
    double ib = -b * inv_det;
    double ic = -c * inv_det;
    double id = a * inv_det;
    /* The original translation undone through the inverse linear part: for x' = 2x + 10 it is -5,
       giving x = x'/2 - 5. */
    double ie = (c * f - d * e) * inv_det;
    double iff = (b * e - a * f) * inv_det;
    /* Dividing by a tiny determinant can still overflow; the output is then left untouched. */
    if (!isfinite(ia) || !isfinite(ib) || !isfinite(ic) || !isfinite(id) || !isfinite(ie) || !isfinite(iff))
        return false;
    /* A null inverse just tests whether the matrix can be inverted. Passing the matrix itself
       works too, as its values were read beforehand. */
    if (inverse)
        plutovg_matrix_init(inverse, (float)ia, (float)ib, (float)ic, (float)id, (float)ie, (float)iff);
    return true;
}

void plutovg_matrix_map(const plutovg_matrix_t* matrix, float x, float y, float* xx, float* yy)
{
    float nx = x * matrix->a + y * matrix->c + matrix->e;
    float ny = x * matrix->b + y * matrix->d + matrix->f;
    if (xx)
        *xx = nx;
    if (yy)
        *yy = ny;
}

void plutovg_matrix_map_point(const plutovg_matrix_t* matrix, const plutovg_point_t* src, plutovg_point_t* dst)
{
    /* The coordinates are passed by value, so src and dst may be the same point. */
    plutovg_matrix_map(matrix, src->x, src->y, &dst->x, &dst->y);
}

void plutovg_matrix_map_points(const plutovg_matrix_t* matrix, const plutovg_point_t* src, plutovg_point_t* dst,
                               int count)
{
    for (int i = 0; i < count; ++i)
        plutovg_matrix_map_point(matrix, &src[i], &dst[i]);
}

void plutovg_matrix_map_rect(const plutovg_matrix_t* matrix, const plutovg_rect_t* src, plutovg_rect_t* dst)
{
    plutovg_point_t p[4] = {
        {src->x, src->y}, {src->x + src->w, src->y}, {src->x + src->w, src->y + src->h}, {src->x, src->y + src->h}};
    plutovg_matrix_map_points(matrix, p, p, 4);
    /* Rotation or a negative scale can make any corner the leftmost or topmost: scaling x by -1
       turns the span 0 to 10 into -10 to 0, so x becomes -10 and the width stays 10. */
    float l = p[0].x, t = p[0].y, r = p[0].x, b = p[0].y;
    for (int i = 1; i < 4; ++i) {
        l = plutovg_min(l, p[i].x);
        r = plutovg_max(r, p[i].x);
        t = plutovg_min(t, p[i].y);
        b = plutovg_max(b, p[i].y);
    }
    dst->x = l;
    dst->y = t;
    dst->w = r - l;
    dst->h = b - t;
}
