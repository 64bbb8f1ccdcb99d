/* The drawing canvas: plutovg's state model (paint, matrix, clip, operator, line settings, font)
 * carried out with cairo on a surface's pixels. */
#include "plutovg-private.h"

#include <stdlib.h>
#include <string.h>

/* More dashes than this along one path are not worth the time: the stroke is drawn solid. */
#define MAX_DASHES_PER_PATH 100000.0

/*
 * A clip as applied, in device space, so that a fresh cairo context can be given the same clip
 * when the old one has gone into error (cairo keeps the clip in its own state, which is lost
 * with the context).
 */
typedef struct canvas_clip {
    /* A copy owned by this node, already mapped by the matrix in force at the time of clipping, so
       later matrix changes do not move the clip when it is applied again. */
    plutovg_path_t* path;
    /* The fill rule as it stood when the clip was made; the state's own rule may have changed
       since. */
    plutovg_fill_rule_t winding;
    struct canvas_clip* next;
} canvas_clip_t;

/* One entry of the save stack. Each entry owns a reference to its paint and face, and its own
   dashes and clip list, so an entry can be released without looking at the others. */
typedef struct canvas_state {
    plutovg_paint_t* paint; /* NULL: the solid colour below */
    plutovg_color_t color;
    /* From user space to device space. It is applied when a path is drawn or clipped, not when
       points are added to it. */
    plutovg_matrix_t matrix;
    plutovg_fill_rule_t winding;
    plutovg_operator_t op;
    float opacity;
    float line_width;
    float miter_limit;
    plutovg_line_cap_t line_cap;
    plutovg_line_join_t line_join;
    float dash_offset;
    float* dashes;
    int ndashes;
    plutovg_font_face_t* face;
    float font_size;
    /* Newest first. The list holds what this state added itself; clips inherited from older states
       stay listed there. */
    canvas_clip_t* clips; /* set while this state was the current one */
    bool clip_lost;       /* a clip could not be kept: this state clips to nothing */
    int failed_saves;     /* saves that pushed nothing while this state was the current one */
    /* The state that was current before the save. The bottom state has NULL here and cannot be
       popped. */
    struct canvas_state* next;
} canvas_state_t;

/* The drawing settings live twice, in `state` and in cairo's context. The states here are the
   authority: the cairo context can be thrown away and rebuilt from them, whereas colour, line
   settings and matrix are handed to cairo anew for the drawings that need them. */
struct plutovg_canvas {
    /* A plain int, not atomic: threads that share a canvas need a lock around taking and dropping
       references. */
    int ref_count;
    plutovg_surface_t* surface;
    cairo_t* cr;
    int cairo_depth;      /* cairo_save calls not yet restored */
    /* Belongs to the canvas and not to a state, so save and restore leave it as it is. */
    plutovg_path_t* path; /* the current path, in user space */
    canvas_state_t* state;
    int allocations_left; /* test hook: allocations that may still succeed; -1: no limit */
};

/* The canvas's own allocations, which tests can make fail as when memory runs out. */
static void* canvas_alloc(plutovg_canvas_t* canvas, size_t size)
{
    /* The count stops at 0 and stays there: with 2 allowed, two calls succeed and all later ones
       return NULL until the hook is set again. The limit covers saved states, dash arrays and clip
       records, not the paths. */
    if (canvas->allocations_left == 0)
        return NULL;
    if (canvas->allocations_left > 0)
        --canvas->allocations_left;
    return malloc(size);
}

void plutovg_canvas_fail_allocation_after(plutovg_canvas_t* canvas, int successes)
{
    /* Any negative number is stored as -1, the one value that canvas_alloc neither refuses nor
       counts down. */
    if (canvas)
        canvas->allocations_left = successes < 0 ? -1 : successes;
}

cairo_t* plutovg_canvas_get_cairo(const plutovg_canvas_t* canvas)
{
    /* The context is lent, not referenced. A drawing call may destroy it and put a new one in its
       place after an error, so fetch it again rather than keeping the pointer. */
    return canvas ? canvas->cr : NULL;
}

static void state_init(canvas_state_t* state)
{
    /* Zeroing also sets what is not listed below: no paint, so the solid colour counts, no dashes,
       no font face, no clips and no older state. */
    memset(state, 0, sizeof(*state));
    state->color = PLUTOVG_BLACK_COLOR;
    plutovg_matrix_init_identity(&state->matrix);
    state->winding = PLUTOVG_FILL_RULE_NON_ZERO;
    state->op = PLUTOVG_OPERATOR_SRC_OVER;
    state->opacity = 1.0f;
    state->line_width = 1.0f;
    state->miter_limit = 10.0f;
    state->line_cap = PLUTOVG_LINE_CAP_BUTT;
    state->line_join = PLUTOVG_LINE_JOIN_MITER;
    state->font_size = 12.0f;
}

static void state_release(canvas_state_t* state)
{
    /* Gives up what the state holds but not the struct itself or the states below it; the caller
       must read `next` and free the struct. */
    plutovg_paint_destroy(state->paint);
    plutovg_font_face_destroy(state->face);
    free(state->dashes);
    while (state->clips) {
        canvas_clip_t* next = state->clips->next;
        plutovg_path_destroy(state->clips->path);
        free(state->clips);
        state->clips = next;
    }
}

/* False when the copy could not be made (the state is then left without dashes). */
static bool state_set_dashes(plutovg_canvas_t* canvas, canvas_state_t* state, const float* dashes, int ndashes)
{
    /* The old array goes before the new one is read, so `dashes` must not point to this state's
       own array. */
    free(state->dashes);
    state->dashes = NULL;
    state->ndashes = 0;
    /* Having no dashes is a valid request and counts as success; it makes strokes solid. */
    if (dashes == NULL || ndashes <= 0)
        return true;
    state->dashes = canvas_alloc(canvas, (size_t)ndashes * sizeof(float));
    if (state->dashes == NULL)
        return false;
    memcpy(state->dashes, dashes, (size_t)ndashes * sizeof(float));
    /* The count is set after the copy exists, so a count above zero goes with an array of that
       length even when the allocation fails. */
    state->ndashes = ndashes;
    return true;
}

plutovg_canvas_t* plutovg_canvas_create(plutovg_surface_t* surface)
{
    if (surface == NULL)
        return NULL;
    /* Everything is allocated first and checked in one place. cairo_create does not return NULL
       when it fails but a context in an error state, so its status is what has to be tested, and
       it may be destroyed like any other. */
    plutovg_canvas_t* canvas = calloc(1, sizeof(plutovg_canvas_t));
    canvas_state_t* state = malloc(sizeof(canvas_state_t));
    plutovg_path_t* path = plutovg_path_create();
    cairo_t* cr = cairo_create(surface->cairo);
    if (canvas == NULL || state == NULL || path == NULL || cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        plutovg_path_destroy(path);
        free(state);
        free(canvas);
        return NULL;
    }
    state_init(state);
    canvas->ref_count = 1;
    canvas->surface = plutovg_surface_reference(surface);
    canvas->cr = cr;
    canvas->path = path;
    canvas->state = state;
    /* Needed because calloc left 0 here, which would make canvas_alloc refuse its first request. */
    canvas->allocations_left = -1;
    return canvas;
}

