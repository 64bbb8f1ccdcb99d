/* Paints (solid colours, gradients, textures) and their cairo sources. */
#include "plutovg-private.h"

#include <stdlib.h>
#include <string.h>

static plutovg_paint_t* paint_create(plutovg_paint_type_t type)
{
    plutovg_paint_t* paint = calloc(1, sizeof(plutovg_paint_t));
    if (paint == NULL)
        return NULL;
    paint->ref_count = 1;
    paint->type = type;
    paint->opacity = 1.0f;
    plutovg_matrix_init_identity(&paint->matrix);
    return paint;
}

plutovg_paint_t* plutovg_paint_create_rgb(float r, float g, float b)
{
    return plutovg_paint_create_rgba(r, g, b, 1.0f);
}

plutovg_paint_t* plutovg_paint_create_rgba(float r, float g, float b, float a)
{
    plutovg_paint_t* paint = paint_create(PLUTOVG_PAINT_TYPE_COLOR);
    if (paint)
        plutovg_color_init_rgba(&paint->color, r, g, b, a);
    return paint;
}

plutovg_paint_t* plutovg_paint_create_color(const plutovg_color_t* color)
{
    if (color == NULL)
        return plutovg_paint_create_rgba(0, 0, 0, 1);
    return plutovg_paint_create_rgba(color->r, color->g, color->b, color->a);
}

static bool paint_set_stops(plutovg_paint_t* paint, const plutovg_gradient_stop_t* stops, int nstops)
{
    if (stops == NULL || nstops <= 0)
        return true;
    paint->stops = malloc((size_t)nstops * sizeof(plutovg_gradient_stop_t));
    if (paint->stops == NULL)
        return false;
    /* As SVG orders stops: each offset within [0, 1] and not below the one before. */
    float previous = 0.0f;
    for (int i = 0; i < nstops; ++i) {
        float offset = plutovg_clamp(stops[i].offset, 0.0f, 1.0f);
        if (offset < previous)
            offset = previous;
        previous = offset;
        paint->stops[i].offset = offset;
        plutovg_color_init_rgba(&paint->stops[i].color, stops[i].color.r, stops[i].color.g, stops[i].color.b,
                                stops[i].color.a);
    }
    paint->nstops = nstops;
    return true;
}

static plutovg_spread_method_t valid_spread(plutovg_spread_method_t spread)
{
    if (spread == PLUTOVG_SPREAD_METHOD_REFLECT || spread == PLUTOVG_SPREAD_METHOD_REPEAT)
        return spread;
    return PLUTOVG_SPREAD_METHOD_PAD;
}

static plutovg_paint_t* gradient_create(plutovg_paint_type_t type, plutovg_spread_method_t spread,
                                        const plutovg_gradient_stop_t* stops, int nstops,
                                        const plutovg_matrix_t* matrix)
{
    plutovg_paint_t* paint = paint_create(type);
    if (paint == NULL)
        return NULL;
    if (!paint_set_stops(paint, stops, nstops)) {
        free(paint);
        return NULL;
    }
    paint->spread = valid_spread(spread);
    if (matrix)
        paint->matrix = *matrix;
    return paint;
}

plutovg_paint_t* plutovg_paint_create_linear_gradient(float x1, float y1, float x2, float y2,
                                                      plutovg_spread_method_t spread,
                                                      const plutovg_gradient_stop_t* stops, int nstops,
                                                      const plutovg_matrix_t* matrix)
{
    plutovg_paint_t* paint = gradient_create(PLUTOVG_PAINT_TYPE_LINEAR, spread, stops, nstops, matrix);
    if (paint) {
        paint->values[0] = x1;
        paint->values[1] = y1;
        paint->values[2] = x2;
        paint->values[3] = y2;
    }
    return paint;
}

