/* Paints (solid colours, gradients, textures) and their cairo sources. */
#include "plutovg-private.h"

#include <stdlib.h>
#include <string.h>

static plutovg_paint_t* paint_create(plutovg_paint_type_t type)
{
    plutovg_paint_t* paint = calloc(1, sizeof(plutovg_paint_t));
    if(paint == NULL)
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
    if(paint)
        plutovg_color_init_rgba(&paint->color, r, g, b, a);
    return paint;
}

plutovg_paint_t* plutovg_paint_create_color(const plutovg_color_t* color)
{
    if(color == NULL)
        return plutovg_paint_create_rgba(0, 0, 0, 1);
    return plutovg_paint_create_rgba(color->r, color->g, color->b, color->a);
}

static bool paint_set_stops(plutovg_paint_t* paint, const plutovg_gradient_stop_t* stops, int nstops)
{
    if(stops == NULL || nstops <= 0)
        return true;
    paint->stops = malloc((size_t)nstops * sizeof(plutovg_gradient_stop_t));
    if(paint->stops == NULL)
        return false;
    /* As SVG orders stops: each offset within [0, 1] and not below the one before. */
    float previous = 0.0f;
    for(int i = 0; i < nstops; ++i) {
        float offset = plutovg_clamp(stops[i].offset, 0.0f, 1.0f);
        if(offset < previous)
            offset = previous;
        previous = offset;
        paint->stops[i].offset = offset;
        plutovg_color_init_rgba(&paint->stops[i].color, stops[i].color.r, stops[i].color.g, stops[i].color.b, stops[i].color.a);
    }
    paint->nstops = nstops;
    return true;
}

static plutovg_spread_method_t valid_spread(plutovg_spread_method_t spread)
{
    if(spread == PLUTOVG_SPREAD_METHOD_REFLECT || spread == PLUTOVG_SPREAD_METHOD_REPEAT)
        return spread;
    return PLUTOVG_SPREAD_METHOD_PAD;
}

static plutovg_paint_t* gradient_create(plutovg_paint_type_t type, plutovg_spread_method_t spread,
    const plutovg_gradient_stop_t* stops, int nstops, const plutovg_matrix_t* matrix)
{
    plutovg_paint_t* paint = paint_create(type);
    if(paint == NULL)
        return NULL;
    if(!paint_set_stops(paint, stops, nstops)) {
        free(paint);
        return NULL;
    }
    paint->spread = valid_spread(spread);
    if(matrix)
        paint->matrix = *matrix;
    return paint;
}

plutovg_paint_t* plutovg_paint_create_linear_gradient(float x1, float y1, float x2, float y2,
    plutovg_spread_method_t spread, const plutovg_gradient_stop_t* stops, int nstops, const plutovg_matrix_t* matrix)
{
    plutovg_paint_t* paint = gradient_create(PLUTOVG_PAINT_TYPE_LINEAR, spread, stops, nstops, matrix);
    if(paint) {
        paint->values[0] = x1;
        paint->values[1] = y1;
        paint->values[2] = x2;
        paint->values[3] = y2;
    }
    return paint;
}