plutovg_canvas_t* plutovg_canvas_reference(plutovg_canvas_t* canvas)
{
    if (canvas)
        ++canvas->ref_count;
    return canvas;
}

void plutovg_canvas_destroy(plutovg_canvas_t* canvas)
{
    /* The decrement happens in the test itself: with a count of 2 it drops to 1 and the call ends
       here; the last reference takes it to 0 and goes on. */
    if (canvas == NULL || --canvas->ref_count > 0)
        return;
    /* States whose restore was never called are still on the stack, so the whole list is released,
       not just the current one. */
    while (canvas->state) {
        canvas_state_t* next = canvas->state->next;
        state_release(canvas->state);
        free(canvas->state);
        canvas->state = next;
    }
    /* The context draws on the surface, so it goes first, and the canvas's reference to the
       surface is given up after that. */
    cairo_destroy(canvas->cr);
    plutovg_surface_end_cairo(canvas->surface);
    plutovg_surface_destroy(canvas->surface);
    plutovg_path_destroy(canvas->path);
    free(canvas);
}

int plutovg_canvas_get_reference_count(const plutovg_canvas_t* canvas)
{
    return canvas ? canvas->ref_count : 0;
}

plutovg_surface_t* plutovg_canvas_get_surface(const plutovg_canvas_t* canvas)
{
    /* Lent to the caller without a new reference; the canvas keeps its own until it is destroyed. */
    return canvas ? canvas->surface : NULL;
}

void plutovg_canvas_save(plutovg_canvas_t* canvas)
{
    if (canvas == NULL)
        return;
    /* The new state is completed before it is linked in, so a failure on the way leaves the stack
       as it was. */
    canvas_state_t* copy = canvas_alloc(canvas, sizeof(canvas_state_t));
    if (copy) {
        *copy = *canvas->state;
        /* The struct copy above shares the old state's array. Without this NULL, state_set_dashes
           would free the array that the saved state still uses. */
        copy->dashes = NULL;
        /* The copy starts without clips because cairo_save carries the existing clip over. If the
           list were shared, replay would apply the clips twice and both states would free them. */
        copy->clips = NULL;
        copy->clip_lost = false;
        /* Failed saves are counted on the state that was current at the time. The copy starts at 0
           so that the restore matching this save pops it. */
        copy->failed_saves = 0;
    }
    /* On failure the copy holds no dashes, and no references to the paint or face have been taken
       yet, so freeing the struct is enough. */
    if (copy == NULL || !state_set_dashes(canvas, copy, canvas->state->dashes, canvas->state->ndashes)) {
        /* Nothing is pushed, so the restore that matches this save must pop nothing either;
           otherwise it would pop the state of an enclosing save. */
        free(copy);
        ++canvas->state->failed_saves;
        return;
    }
    /* From here two states point to the same paint and face, and each will drop a reference in
       state_release. */
    plutovg_paint_reference(copy->paint);
    plutovg_font_face_reference(copy->face);
    copy->next = canvas->state;
    canvas->state = copy;
    /* The clip lives in cairo's own state. */
    cairo_save(canvas->cr);
    ++canvas->cairo_depth;
}

void plutovg_canvas_restore(plutovg_canvas_t* canvas)
{
    if (canvas == NULL)
        return;
    /* Undoes a save that pushed nothing. After one failed save and one that worked, the first
       restore pops the copy and the second lands here, taking the count from 1 to 0. */
    if (canvas->state->failed_saves > 0) {
        --canvas->state->failed_saves;
        return;
    }
    /* The bottom state has to stay, as the other methods use `canvas->state` without testing it. A
       restore without a save is therefore ignored. */
    if (canvas->state->next == NULL)
        return;
    canvas_state_t* old = canvas->state;
    canvas->state = old->next;
    state_release(old);
    free(old);
    /* Brings back the clip the older state had. replay_states rebuilds the same depth on a fresh
       context, so this also holds when the context was replaced between save and restore. */
    if (canvas->cairo_depth > 0) {
        cairo_restore(canvas->cr);
        --canvas->cairo_depth;
    }
}

/* ---- paint ---- */

void plutovg_canvas_set_rgb(plutovg_canvas_t* canvas, float r, float g, float b)
{
    plutovg_canvas_set_rgba(canvas, r, g, b, 1.0f);
}

void plutovg_canvas_set_rgba(plutovg_canvas_t* canvas, float r, float g, float b, float a)
{
    if (canvas == NULL)
        return;
    /* A paint that is set takes precedence over the colour, so it has to go for the colour to
       count. Clearing the pointer also keeps state_release from dropping the same reference again. */
    plutovg_paint_destroy(canvas->state->paint);
    canvas->state->paint = NULL;
    plutovg_color_init_rgba(&canvas->state->color, r, g, b, a);
}

void plutovg_canvas_set_color(plutovg_canvas_t* canvas, const plutovg_color_t* color)
{
    /* A NULL colour leaves the current paint unchanged. */
    if (color)
        plutovg_canvas_set_rgba(canvas, color->r, color->g, color->b, color->a);
}

static void set_paint_owned(plutovg_canvas_t* canvas, plutovg_paint_t* paint)
{
    if (paint == NULL) {
        /* Out of memory: draw nothing rather than a wrong colour. */
        plutovg_canvas_set_rgba(canvas, 0, 0, 0, 0);
        return;
    }
    /* Takes over the caller's reference, so none is added here; plutovg_canvas_set_paint, whose
       caller keeps its own, adds one. */
    plutovg_paint_destroy(canvas->state->paint);
    canvas->state->paint = paint;
}

void plutovg_canvas_set_linear_gradient(plutovg_canvas_t* canvas, float x1, float y1, float x2, float y2,
                                        plutovg_spread_method_t spread, const plutovg_gradient_stop_t* stops,
                                        int nstops, const plutovg_matrix_t* matrix)
{
    if (canvas)
        set_paint_owned(canvas, plutovg_paint_create_linear_gradient(x1, y1, x2, y2, spread, stops, nstops, matrix));
}

void plutovg_canvas_set_radial_gradient(plutovg_canvas_t* canvas, float cx, float cy, float cr, float fx, float fy,
                                        float fr, plutovg_spread_method_t spread, const plutovg_gradient_stop_t* stops,
                                        int nstops, const plutovg_matrix_t* matrix)
{
    if (canvas)
        set_paint_owned(canvas,
                        plutovg_paint_create_radial_gradient(cx, cy, cr, fx, fy, fr, spread, stops, nstops, matrix));
}

