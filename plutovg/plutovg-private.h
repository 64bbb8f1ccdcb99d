/* Shared internals of the plutovg layer: object layouts and small helpers. */
#ifndef PLUTOVG_PRIVATE_H
#define PLUTOVG_PRIVATE_H

#include "plutovg.h"
#include "plutovg-readers.h"

#include <math.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

struct plutovg_path {
    int ref_count;
    int num_points;   /* points stored (headers excluded) */
    int num_contours; /* move-to commands */
    int num_curves;   /* cubic commands */
    plutovg_point_t start_point;
    plutovg_path_element_t* elements;
    int size;
    int capacity;
};

/* Appends one command header plus room for `npoints` points; returns the first point slot. */
plutovg_point_t* plutovg_path_add_command(plutovg_path_t* path, plutovg_path_command_t command, int npoints);

/*
 * The path to draw in place of `path` (user space, drawn under `matrix` on `height` device
 * rows), within the work left to one draw and to this thread's run: a new reference to `path`
 * itself, a thinned copy, or NULL when nothing may be drawn. `widen` is the device distance a
 * stroke reaches beyond its segments and `weight` the edges each segment makes.
 */
plutovg_path_t* plutovg_budget_path(const plutovg_path_t* path, const plutovg_matrix_t* matrix, int height,
                                    double widen, double weight);

/* Converts the `length` characters at `text`, a number as plutovg_number_length scanned it, in
   any locale and correctly rounded. False when the value overflows a double; a value too small
   for one is a zero of its sign. */
bool plutovg_convert_number(const char* text, size_t length, double* number);

static inline float plutovg_min(float a, float b)
{
    return a < b ? a : b;
}
static inline float plutovg_max(float a, float b)
{
    return a > b ? a : b;
}
/* NaN clamps to the low end, so no caller hands a NaN on to the rasteriser. */
static inline float plutovg_clamp(float v, float lo, float hi)
{
    return !(v >= lo) ? lo : (v > hi ? hi : v);
}

/* Character-level helpers of the text readers (transform lists, path data, colours). */
static inline bool plutovg_is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}
static inline bool plutovg_is_digit(char c)
{
    return c >= '0' && c <= '9';
}
static inline bool plutovg_is_alpha(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

/* Skips white space; returns true while characters remain. */
bool plutovg_skip_ws(const char** it, const char* end);
/* Skips white space, one optional comma, then white space. */
bool plutovg_skip_ws_comma(const char** it, const char* end);
/* Skips `delim` (and white space before it) when it is next. */
bool plutovg_skip_delim(const char** it, const char* end, char delim);
/* Skips a case-sensitive word when it is next. */
bool plutovg_skip_string(const char** it, const char* end, const char* word);
/* Length of text given with length -1 meaning NUL-terminated. */
int plutovg_text_length(const char* data, int length);

/* The whole of a regular file, read into a malloc'ed buffer that `size` gives the length of;
   NULL when the file is missing, not a regular file (a FIFO or device would block or never
   end), empty, longer than `max_size` bytes or unreadable. */
unsigned char* plutovg_read_file(const char* filename, long max_size, long* size);

/* ---- raster half ---- */

#include <cairo.h>

/* Surfaces above this many pixels are refused, so absurd sizes fail cleanly (16384 x 16384). */
#define PLUTOVG_MAX_SURFACE_PIXELS (1 << 28)

struct plutovg_surface {
    int ref_count;
    int width;
    int height;
    int stride;
    unsigned char* data;
    bool owns_data;
    cairo_surface_t* cairo; /* an image surface over `data` */
    /* Every pixel is still 0 as the surface was created, and no pointer to them was handed out:
       clearing it to transparent has nothing to do. Dropped by anything that may write pixels:
       drawing, handing the pixel pointer out (the caller may write through it later), clearing. */
    bool zeroed;
};

/* Whether a surface of this size may be made. */
bool plutovg_surface_size_ok(int width, int height);
/* Lets the rasteriser know that the pixels may have been changed directly, and back. */
void plutovg_surface_begin_cairo(plutovg_surface_t* surface);
void plutovg_surface_end_cairo(plutovg_surface_t* surface);

typedef enum {
    PLUTOVG_PAINT_TYPE_COLOR,
    PLUTOVG_PAINT_TYPE_LINEAR,
    PLUTOVG_PAINT_TYPE_RADIAL,
    PLUTOVG_PAINT_TYPE_TEXTURE
} plutovg_paint_type_t;

struct plutovg_paint {
    int ref_count;
    plutovg_paint_type_t type;
    plutovg_color_t color;
    plutovg_spread_method_t spread;
    plutovg_matrix_t matrix;
    float values[6];                /* x1 y1 x2 y2, or cx cy cr fx fy fr */
    plutovg_gradient_stop_t* stops; /* offsets already clamped and ordered */
    int nstops;
    plutovg_surface_t* surface;
    plutovg_texture_type_t texture_type;
    float opacity;
};

/*
 * A cairo source for the paint under the user-to-device matrix `ctm`, in device space, with the
 * extra `opacity` folded in where the paint allows, for drawing within `area` (device space).
 * `*alpha` gets what is left to apply when painting (textures). A gradient cairo cannot draw
 * (a flattened or far too squeezed space) comes back as the solid colour of the stop it is
 * closest to. NULL when the paint draws nothing (a texture with a flattened or too squeezed
 * space).
 */
cairo_pattern_t* plutovg_paint_create_pattern(const plutovg_paint_t* paint, const plutovg_matrix_t* ctm,
                                              const plutovg_rect_t* area, float opacity, float* alpha);

/* Test hook for the out-of-memory paths of a canvas: after `successes` more of its own
   allocations (saved states, their dash arrays, kept clips) every further one fails, until
   a negative count lifts the limit. */
void plutovg_canvas_fail_allocation_after(plutovg_canvas_t* canvas, int successes);
/* Test hook: the cairo context the canvas draws with, for tests that put it into an error
   state (which cairo otherwise enters only when its own memory runs out). */
cairo_t* plutovg_canvas_get_cairo(const plutovg_canvas_t* canvas);

#ifdef __cplusplus
}
#endif

#endif