plutovg_paint_t* plutovg_paint_create_radial_gradient(float cx, float cy, float cr, float fx, float fy, float fr,
                                                      plutovg_spread_method_t spread,
                                                      const plutovg_gradient_stop_t* stops, int nstops,
                                                      const plutovg_matrix_t* matrix)
{
    plutovg_paint_t* paint = gradient_create(PLUTOVG_PAINT_TYPE_RADIAL, spread, stops, nstops, matrix);
    if (paint == NULL)
        return NULL;
    cr = fabsf(cr);
    fr = plutovg_clamp(fr, 0.0f, cr);
    /*
     * A focal point outside the end circle moves onto it (slightly inside, so the rasteriser
     * still fills the whole plane rather than a cone).
     */
    float dx = fx - cx;
    float dy = fy - cy;
    float distance = sqrtf(dx * dx + dy * dy);
    float limit = cr * 0.999f;
    if (distance > limit && distance > 0.0f) {
        fx = cx + dx * (limit / distance);
        fy = cy + dy * (limit / distance);
    }
    paint->values[0] = cx;
    paint->values[1] = cy;
    paint->values[2] = cr;
    paint->values[3] = fx;
    paint->values[4] = fy;
    paint->values[5] = fr;
    return paint;
}

plutovg_paint_t* plutovg_paint_create_texture(plutovg_surface_t* surface, plutovg_texture_type_t type, float opacity,
                                              const plutovg_matrix_t* matrix)
{
    plutovg_paint_t* paint = paint_create(PLUTOVG_PAINT_TYPE_TEXTURE);
    if (paint == NULL)
        return NULL;
    paint->surface = plutovg_surface_reference(surface);
    paint->texture_type = type == PLUTOVG_TEXTURE_TYPE_TILED ? PLUTOVG_TEXTURE_TYPE_TILED : PLUTOVG_TEXTURE_TYPE_PLAIN;
    paint->opacity = plutovg_clamp(opacity, 0.0f, 1.0f);
    if (matrix)
        paint->matrix = *matrix;
    return paint;
}

plutovg_paint_t* plutovg_paint_reference(plutovg_paint_t* paint)
{
    if (paint)
        ++paint->ref_count;
    return paint;
}

void plutovg_paint_destroy(plutovg_paint_t* paint)
{
    if (paint == NULL || --paint->ref_count > 0)
        return;
    free(paint->stops);
    plutovg_surface_destroy(paint->surface);
    free(paint);
}

int plutovg_paint_get_reference_count(const plutovg_paint_t* paint)
{
    return paint ? paint->ref_count : 0;
}

static cairo_extend_t spread_to_extend(plutovg_spread_method_t spread)
{
    /* Our spread codes (pad 0, reflect 1, repeat 2) are not cairo's numbering. */
    switch (spread) {
    case PLUTOVG_SPREAD_METHOD_REFLECT: return CAIRO_EXTEND_REFLECT;
    case PLUTOVG_SPREAD_METHOD_REPEAT: return CAIRO_EXTEND_REPEAT;
    case PLUTOVG_SPREAD_METHOD_PAD:
    default: return CAIRO_EXTEND_PAD;
    }
}

/*
 * pixman, under cairo, holds a pattern's matrix and the pattern-space positions it samples in
 * 16.16 fixed point. Measured with cairo 1.16: a device-to-pattern matrix with an entry beyond
 * this puts the target surface itself into a lasting out-of-memory error (nothing more can be
 * drawn on it), and pattern positions beyond it anywhere over the drawn area make cairo drop
 * the whole drawing unseen.
 */
#define PATTERN_FIXED_POINT_LIMIT 32767.0

/* Device space -> paint space, in double precision; false when the paint's space is flattened
   (a singular or non-finite matrix), so that no point of the device has a place in it. */