void plutovg_canvas_set_texture(plutovg_canvas_t* canvas, plutovg_surface_t* surface, plutovg_texture_type_t type,
                                float opacity, const plutovg_matrix_t* matrix)
{
    if (canvas)
        set_paint_owned(canvas, plutovg_paint_create_texture(surface, type, opacity, matrix));
}

void plutovg_canvas_set_paint(plutovg_canvas_t* canvas, plutovg_paint_t* paint)
{
    if (canvas == NULL)
        return;
    if (paint == NULL) {
        /* NULL from a caller means the default, opaque black, unlike the NULL in set_paint_owned,
           which stands for a failed creation and becomes transparent. */
        plutovg_canvas_set_rgba(canvas, 0, 0, 0, 1);
        return;
    }
    /* The new reference is taken before the old one is dropped. In the other order, setting the
       paint that is already current could free it first. */
    plutovg_paint_reference(paint);
    plutovg_paint_destroy(canvas->state->paint);
    canvas->state->paint = paint;
}

plutovg_paint_t* plutovg_canvas_get_paint(const plutovg_canvas_t* canvas, plutovg_color_t* color)
{
    if (canvas == NULL)
        return NULL;
    /* The colour is written for a solid colour, whether it is kept in the state or in a paint
       object. With a gradient or a texture, `color` is left as the caller passed it. */
    if (color) {
        const plutovg_paint_t* paint = canvas->state->paint;
        if (paint == NULL)
            *color = canvas->state->color;
        else if (paint->type == PLUTOVG_PAINT_TYPE_COLOR)
            *color = paint->color;
    }
    /* NULL here also means that the state's solid colour is in use. The paint is lent; take a
       reference to keep it beyond the next change of paint. */
    return canvas->state->paint;
}

/* ---- plain state ---- */

void plutovg_canvas_set_font(plutovg_canvas_t* canvas, plutovg_font_face_t* face, float size)
{
    plutovg_canvas_set_font_face(canvas, face);
    plutovg_canvas_set_font_size(canvas, size);
}

void plutovg_canvas_set_font_face(plutovg_canvas_t* canvas, plutovg_font_face_t* face)
{
    if (canvas == NULL)
        return;
    /* Reference first, then release, so that setting the same face again does not destroy it. */
    plutovg_font_face_reference(face);
    plutovg_font_face_destroy(canvas->state->face);
    canvas->state->face = face;
}

plutovg_font_face_t* plutovg_canvas_get_font_face(const plutovg_canvas_t* canvas)
{
    return canvas ? canvas->state->face : NULL;
}
void plutovg_canvas_set_font_size(plutovg_canvas_t* canvas, float size)
{
    if (canvas)
        canvas->state->font_size = size;
}
float plutovg_canvas_get_font_size(const plutovg_canvas_t* canvas)
{
    return canvas ? canvas->state->font_size : 0.0f;
}

void plutovg_canvas_set_fill_rule(plutovg_canvas_t* canvas, plutovg_fill_rule_t winding)
{
    /* Any value other than even-odd is stored as non-zero, so the drawing code meets just these
       two. */
    if (canvas)
        canvas->state->winding =
            winding == PLUTOVG_FILL_RULE_EVEN_ODD ? PLUTOVG_FILL_RULE_EVEN_ODD : PLUTOVG_FILL_RULE_NON_ZERO;
}

plutovg_fill_rule_t plutovg_canvas_get_fill_rule(const plutovg_canvas_t* canvas)
{
    return canvas ? canvas->state->winding : PLUTOVG_FILL_RULE_NON_ZERO;
}

void plutovg_canvas_set_operator(plutovg_canvas_t* canvas, plutovg_operator_t op)
{
    /* Relies on the operator codes running without gaps from CLEAR to XOR. The cast to int lets
       the lower test work for negative values even when the enum is unsigned. */
    if (canvas)
        canvas->state->op =
            ((int)op >= PLUTOVG_OPERATOR_CLEAR && op <= PLUTOVG_OPERATOR_XOR) ? op : PLUTOVG_OPERATOR_SRC_OVER;
}

plutovg_operator_t plutovg_canvas_get_operator(const plutovg_canvas_t* canvas)
{
    return canvas ? canvas->state->op : PLUTOVG_OPERATOR_SRC_OVER;
}
void plutovg_canvas_set_opacity(plutovg_canvas_t* canvas, float opacity)
{
    /* Kept within 0 to 1, as it is multiplied into the colour's alpha later. */
    if (canvas)
        canvas->state->opacity = plutovg_clamp(opacity, 0.0f, 1.0f);
}
float plutovg_canvas_get_opacity(const plutovg_canvas_t* canvas)
{
    return canvas ? canvas->state->opacity : 1.0f;
}
void plutovg_canvas_set_line_width(plutovg_canvas_t* canvas, float line_width)
{
    /* Stored as given. stroke_path does the checking: a width that is zero, negative or not finite
       draws nothing. */
    if (canvas)
        canvas->state->line_width = line_width;
}
float plutovg_canvas_get_line_width(const plutovg_canvas_t* canvas)
{
    return canvas ? canvas->state->line_width : 0.0f;
}
void plutovg_canvas_set_line_cap(plutovg_canvas_t* canvas, plutovg_line_cap_t line_cap)
{
    if (canvas)
        canvas->state->line_cap = line_cap;
}
plutovg_line_cap_t plutovg_canvas_get_line_cap(const plutovg_canvas_t* canvas)
{
    return canvas ? canvas->state->line_cap : PLUTOVG_LINE_CAP_BUTT;
}
void plutovg_canvas_set_line_join(plutovg_canvas_t* canvas, plutovg_line_join_t line_join)
{
    if (canvas)
        canvas->state->line_join = line_join;
}
plutovg_line_join_t plutovg_canvas_get_line_join(const plutovg_canvas_t* canvas)
{
    return canvas ? canvas->state->line_join : PLUTOVG_LINE_JOIN_MITER;
}
void plutovg_canvas_set_miter_limit(plutovg_canvas_t* canvas, float miter_limit)
{
    /* Stored as given, so the getter returns what was set; stroke_path uses 1 for a limit below 1
       or not finite. */
    if (canvas)
        canvas->state->miter_limit = miter_limit;
}
float plutovg_canvas_get_miter_limit(const plutovg_canvas_t* canvas)
{
    return canvas ? canvas->state->miter_limit : 0.0f;
}

void plutovg_canvas_set_dash(plutovg_canvas_t* canvas, float offset, const float* dashes, int ndashes)
{
    plutovg_canvas_set_dash_offset(canvas, offset);
    plutovg_canvas_set_dash_array(canvas, dashes, ndashes);
}

void plutovg_canvas_set_dash_offset(plutovg_canvas_t* canvas, float offset)
{
    /* An offset that is not finite is accepted here and makes usable_dashes choose a solid stroke. */
    if (canvas)
        canvas->state->dash_offset = offset;
}
float plutovg_canvas_get_dash_offset(const plutovg_canvas_t* canvas)
{
    return canvas ? canvas->state->dash_offset : 0.0f;
}