plutovg_paint_t* plutovg_paint_create_radial_gradient(float cx, float cy, float cr, float fx, float fy, float fr,
    plutovg_spread_method_t spread, const plutovg_gradient_stop_t* stops, int nstops, const plutovg_matrix_t* matrix)
{
    plutovg_paint_t* paint = gradient_create(PLUTOVG_PAINT_TYPE_RADIAL, spread, stops, nstops, matrix);
    if(paint == NULL)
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
    if(distance > limit && distance > 0.0f) {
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

plutovg_paint_t* plutovg_paint_create_texture(plutovg_surface_t* surface, plutovg_texture_type_t type, float opacity, const plutovg_matrix_t* matrix)
{
    plutovg_paint_t* paint = paint_create(PLUTOVG_PAINT_TYPE_TEXTURE);
    if(paint == NULL)
        return NULL;
    paint->surface = plutovg_surface_reference(surface);
    paint->texture_type = type == PLUTOVG_TEXTURE_TYPE_TILED ? PLUTOVG_TEXTURE_TYPE_TILED : PLUTOVG_TEXTURE_TYPE_PLAIN;
    paint->opacity = plutovg_clamp(opacity, 0.0f, 1.0f);
    if(matrix)
        paint->matrix = *matrix;
    return paint;
}

plutovg_paint_t* plutovg_paint_reference(plutovg_paint_t* paint)
{
    if(paint)
        ++paint->ref_count;
    return paint;
}

void plutovg_paint_destroy(plutovg_paint_t* paint)
{
    if(paint == NULL || --paint->ref_count > 0)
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
    switch(spread) {
    case PLUTOVG_SPREAD_METHOD_REFLECT:
        return CAIRO_EXTEND_REFLECT;
    case PLUTOVG_SPREAD_METHOD_REPEAT:
        return CAIRO_EXTEND_REPEAT;
    case PLUTOVG_SPREAD_METHOD_PAD:
    default:
        return CAIRO_EXTEND_PAD;
    }
}

static bool set_pattern_matrix(cairo_pattern_t* pattern, const plutovg_matrix_t* paint_matrix, const plutovg_matrix_t* ctm)
{
    /* Paint space -> user space -> device space; cairo wants the way back. */
    plutovg_matrix_t m, inverse;
    plutovg_matrix_multiply(&m, paint_matrix, ctm);
    if(!plutovg_matrix_invert(&m, &inverse))
        return false;
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, inverse.a, inverse.b, inverse.c, inverse.d, inverse.e, inverse.f);
    cairo_pattern_set_matrix(pattern, &cm);
    return cairo_pattern_status(pattern) == CAIRO_STATUS_SUCCESS;
}

cairo_pattern_t* plutovg_paint_create_pattern(const plutovg_paint_t* paint, const plutovg_matrix_t* ctm, float opacity, float* alpha)
{
    *alpha = 1.0f;
    opacity = plutovg_clamp(opacity, 0.0f, 1.0f);
    cairo_pattern_t* pattern = NULL;
    switch(paint->type) {
    case PLUTOVG_PAINT_TYPE_COLOR:
        return cairo_pattern_create_rgba(paint->color.r, paint->color.g, paint->color.b, paint->color.a * opacity);
    case PLUTOVG_PAINT_TYPE_LINEAR:
        pattern = cairo_pattern_create_linear(paint->values[0], paint->values[1], paint->values[2], paint->values[3]);
        break;
    case PLUTOVG_PAINT_TYPE_RADIAL:
        pattern = cairo_pattern_create_radial(paint->values[3], paint->values[4], paint->values[5], paint->values[0], paint->values[1], paint->values[2]);
        break;
    case PLUTOVG_PAINT_TYPE_TEXTURE:
        if(paint->surface == NULL)
            return NULL;
        plutovg_surface_begin_cairo(paint->surface);
        pattern = cairo_pattern_create_for_surface(paint->surface->cairo);
        cairo_pattern_set_extend(pattern, paint->texture_type == PLUTOVG_TEXTURE_TYPE_TILED ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
        *alpha = paint->opacity * opacity;
        break;
    }
    if(pattern == NULL || cairo_pattern_status(pattern) != CAIRO_STATUS_SUCCESS) {
        cairo_pattern_destroy(pattern);
        return NULL;
    }
    if(paint->type != PLUTOVG_PAINT_TYPE_TEXTURE) {
        for(int i = 0; i < paint->nstops; ++i) {
            const plutovg_gradient_stop_t* stop = &paint->stops[i];
            cairo_pattern_add_color_stop_rgba(pattern, stop->offset, stop->color.r, stop->color.g, stop->color.b, stop->color.a * opacity);
        }
        cairo_pattern_set_extend(pattern, spread_to_extend(paint->spread));
    }
    if(!set_pattern_matrix(pattern, &paint->matrix, ctm)) {
        cairo_pattern_destroy(pattern);
        return NULL;
    }
    return pattern;
}