static bool device_to_paint(const plutovg_matrix_t* paint_matrix, const plutovg_matrix_t* ctm, cairo_matrix_t* inverse)
{
    cairo_matrix_t paint, user;
    cairo_matrix_init(&paint, paint_matrix->a, paint_matrix->b, paint_matrix->c, paint_matrix->d, paint_matrix->e,
                      paint_matrix->f);
    cairo_matrix_init(&user, ctm->a, ctm->b, ctm->c, ctm->d, ctm->e, ctm->f);
    cairo_matrix_multiply(inverse, &paint, &user);
    if (cairo_matrix_invert(inverse) != CAIRO_STATUS_SUCCESS)
        return false;
    return isfinite(inverse->xx) && isfinite(inverse->yx) && isfinite(inverse->xy) && isfinite(inverse->yy) &&
           isfinite(inverse->x0) && isfinite(inverse->y0);
}

static double largest_entry(const cairo_matrix_t* m)
{
    return fmax(fmax(fabs(m->xx), fabs(m->yx)), fmax(fabs(m->xy), fabs(m->yy)));
}

/* Corner 0..3 of `area`, widened by `margin` on every side. */
static void area_corner(const plutovg_rect_t* area, int corner, double margin, double* x, double* y)
{
    *x = area->x - margin + ((corner & 1) ? area->w + 2.0 * margin : 0.0);
    *y = area->y - margin + ((corner & 2) ? area->h + 2.0 * margin : 0.0);
}

/* The largest number pixman would have to hold for drawing over `area` (device space) with this
   device-to-pattern matrix: an entry, or a pattern position over the area widened by a pixel (cairo
   samples a little beyond what it covers). */
static double largest_fixed_point_value(const cairo_matrix_t* m, const plutovg_rect_t* area)
{
    double largest = largest_entry(m);
    for (int corner = 0; corner < 4; ++corner) {
        double x, y;
        area_corner(area, corner, 1.0, &x, &y);
        cairo_matrix_transform_point(m, &x, &y);
        largest = fmax(largest, fmax(fabs(x), fabs(y)));
    }
    return largest;
}

static bool pattern_fits(const cairo_matrix_t* m, const plutovg_rect_t* area)
{
    return largest_fixed_point_value(m, area) <= PATTERN_FIXED_POINT_LIMIT;
}

/* A gradient too degenerate to draw paints as the solid colour of one of its stops. */
static cairo_pattern_t* stop_colour(const plutovg_paint_t* paint, bool first, float opacity)
{
    if (paint->nstops == 0)
        return cairo_pattern_create_rgba(0, 0, 0, 0);
    const plutovg_color_t* color = &paint->stops[first ? 0 : paint->nstops - 1].color;
    return cairo_pattern_create_rgba(color->r, color->g, color->b, color->a * opacity);
}

static void add_stops(cairo_pattern_t* pattern, const plutovg_paint_t* paint, float opacity)
{
    for (int i = 0; i < paint->nstops; ++i) {
        const plutovg_gradient_stop_t* stop = &paint->stops[i];
        cairo_pattern_add_color_stop_rgba(pattern, stop->offset, stop->color.r, stop->color.g, stop->color.b,
                                          stop->color.a * opacity);
    }
    cairo_pattern_set_extend(pattern, spread_to_extend(paint->spread));
}

static cairo_pattern_t* finish_pattern(cairo_pattern_t* pattern, const cairo_matrix_t* matrix)
{
    if (cairo_pattern_status(pattern) == CAIRO_STATUS_SUCCESS)
        cairo_pattern_set_matrix(pattern, matrix);
    if (cairo_pattern_status(pattern) != CAIRO_STATUS_SUCCESS) {
        cairo_pattern_destroy(pattern);
        return NULL;
    }
    return pattern;
}

/*
 * A linear gradient is only its parameter t, an affine function of the device position. cairo
 * gets it in a frame built from that function alone: t along x, a perpendicular of the same scale
 * along y, and no translation (a translated matrix goes through an offset step in cairo that can
 * overflow on its own). So a squeeze across the gradient leaves it as it is; a padded run far
 * narrower than a pixel is widened to what cairo can place, and a repeating one that fine falls
 * back on its last stop.
 */