void plutovg_canvas_set_dash_array(plutovg_canvas_t* canvas, const float* dashes, int ndashes)
{
    /* When the copy fails the state is left without dashes, so strokes turn solid rather than
       keeping the former pattern. */
    if (canvas)
        state_set_dashes(canvas, canvas->state, dashes, ndashes);
}

int plutovg_canvas_get_dash_array(const plutovg_canvas_t* canvas, const float** dashes)
{
    /* Points into the current state, so it holds until the dashes are set again or that state is
       popped. */
    if (dashes)
        *dashes = canvas ? canvas->state->dashes : NULL;
    return canvas ? canvas->state->ndashes : 0;
}

/* ---- matrix ---- */

void plutovg_canvas_translate(plutovg_canvas_t* canvas, float tx, float ty)
{
    /* This and the other matrix calls also move points already in the current path, since the path
       is mapped when it is drawn. Adding a rect at 0,0 and then translating by 10 fills it at 10. */
    if (canvas)
        plutovg_matrix_translate(&canvas->state->matrix, tx, ty);
}
void plutovg_canvas_scale(plutovg_canvas_t* canvas, float sx, float sy)
{
    if (canvas)
        plutovg_matrix_scale(&canvas->state->matrix, sx, sy);
}
void plutovg_canvas_shear(plutovg_canvas_t* canvas, float shx, float shy)
{
    if (canvas)
        plutovg_matrix_shear(&canvas->state->matrix, shx, shy);
}
void plutovg_canvas_rotate(plutovg_canvas_t* canvas, float angle)
{
    if (canvas)
        plutovg_matrix_rotate(&canvas->state->matrix, angle);
}

void plutovg_canvas_transform(plutovg_canvas_t* canvas, const plutovg_matrix_t* matrix)
{
    /* The state's matrix is both an operand and the result, so the multiplication must not write
       its result before it has read both inputs. */
    if (canvas && matrix)
        plutovg_matrix_multiply(&canvas->state->matrix, matrix, &canvas->state->matrix);
}

void plutovg_canvas_reset_matrix(plutovg_canvas_t* canvas)
{
    if (canvas)
        plutovg_matrix_init_identity(&canvas->state->matrix);
}
void plutovg_canvas_set_matrix(plutovg_canvas_t* canvas, const plutovg_matrix_t* matrix)
{
    if (canvas && matrix)
        canvas->state->matrix = *matrix;
}

void plutovg_canvas_get_matrix(const plutovg_canvas_t* canvas, plutovg_matrix_t* matrix)
{
    if (matrix == NULL)
        return;
    /* Without a canvas the result is the identity, which makes the mapping functions below return
       their input. */
    if (canvas)
        *matrix = canvas->state->matrix;
    else
        plutovg_matrix_init_identity(matrix);
}

void plutovg_canvas_map(const plutovg_canvas_t* canvas, float x, float y, float* xx, float* yy)
{
    plutovg_matrix_t m;
    plutovg_canvas_get_matrix(canvas, &m);
    plutovg_matrix_map(&m, x, y, xx, yy);
}

void plutovg_canvas_map_point(const plutovg_canvas_t* canvas, const plutovg_point_t* src, plutovg_point_t* dst)
{
    /* The coordinates are passed by value before anything is written, so `src` and `dst` may be
       the same point. */
    plutovg_canvas_map(canvas, src->x, src->y, &dst->x, &dst->y);
}

void plutovg_canvas_map_rect(const plutovg_canvas_t* canvas, const plutovg_rect_t* src, plutovg_rect_t* dst)
{
    plutovg_matrix_t m;
    plutovg_canvas_get_matrix(canvas, &m);
    plutovg_matrix_map_rect(&m, src, dst);
}

/* ---- current path ---- */

void plutovg_canvas_move_to(plutovg_canvas_t* canvas, float x, float y)
{
    /* Points go into the path untransformed, as for the other path calls below. The current path
       survives save and restore, and is emptied by the fill, stroke and clip calls that do not
       preserve it. */
    if (canvas)
        plutovg_path_move_to(canvas->path, x, y);
}
void plutovg_canvas_line_to(plutovg_canvas_t* canvas, float x, float y)
{
    if (canvas)
        plutovg_path_line_to(canvas->path, x, y);
}
void plutovg_canvas_quad_to(plutovg_canvas_t* canvas, float x1, float y1, float x2, float y2)
{
    if (canvas)
        plutovg_path_quad_to(canvas->path, x1, y1, x2, y2);
}
void plutovg_canvas_cubic_to(plutovg_canvas_t* canvas, float x1, float y1, float x2, float y2, float x3, float y3)
{
    if (canvas)
        plutovg_path_cubic_to(canvas->path, x1, y1, x2, y2, x3, y3);
}

void plutovg_canvas_arc_to(plutovg_canvas_t* canvas, float rx, float ry, float angle, bool large_arc_flag,
                           bool sweep_flag, float x, float y)
{
    if (canvas)
        plutovg_path_arc_to(canvas->path, rx, ry, angle, large_arc_flag, sweep_flag, x, y);
}

void plutovg_canvas_rect(plutovg_canvas_t* canvas, float x, float y, float w, float h)
{
    if (canvas)
        plutovg_path_add_rect(canvas->path, x, y, w, h);
}
void plutovg_canvas_round_rect(plutovg_canvas_t* canvas, float x, float y, float w, float h, float rx, float ry)
{
    if (canvas)
        plutovg_path_add_round_rect(canvas->path, x, y, w, h, rx, ry);
}
void plutovg_canvas_ellipse(plutovg_canvas_t* canvas, float cx, float cy, float rx, float ry)
{
    if (canvas)
        plutovg_path_add_ellipse(canvas->path, cx, cy, rx, ry);
}
void plutovg_canvas_circle(plutovg_canvas_t* canvas, float cx, float cy, float r)
{
    if (canvas)
        plutovg_path_add_circle(canvas->path, cx, cy, r);
}
void plutovg_canvas_add_path(plutovg_canvas_t* canvas, const plutovg_path_t* path)
{
    /* The NULL matrix adds the points as they are; they get the canvas's matrix at drawing, and
       mapping them here would apply it twice. */
    if (canvas)
        plutovg_path_add_path(canvas->path, path, NULL);
}
void plutovg_canvas_close_path(plutovg_canvas_t* canvas)
{
    if (canvas)
        plutovg_path_close(canvas->path);
}
void plutovg_canvas_new_path(plutovg_canvas_t* canvas)
{
    if (canvas)
        plutovg_path_reset(canvas->path);
}

/* ---- drawing through cairo ---- */