static cairo_pattern_t* linear_pattern(const plutovg_paint_t* paint, const cairo_matrix_t* inverse,
                                       const plutovg_rect_t* area, float opacity)
{
    double x1 = paint->values[0], y1 = paint->values[1];
    double vx = paint->values[2] - x1, vy = paint->values[3] - y1;
    double length2 = vx * vx + vy * vy;
    if (!(length2 > 0.0))
        return stop_colour(paint, false, opacity);
    /* t(x, y) = gx * x + gy * y + t0 over the device. */
    double gx = (inverse->xx * vx + inverse->yx * vy) / length2;
    double gy = (inverse->xy * vx + inverse->yy * vy) / length2;
    double t0 = ((inverse->x0 - x1) * vx + (inverse->y0 - y1) * vy) / length2;
    if (!isfinite(gx) || !isfinite(gy) || !isfinite(t0) || (gx == 0.0 && gy == 0.0))
        return stop_colour(paint, false, opacity);

    double tmin = INFINITY, tmax = -INFINITY;
    for (int corner = 0; corner < 4; ++corner) {
        double x, y;
        area_corner(area, corner, 0.0, &x, &y);
        double t = gx * x + gy * y + t0;
        tmin = fmin(tmin, t);
        tmax = fmax(tmax, t);
    }
    if (paint->spread == PLUTOVG_SPREAD_METHOD_PAD) {
        /* Wholly before or after the run: one end colour, exactly. */
        if (tmax <= 0.0)
            return stop_colour(paint, true, opacity);
        if (tmin >= 1.0)
            return stop_colour(paint, false, opacity);
    } else {
        /* Whole periods (two for reflect) change nothing, and keep t small where it is drawn. */
        double period = paint->spread == PLUTOVG_SPREAD_METHOD_REFLECT ? 2.0 : 1.0;
        t0 -= period * floor(t0 / period);
    }

    cairo_matrix_t frame;
    cairo_matrix_init(&frame, gx, -gy, gy, gx, 0.0, 0.0);
    if (!pattern_fits(&frame, area) && paint->spread == PLUTOVG_SPREAD_METHOD_PAD) {
        /* The run is a step far narrower than a pixel across the area: widen it about its middle
           until cairo can place it (to half its range, the rest left for rounding). The step
           stays where it is, and the run within about a pixel. */
        double k = PATTERN_FIXED_POINT_LIMIT / 2.0 / largest_fixed_point_value(&frame, area);
        cairo_matrix_scale(&frame, k, k);
        t0 = (t0 - 0.5) * k + 0.5;
    }
    if (!pattern_fits(&frame, area))
        return stop_colour(paint, false, opacity);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(-t0, 0.0, 1.0 - t0, 0.0);
    add_stops(pattern, paint, opacity);
    return finish_pattern(pattern, &frame);
}

/*
 * A radial gradient keeps its own space (a squeeze makes ellipses), scaled to a unit end radius
 * and moved so that the device origin maps to its origin (no translation, as for linear ones).
 * One cairo still cannot draw has shrunk to about a pixel across or less, and outside it every
 * point takes the last stop.
 */
static cairo_pattern_t* radial_pattern(const plutovg_paint_t* paint, const cairo_matrix_t* inverse,
                                       const plutovg_rect_t* area, float opacity)
{
    double r = paint->values[2];
    if (!(r > 0.0))
        return stop_colour(paint, false, opacity);
    cairo_matrix_t frame;
    cairo_matrix_init(&frame, inverse->xx / r, inverse->yx / r, inverse->xy / r, inverse->yy / r, 0.0, 0.0);
    if (!pattern_fits(&frame, area))
        return stop_colour(paint, false, opacity);
    double ox = inverse->x0, oy = inverse->y0;
    cairo_pattern_t* pattern =
        cairo_pattern_create_radial((paint->values[3] - ox) / r, (paint->values[4] - oy) / r, paint->values[5] / r,
                                    (paint->values[0] - ox) / r, (paint->values[1] - oy) / r, 1.0);
    add_stops(pattern, paint, opacity);
    return finish_pattern(pattern, &frame);
}