static cairo_operator_t cairo_operator_of(plutovg_operator_t op)
{
    /* Our operator codes (source-over 3, destination-in 6, ...) are not cairo's numbering. */
    switch (op) {
    case PLUTOVG_OPERATOR_CLEAR: return CAIRO_OPERATOR_CLEAR;
    case PLUTOVG_OPERATOR_SRC: return CAIRO_OPERATOR_SOURCE;
    case PLUTOVG_OPERATOR_DST: return CAIRO_OPERATOR_DEST;
    case PLUTOVG_OPERATOR_DST_OVER: return CAIRO_OPERATOR_DEST_OVER;
    case PLUTOVG_OPERATOR_SRC_IN: return CAIRO_OPERATOR_IN;
    case PLUTOVG_OPERATOR_DST_IN: return CAIRO_OPERATOR_DEST_IN;
    case PLUTOVG_OPERATOR_SRC_OUT: return CAIRO_OPERATOR_OUT;
    case PLUTOVG_OPERATOR_DST_OUT: return CAIRO_OPERATOR_DEST_OUT;
    case PLUTOVG_OPERATOR_SRC_ATOP: return CAIRO_OPERATOR_ATOP;
    case PLUTOVG_OPERATOR_DST_ATOP: return CAIRO_OPERATOR_DEST_ATOP;
    case PLUTOVG_OPERATOR_XOR: return CAIRO_OPERATOR_XOR;
    case PLUTOVG_OPERATOR_SRC_OVER:
    default: return CAIRO_OPERATOR_OVER;
    }
}

/* Operators that cairo applies outside the drawn shape too (within the clip). */
static bool operator_unbounded(plutovg_operator_t op)
{
    /* CLEAR and SRC are not listed because cairo keeps those two within the shape. With
       destination-in, a plain cairo_fill of a small circle would also erase what lies around it up
       to the clip. */
    return op == PLUTOVG_OPERATOR_SRC_IN || op == PLUTOVG_OPERATOR_DST_IN || op == PLUTOVG_OPERATOR_SRC_OUT ||
           op == PLUTOVG_OPERATOR_DST_ATOP;
}

/* Appends the path mapped by `matrix` (NULL: as it is); false when a point is not finite. */
static bool append_path(cairo_t* cr, const plutovg_path_t* path, const plutovg_matrix_t* matrix)
{
    plutovg_path_iterator_t it;
    plutovg_point_t p[3];
    plutovg_path_iterator_init(&it, path);
    while (plutovg_path_iterator_has_next(&it)) {
        plutovg_path_command_t command = plutovg_path_iterator_next(&it, p);
        /* A curve has three points; move, line and close are handled as one, and the close below
           then ignores it. */
        int n = command == PLUTOVG_PATH_COMMAND_CUBIC_TO ? 3 : 1;
        if (matrix)
            plutovg_matrix_map_points(matrix, p, p, n);
        /* Checked after mapping, since finite points can overflow under a large matrix. When this
           returns false, part of the path is already in the context, so the caller must start a
           new path before using it. */
        for (int i = 0; i < n; ++i) {
            if (!isfinite(p[i].x) || !isfinite(p[i].y))
                return false;
        }
        switch (command) {
        case PLUTOVG_PATH_COMMAND_MOVE_TO: cairo_move_to(cr, p[0].x, p[0].y); break;
        case PLUTOVG_PATH_COMMAND_LINE_TO: cairo_line_to(cr, p[0].x, p[0].y); break;
        case PLUTOVG_PATH_COMMAND_CUBIC_TO: cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
        case PLUTOVG_PATH_COMMAND_CLOSE: cairo_close_path(cr); break;
        }
    }
    return true;
}

static cairo_fill_rule_t cairo_fill_rule_of(plutovg_fill_rule_t winding)
{
    return winding == PLUTOVG_FILL_RULE_EVEN_ODD ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

/* Intersects cairo's clip with a device-space path; NULL, or a path that is not finite, covers nothing. */
static void apply_clip(cairo_t* cr, const plutovg_path_t* path, plutovg_fill_rule_t winding)
{
    /* Path and matrix are reset first: leftovers of an earlier drawing would otherwise become part
       of the clip, and the given path is in device space. */
    cairo_new_path(cr);
    cairo_identity_matrix(cr);
    if (path == NULL || !append_path(cr, path, NULL)) {
        cairo_new_path(cr);
        /* A clip to a rectangle without area leaves nothing to draw on. Skipping the clip instead
           would let drawing through everywhere. */
        cairo_rectangle(cr, 0, 0, 0, 0);
    }
    /* This stays set in the context, which is why fill_path sets its own rule before filling. */
    cairo_set_fill_rule(cr, cairo_fill_rule_of(winding));
    cairo_clip(cr);
    cairo_new_path(cr);
}

static canvas_state_t* reverse_states(canvas_state_t* state)
{
    canvas_state_t* reversed = NULL;
    /* Turns the links round in place, needing no memory, which matters as this also runs after an
       allocation has failed. */
    while (state) {
        canvas_state_t* next = state->next;
        state->next = reversed;
        reversed = state;
        state = next;
    }
    return reversed;
}

/*
 * Gives a fresh context the clips of every state, oldest first, with one cairo_save after each
 * saved state, so that cairo's stack matches ours again. The list is walked reversed (and put
 * back) rather than recursively, as saves may nest deeply.
 */
static void replay_states(plutovg_canvas_t* canvas)
{
    /* While the list is reversed, `next` leads to the newer state, and canvas->state must not be
       walked until it is put back below. */
    canvas_state_t* oldest = reverse_states(canvas->state);
    canvas->cairo_depth = 0;
    for (canvas_state_t* state = oldest; state; state = state->next) {
        /* The list runs newest first, but clips intersect, so the order within one state makes no
           difference. */
        for (const canvas_clip_t* clip = state->clips; clip; clip = clip->next)
            apply_clip(canvas->cr, clip->path, clip->winding);
        if (state->clip_lost)
            apply_clip(canvas->cr, NULL, PLUTOVG_FILL_RULE_NON_ZERO);
        /* A newer state exists, so this one was saved. With a base state and one save, the base
           clip is applied, cairo saves once, and then the newer clip is added; a later restore
           returns to the base clip. */
        if (state->next) {
            cairo_save(canvas->cr);
            ++canvas->cairo_depth;
        }
    }
    canvas->state = reverse_states(oldest);
}

/* cairo stops drawing for good once its context is in error; start a fresh one instead, with
   the clips of the current and the saved states. */
static void recover_cairo(plutovg_canvas_t* canvas)
{
    if (cairo_status(canvas->cr) == CAIRO_STATUS_SUCCESS)
        return;
    cairo_t* cr = cairo_create(canvas->surface->cairo);
    /* If the new context fails too, the old one stays, so canvas->cr is still a valid pointer.
       Drawing has no effect then, and the next drawing tries again. */
    if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr);
        return;
    }
    cairo_destroy(canvas->cr);
    /* Has to be in place before the replay, which applies the clips to canvas->cr. */
    canvas->cr = cr;
    replay_states(canvas);
}

static void begin_drawing(plutovg_canvas_t* canvas)
{
    /* Comes first because it may replace the context that the lines below prepare. Once this
       method has run, end_drawing must follow, so fill_path and stroke_path make their early
       returns before calling it. */
    recover_cairo(canvas);
    plutovg_surface_begin_cairo(canvas->surface);
    cairo_new_path(canvas->cr);
    cairo_identity_matrix(canvas->cr);
}

static void end_drawing(plutovg_canvas_t* canvas)
{
    cairo_new_path(canvas->cr);
    cairo_identity_matrix(canvas->cr);
    plutovg_surface_end_cairo(canvas->surface);
    /* Repairs an error raised by the drawing just made, so that a cairo_save that follows works on
       a live context. */
    recover_cairo(canvas);
}

/* The device area a drawing can touch: the device box given, within cairo's clip (which is
   never larger than the surface). Runs under the identity. */
static plutovg_rect_t drawing_area(cairo_t* cr, double x1, double y1, double x2, double y2)
{
    double cx1, cy1, cx2, cy2;
    cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
    /* The far sides are held at or beyond the near ones, so the size is never negative. For a clip
       from 0 to 100 and a box from 120 to 150, x1 is 120, x2 becomes max(100, 120) = 120 and the
       width is 0. */
    x1 = fmax(x1, cx1);
    y1 = fmax(y1, cy1);
    x2 = fmax(fmin(x2, cx2), x1);
    y2 = fmax(fmin(y2, cy2), y1);
    return PLUTOVG_MAKE_RECT((float)x1, (float)y1, (float)(x2 - x1), (float)(y2 - y1));
}

/* The device box of cairo's current path (appended under the identity), widened by `grow`, as a
   drawing area. */
static plutovg_rect_t path_area(cairo_t* cr, double grow)
{
    double x1, y1, x2, y2;
    /* These are the bounds of the path itself, without any line width; a stroke passes the reach
       of its pen as `grow`. */
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    return drawing_area(cr, x1 - grow, y1 - grow, x2 + grow, y2 + grow);
}

/*
 * Sets the paint as cairo's source for drawing within `area`, fixed in device space (cairo locks
 * a pattern to the matrix in force when it is set, so this runs under the identity). `*alpha`
 * gets the opacity still to apply. False when nothing can be drawn with it.
 */
static bool set_source(plutovg_canvas_t* canvas, const plutovg_rect_t* area, float* alpha)
{
    const canvas_state_t* state = canvas->state;
    cairo_t* cr = canvas->cr;
    *alpha = 1.0f;
    cairo_set_operator(cr, cairo_operator_of(state->op));
    if (state->paint == NULL) {
        /* A solid colour takes the opacity into its alpha, so nothing is left to apply and
           `*alpha` stays 1. Alpha 0.5 at opacity 0.5 gives 0.25. */
        cairo_set_source_rgba(cr, state->color.r, state->color.g, state->color.b, state->color.a * state->opacity);
        return true;
    }
    cairo_pattern_t* pattern = plutovg_paint_create_pattern(state->paint, &state->matrix, area, state->opacity, alpha);
    if (pattern == NULL)
        return false;
    cairo_set_source(cr, pattern);
    /* cairo_set_source took a reference of its own, so ours is dropped here. */
    cairo_pattern_destroy(pattern);
    return true;
}

static void fill_path(plutovg_canvas_t* canvas, const plutovg_path_t* path)
{
    float alpha;
    /* The result is a reference to the same path or a thinned copy, and is released at the end
       either way. NULL means the path may not be drawn. A fill has no pen, hence a widening of 0
       and one edge for each segment. */
    plutovg_path_t* drawn = plutovg_budget_path(path, &canvas->state->matrix, canvas->surface->height, 0.0, 1.0);
    if (drawn == NULL)
        return;
    path = drawn;
    begin_drawing(canvas);
    cairo_t* cr = canvas->cr; /* only now: begin_drawing may replace the context */
    /* The path goes to device space here, so a singular matrix only flattens it to nothing. */
    if (append_path(cr, path, &canvas->state->matrix)) {
        /* The paint is built for the area that can be touched, so the path has to be in the
           context before set_source runs. */
        plutovg_rect_t area = path_area(cr, 0.0);
        if (set_source(canvas, &area, &alpha)) {
            cairo_set_fill_rule(cr, cairo_fill_rule_of(canvas->state->winding));
            if (alpha < 1.0f || operator_unbounded(canvas->state->op)) {
                /* Clip and paint keep the operator inside the shape, and carry the texture opacity. */
                cairo_save(cr);
                /* The shape becomes a clip just for this paint; the save and restore around it
                   keep it out of the canvas's own clip and need no change to cairo_depth. */
                cairo_clip(cr);
                cairo_paint_with_alpha(cr, alpha);
                cairo_restore(cr);
            } else {
                cairo_fill(cr);
            }
        }
    }
    end_drawing(canvas);
    plutovg_path_destroy(drawn);
}

/* The dash pattern to use, or 0 for a solid stroke. */
static int usable_dashes(const canvas_state_t* state, const plutovg_path_t* path)
{
    double total = 0.0;
    for (int i = 0; i < state->ndashes; ++i) {
        float d = state->dashes[i];
        /* Written as a negated comparison so that NaN is caught with the negative values. One bad
           dash makes the whole stroke solid. */
        if (!(d >= 0.0f) || !isfinite(d))
            return 0;
        total += d;
    }
    /* All zero draws solid (cairo would go into error); tiny periods would take forever. */
    if (!(total > 0.0) || !isfinite(total) || !isfinite(state->dash_offset))
        return 0;
    /* With an odd number of dashes, on and off swap at each pass, so the pattern repeats after two
       passes. */
    double period = state->ndashes % 2 ? 2.0 * total : total;
    /* Dashes {4, 2} have a period of 6, so a path 600 long gives 600 / 6 * 2 = 200 and is dashed.
       Dashes {0.001, 0.001} on the same path give about 600000, past the bound, and it is drawn
       solid. */
    if (plutovg_path_length(path) / period * state->ndashes > MAX_DASHES_PER_PATH)
        return 0;
    return state->ndashes;
}