/*
 * The device-to-texture matrix of a texture, made so that a drawing shifted by whole device
 * pixels samples the same texels at the same pixels: pixman samples in 16.16 fixed point, so the
 * entries are put on that grid, and the device translation's whole pixels are taken out before
 * inverting and put back exactly afterwards (inverting the whole translation would round it
 * differently at every shift, and a texture drawn again over a part of the picture would come
 * out a level off here and there).
 */
static bool device_to_texture(const plutovg_matrix_t* paint_matrix, const plutovg_matrix_t* ctm,
                              cairo_matrix_t* inverse)
{
    double ix = floor(ctm->e), iy = floor(ctm->f);
    if (!(fabs(ix) < 1e9) || !(fabs(iy) < 1e9))
        return device_to_paint(paint_matrix, ctm, inverse);
    plutovg_matrix_t fraction = *ctm;
    fraction.e = (float)(ctm->e - ix);
    fraction.f = (float)(ctm->f - iy);
    if (!device_to_paint(paint_matrix, &fraction, inverse))
        return false;
    const double grid = 32768.0;
    double* entries[] = {&inverse->xx, &inverse->yx, &inverse->xy, &inverse->yy, &inverse->x0, &inverse->y0};
    for (int i = 0; i < 6; ++i) {
        if (!(fabs(*entries[i]) < 1e9))
            return device_to_paint(paint_matrix, ctm, inverse);
        *entries[i] = nearbyint(*entries[i] * grid) / grid;
    }
    inverse->x0 -= inverse->xx * ix + inverse->xy * iy;
    inverse->y0 -= inverse->yx * ix + inverse->yy * iy;
    return isfinite(inverse->x0) && isfinite(inverse->y0);
}

/* A texture keeps its pixel grid, so its matrix goes to cairo as it is; one squeezed past what
   cairo can hold covers far less than a pixel and draws nothing. */
static cairo_pattern_t* texture_pattern(const plutovg_paint_t* paint, const cairo_matrix_t* inverse)
{
    if (paint->surface == NULL || !(largest_entry(inverse) <= PATTERN_FIXED_POINT_LIMIT))
        return NULL;
    plutovg_surface_begin_cairo(paint->surface);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(paint->surface->cairo);
    cairo_pattern_set_extend(pattern, paint->texture_type == PLUTOVG_TEXTURE_TYPE_TILED ? CAIRO_EXTEND_REPEAT
                                                                                        : CAIRO_EXTEND_NONE);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    return finish_pattern(pattern, inverse);
}

cairo_pattern_t* plutovg_paint_create_pattern(const plutovg_paint_t* paint, const plutovg_matrix_t* ctm,
                                              const plutovg_rect_t* area, float opacity, float* alpha)
{
    *alpha = 1.0f;
    opacity = plutovg_clamp(opacity, 0.0f, 1.0f);
    if (paint->type == PLUTOVG_PAINT_TYPE_COLOR)
        return cairo_pattern_create_rgba(paint->color.r, paint->color.g, paint->color.b, paint->color.a * opacity);
    cairo_matrix_t inverse;
    if (paint->type == PLUTOVG_PAINT_TYPE_TEXTURE) {
        *alpha = paint->opacity * opacity;
        return device_to_texture(&paint->matrix, ctm, &inverse) ? texture_pattern(paint, &inverse) : NULL;
    }
    bool invertible = device_to_paint(&paint->matrix, ctm, &inverse);
    /* A gradient whose space is flattened is at its closest to its last stop. */
    if (!invertible)
        return stop_colour(paint, false, opacity);
    if (paint->type == PLUTOVG_PAINT_TYPE_LINEAR)
        return linear_pattern(paint, &inverse, area, opacity);
    return radial_pattern(paint, &inverse, area, opacity);
}