static void stroke_path(plutovg_canvas_t* canvas, const plutovg_path_t* path)
{
    /* The pointer stays valid over begin_drawing: a replay relinks the states for a moment but
       puts the same one back on top. */
    const canvas_state_t* state = canvas->state;
    float alpha;
    /* The negated comparison also rejects a NaN width. */
    if (!(state->line_width > 0.0f) || !isfinite(state->line_width))
        return;
    /* The pen is shaped by the matrix, so the stroke needs it in cairo; a singular one draws nothing. */
    if (!plutovg_matrix_invert(&state->matrix, NULL))
        return;
    const plutovg_matrix_t* m = &state->matrix;
    double miter_limit = isfinite(state->miter_limit) && state->miter_limit >= 1.0f ? state->miter_limit : 1.0;
    /* The farthest the pen reaches from the path, in device space: half the width, out to a
       miter's tip or a square cap's corner, under the largest stretch of the matrix. */
    double stretch = sqrt((double)m->a * m->a + (double)m->b * m->b + (double)m->c * m->c + (double)m->d * m->d);
    /* The root of the summed squares is never less than the largest stretch, so the area may be
       too big but not too small. Width 2, miter limit 10 and the identity give 1 * 10 * 1.414,
       about 14 pixels on each side. */
    double reach = state->line_width / 2.0 * fmax(miter_limit, 1.4142135623730951) * stretch;
    /* Each stroked segment becomes an outline of its own, as wide as the pen, with about twice
       the edges (the rare miter tips add little). */
    plutovg_path_t* drawn =
        plutovg_budget_path(path, m, canvas->surface->height, state->line_width / 2.0 * stretch, 2.0);
    if (drawn == NULL)
        return;
    path = drawn;
    begin_drawing(canvas);
    cairo_t* cr = canvas->cr; /* only now: begin_drawing may replace the context */
    cairo_matrix_t cm;
    /* Both libraries list the six matrix values in the same order, so they are passed straight
       across. */
    cairo_matrix_init(&cm, m->a, m->b, m->c, m->d, m->e, m->f);
    cairo_set_matrix(cr, &cm);
    /* cairo rejects a matrix it cannot invert by putting the context in error, so the status is
       tested before the path is added. The points go in unmapped, as cairo applies the matrix set
       above. */
    if (cairo_status(cr) == CAIRO_STATUS_SUCCESS && append_path(cr, path, NULL)) {
        /* cairo keeps the path in device space, so changing the matrix does not move it. The
           identity is needed for measuring the area and setting the source; the real matrix comes
           back below to shape the pen. */
        cairo_identity_matrix(cr);
        plutovg_rect_t area = path_area(cr, reach);
        if (set_source(canvas, &area, &alpha)) {
            cairo_set_matrix(cr, &cm);
            cairo_set_line_width(cr, state->line_width);
            cairo_set_line_cap(cr, state->line_cap == PLUTOVG_LINE_CAP_ROUND    ? CAIRO_LINE_CAP_ROUND
                                   : state->line_cap == PLUTOVG_LINE_CAP_SQUARE ? CAIRO_LINE_CAP_SQUARE
                                                                                : CAIRO_LINE_CAP_BUTT);
            cairo_set_line_join(cr, state->line_join == PLUTOVG_LINE_JOIN_ROUND   ? CAIRO_LINE_JOIN_ROUND
                                    : state->line_join == PLUTOVG_LINE_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                                                                  : CAIRO_LINE_JOIN_MITER);
            cairo_set_miter_limit(cr, miter_limit);
            /* Measured on the path that will be drawn, which may be the thinned one. */
            int ndashes = usable_dashes(state, path);
            if (ndashes > 0) {
                double dashes[64];
                /* Up to 64 dashes fit on the stack; longer patterns need memory. The copy is
                   needed because cairo takes doubles and the state holds floats. */
                double* buffer = ndashes <= 64 ? dashes : malloc((size_t)ndashes * sizeof(double));
                if (buffer) {
                    for (int i = 0; i < ndashes; ++i)
                        buffer[i] = state->dashes[i];
                    cairo_set_dash(cr, buffer, ndashes, state->dash_offset);
                    /* cairo_set_dash has copied the values, so the buffer can go at once. */
                    if (buffer != dashes)
                        free(buffer);
                }
            } else {
                /* The context remembers the dashes of an earlier stroke, so a solid one has to
                   clear them. */
                cairo_set_dash(cr, NULL, 0, 0);
            }
            if (alpha < 1.0f) {
                /* cairo can paint with an alpha but not stroke with one, so the stroke is drawn to
                   a layer and faded as a whole. The group saves cairo's settings: the operator set
                   inside ends with it, and the layer is painted with the state's operator. */
                cairo_push_group(cr);
                cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
                cairo_stroke(cr);
                cairo_pop_group_to_source(cr);
                cairo_identity_matrix(cr);
                cairo_paint_with_alpha(cr, alpha);
            } else {
                cairo_stroke(cr);
            }
        }
    }
    end_drawing(canvas);
    /* Releases the reference or the thinned copy that plutovg_budget_path returned. */
    plutovg_path_destroy(drawn);
}

/* The clip kept in device space; NULL when memory runs out or the clip would pass the work bound. */
static canvas_clip_t* clip_create(plutovg_canvas_t* canvas, const plutovg_path_t* path)
{
    /* A clip past the work bound clips to nothing rather than not at all. */
    plutovg_path_t* drawn = plutovg_budget_path(path, &canvas->state->matrix, canvas->surface->height, 0.0, 1.0);
    /* Each step runs only if the one before succeeded, so a single test below covers them all. */
    canvas_clip_t* clip = drawn ? canvas_alloc(canvas, sizeof(canvas_clip_t)) : NULL;
    plutovg_path_t* device = clip ? plutovg_path_create() : NULL;
    if (device)
        plutovg_path_add_path(device, drawn, &canvas->state->matrix);
    /* A copy with fewer elements than its source means that memory ran out while adding, and a
       partial clip would have the wrong shape. When `drawn` is NULL so is `clip`, and the test
       stops before reading its size. */
    if (clip == NULL || device == NULL || device->size != drawn->size) {
        plutovg_path_destroy(drawn);
        plutovg_path_destroy(device);
        free(clip);
        return NULL;
    }
    plutovg_path_destroy(drawn);
    clip->path = device;
    clip->winding = canvas->state->winding;
    clip->next = NULL;
    return clip;
}

static void clip_path(plutovg_canvas_t* canvas, const plutovg_path_t* path)
{
    canvas_state_t* state = canvas->state;
    /* Any recovery happens here, before the new clip is listed; otherwise the replay would apply
       it and the call below would apply it again. */
    begin_drawing(canvas);
    canvas_clip_t* clip = clip_create(canvas, path);
    if (clip) {
        /* Listed before end_drawing, so that a recovery there includes this clip. */
        clip->next = state->clips;
        state->clips = clip;
        apply_clip(canvas->cr, clip->path, clip->winding);
    } else {
        /* A clip that could not be kept could not be given back after a recovery: rather
           than draw outside it then, it covers nothing from now on. */
        state->clip_lost = true;
        apply_clip(canvas->cr, NULL, state->winding);
    }
    end_drawing(canvas);
}

void plutovg_canvas_fill_preserve(plutovg_canvas_t* canvas)
{
    /* The path is kept, so the same outline can be filled and then stroked without building it
       twice. */
    if (canvas)
        fill_path(canvas, canvas->path);
}
void plutovg_canvas_stroke_preserve(plutovg_canvas_t* canvas)
{
    if (canvas)
        stroke_path(canvas, canvas->path);
}
void plutovg_canvas_clip_preserve(plutovg_canvas_t* canvas)
{
    if (canvas)
        clip_path(canvas, canvas->path);
}

void plutovg_canvas_fill(plutovg_canvas_t* canvas)
{
    /* Fills before emptying the path; stroke and clip below follow the same order. */
    plutovg_canvas_fill_preserve(canvas);
    plutovg_canvas_new_path(canvas);
}

void plutovg_canvas_stroke(plutovg_canvas_t* canvas)
{
    plutovg_canvas_stroke_preserve(canvas);
    plutovg_canvas_new_path(canvas);
}

void plutovg_canvas_clip(plutovg_canvas_t* canvas)
{
    plutovg_canvas_clip_preserve(canvas);
    plutovg_canvas_new_path(canvas);
}

void plutovg_canvas_paint(plutovg_canvas_t* canvas)
{
    if (canvas == NULL)
        return;
    float alpha;
    begin_drawing(canvas);
    /* The infinite box is cut down to the clip, so the area becomes all that can be painted. */
    plutovg_rect_t area = drawing_area(canvas->cr, -HUGE_VAL, -HUGE_VAL, HUGE_VAL, HUGE_VAL);
    if (set_source(canvas, &area, &alpha))
        cairo_paint_with_alpha(canvas->cr, alpha);
    end_drawing(canvas);
}

void plutovg_canvas_fill_rect(plutovg_canvas_t* canvas, float x, float y, float w, float h)
{
    /* Whatever path was being built is dropped, and the path is empty again afterwards. The rect
       and text calls below do the same. */
    plutovg_canvas_new_path(canvas);
    plutovg_canvas_rect(canvas, x, y, w, h);
    plutovg_canvas_fill(canvas);
}

void plutovg_canvas_fill_path(plutovg_canvas_t* canvas, const plutovg_path_t* path)
{
    /* The given path is drawn directly and does not become the current one. The current path is
       emptied even when `path` is NULL and nothing is drawn. */
    plutovg_canvas_new_path(canvas);
    if (canvas && path)
        fill_path(canvas, path);
}

void plutovg_canvas_stroke_rect(plutovg_canvas_t* canvas, float x, float y, float w, float h)
{
    plutovg_canvas_new_path(canvas);
    plutovg_canvas_rect(canvas, x, y, w, h);
    plutovg_canvas_stroke(canvas);
}

void plutovg_canvas_stroke_path(plutovg_canvas_t* canvas, const plutovg_path_t* path)
{
    plutovg_canvas_new_path(canvas);
    if (canvas && path)
        stroke_path(canvas, path);
}

void plutovg_canvas_clip_rect(plutovg_canvas_t* canvas, float x, float y, float w, float h)
{
    plutovg_canvas_new_path(canvas);
    plutovg_canvas_rect(canvas, x, y, w, h);
    plutovg_canvas_clip(canvas);
}

void plutovg_canvas_clip_path(plutovg_canvas_t* canvas, const plutovg_path_t* path)
{
    plutovg_canvas_new_path(canvas);
    if (canvas == NULL)
        return;
    if (path) {
        clip_path(canvas, path);
    } else {
        /* NULL counts as an empty path, and clipping to that leaves nothing visible, whereas NULL
           in the fill and stroke calls just draws nothing. */
        plutovg_path_t* empty = plutovg_path_create();
        clip_path(canvas, empty);
        plutovg_path_destroy(empty);
    }
}

/* ---- text ---- */

float plutovg_canvas_add_glyph(plutovg_canvas_t* canvas, plutovg_codepoint_t codepoint, float x, float y)
{
    if (canvas == NULL)
        return 0.0f;
    /* The outline is added to the current path and shows up only when that is filled, stroked or
       clipped. The return value is how far to move on for the next glyph. */
    return plutovg_font_face_get_glyph_path(canvas->state->face, canvas->state->font_size, x, y, codepoint,
                                            canvas->path);
}

float plutovg_canvas_add_text(plutovg_canvas_t* canvas, const void* text, int length, plutovg_text_encoding_t encoding,
                              float x, float y)
{
    /* The negated comparison also turns away a font size that is NaN. */
    if (canvas == NULL || canvas->state->face == NULL || !(canvas->state->font_size > 0.0f))
        return 0.0f;
    float advance = 0.0f;
    plutovg_text_iterator_t it;
    plutovg_text_iterator_init(&it, text, length, encoding);
    /* Glyphs are set side by side on one baseline, as y does not change. With x = 10 and advances
       of 6 and 7, they start at 10 and 16, and 13 is returned. */
    while (plutovg_text_iterator_has_next(&it))
        advance += plutovg_canvas_add_glyph(canvas, plutovg_text_iterator_next(&it), x + advance, y);
    return advance;
}

float plutovg_canvas_fill_text(plutovg_canvas_t* canvas, const void* text, int length, plutovg_text_encoding_t encoding,
                               float x, float y)
{
    /* Emptied first, so that the text is not drawn together with an outline left from before. */
    plutovg_canvas_new_path(canvas);
    float advance = plutovg_canvas_add_text(canvas, text, length, encoding, x, y);
    plutovg_canvas_fill(canvas);
    return advance;
}

float plutovg_canvas_stroke_text(plutovg_canvas_t* canvas, const void* text, int length,
                                 plutovg_text_encoding_t encoding, float x, float y)
{
    plutovg_canvas_new_path(canvas);
    float advance = plutovg_canvas_add_text(canvas, text, length, encoding, x, y);
    plutovg_canvas_stroke(canvas);
    return advance;
}

float plutovg_canvas_clip_text(plutovg_canvas_t* canvas, const void* text, int length, plutovg_text_encoding_t encoding,
                               float x, float y)
{
    plutovg_canvas_new_path(canvas);
    /* The advance is measured while the path is built, so it is returned even though clipping then
       empties the path. */
    float advance = plutovg_canvas_add_text(canvas, text, length, encoding, x, y);
    plutovg_canvas_clip(canvas);
    return advance;
}

void plutovg_canvas_font_metrics(const plutovg_canvas_t* canvas, float* ascent, float* descent, float* line_gap,
                                 plutovg_rect_t* extents)
{
    /* Without a canvas the font code gets no face and size 0 and decides what to report. The
       matrix is not passed, so the metrics are in user space. */
    plutovg_font_face_get_metrics(canvas ? canvas->state->face : NULL, canvas ? canvas->state->font_size : 0.0f, ascent,
                                  descent, line_gap, extents);
}

float plutovg_canvas_text_extents(const plutovg_canvas_t* canvas, const void* text, int length,
                                  plutovg_text_encoding_t encoding, plutovg_rect_t* extents)
{
    /* Measures without touching the current path, so it can be called while one is being built. */
    return plutovg_font_face_text_extents(canvas ? canvas->state->face : NULL, canvas ? canvas->state->font_size : 0.0f,
                                          text, length, encoding, extents);
}
