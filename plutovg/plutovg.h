/*
 * plutovg.h: the small vector-graphics layer under the SVG object model.
 *
 * The interface follows the plutovg C library: matrices, paths, colours, text iteration,
 * surfaces, paints, canvases and font faces. The geometry half is plain computation; the raster
 * half draws through cairo and reads images and TrueType fonts with stb.
 *
 * Conventions
 * - A matrix is six floats a b c d e f: x' = a*x + c*y + e, y' = b*x + d*y + f.
 * - Angles are in radians.
 * - Objects named *_t with create/reference/destroy are reference counted; destroy releases one
 *   reference and frees the object with the last one. Every function accepts NULL for such an
 *   object where a missing object makes sense (destroy, getters) and then does nothing or
 *   returns 0/NULL/false.
 * - Pixels are premultiplied ARGB in native 32-bit words (0xAARRGGBB read as a uint32_t).
 */
#ifndef PLUTOVG_H
#define PLUTOVG_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define PLUTOVG_API

#define PLUTOVG_VERSION_MAJOR 1
#define PLUTOVG_VERSION_MINOR 0
#define PLUTOVG_VERSION_MICRO 0
#define PLUTOVG_VERSION_ENCODE(major, minor, micro) (((major)*10000) + ((minor)*100) + ((micro)*1))
#define PLUTOVG_VERSION PLUTOVG_VERSION_ENCODE(PLUTOVG_VERSION_MAJOR, PLUTOVG_VERSION_MINOR, PLUTOVG_VERSION_MICRO)
#define PLUTOVG_VERSION_STRING "1.0.0"

PLUTOVG_API int plutovg_version(void);
PLUTOVG_API const char* plutovg_version_string(void);

/* Called with the closure when a caller-owned buffer is no longer used. */
typedef void (*plutovg_destroy_func_t)(void* closure);
/* Receives encoded output (PNG) in pieces. */
typedef void (*plutovg_write_func_t)(void* closure, void* data, int size);

#define PLUTOVG_PI 3.14159265358979323846f
#define PLUTOVG_TWO_PI 6.28318530717958647693f
#define PLUTOVG_HALF_PI 1.57079632679489661923f
#define PLUTOVG_SQRT2 1.41421356237309504880f
#define PLUTOVG_KAPPA 0.55228474983079339840f

#define PLUTOVG_DEG2RAD(x) ((x) * (PLUTOVG_PI / 180.0f))
#define PLUTOVG_RAD2DEG(x) ((x) * (180.0f / PLUTOVG_PI))

/* ------------------------------------------------------------------------------------------ */
/* Points, rectangles, matrices                                                                */

typedef struct plutovg_point {
    float x;
    float y;
} plutovg_point_t;

#define PLUTOVG_MAKE_POINT(x, y) ((plutovg_point_t){x, y})

typedef struct plutovg_rect {
    float x;
    float y;
    float w;
    float h;
} plutovg_rect_t;

#define PLUTOVG_MAKE_RECT(x, y, w, h) ((plutovg_rect_t){x, y, w, h})

typedef struct plutovg_matrix {
    float a;
    float b;
    float c;
    float d;
    float e;
    float f;
} plutovg_matrix_t;

#define PLUTOVG_MAKE_MATRIX(a, b, c, d, e, f) ((plutovg_matrix_t){a, b, c, d, e, f})
#define PLUTOVG_IDENTITY_MATRIX ((plutovg_matrix_t){1, 0, 0, 1, 0, 0})

PLUTOVG_API void plutovg_matrix_init(plutovg_matrix_t* matrix, float a, float b, float c, float d, float e, float f);
PLUTOVG_API void plutovg_matrix_init_identity(plutovg_matrix_t* matrix);
PLUTOVG_API void plutovg_matrix_init_translate(plutovg_matrix_t* matrix, float tx, float ty);
PLUTOVG_API void plutovg_matrix_init_scale(plutovg_matrix_t* matrix, float sx, float sy);
/* (cos, sin, -sin, cos, 0, 0) */
PLUTOVG_API void plutovg_matrix_init_rotate(plutovg_matrix_t* matrix, float angle);
/* (1, tan(shy), tan(shx), 1, 0, 0) */
PLUTOVG_API void plutovg_matrix_init_shear(plutovg_matrix_t* matrix, float shx, float shy);

/* The modifiers apply their operation first, then the matrix: matrix = X applied before matrix. */
PLUTOVG_API void plutovg_matrix_translate(plutovg_matrix_t* matrix, float tx, float ty);
PLUTOVG_API void plutovg_matrix_scale(plutovg_matrix_t* matrix, float sx, float sy);
PLUTOVG_API void plutovg_matrix_rotate(plutovg_matrix_t* matrix, float angle);
PLUTOVG_API void plutovg_matrix_shear(plutovg_matrix_t* matrix, float shx, float shy);

/*
 * matrix = the transform that maps a point by `left` first and then by `right`.
 * `matrix` may alias either operand.
 */
PLUTOVG_API void plutovg_matrix_multiply(plutovg_matrix_t* matrix, const plutovg_matrix_t* left,
                                         const plutovg_matrix_t* right);

/*
 * Returns false when the matrix is singular (or not finite); `inverse` is then left unchanged.
 * `inverse` may be NULL (only the test) or alias `matrix`.
 */
PLUTOVG_API bool plutovg_matrix_invert(const plutovg_matrix_t* matrix, plutovg_matrix_t* inverse);

PLUTOVG_API void plutovg_matrix_map(const plutovg_matrix_t* matrix, float x, float y, float* xx, float* yy);
PLUTOVG_API void plutovg_matrix_map_point(const plutovg_matrix_t* matrix, const plutovg_point_t* src,
                                          plutovg_point_t* dst);
PLUTOVG_API void plutovg_matrix_map_points(const plutovg_matrix_t* matrix, const plutovg_point_t* src,
                                           plutovg_point_t* dst, int count);
/* The upright box holding the four mapped corners. */
PLUTOVG_API void plutovg_matrix_map_rect(const plutovg_matrix_t* matrix, const plutovg_rect_t* src,
                                         plutovg_rect_t* dst);

/*
 * Reads an SVG transform list (matrix, translate, scale, rotate with optional centre in degrees,
 * skewX, skewY; separated by white space and/or commas). `length` -1 means NUL-terminated.
 * Returns false on malformed text; the matrix then holds the product of the items read so far.
 * An empty list gives the identity and true.
 */
PLUTOVG_API bool plutovg_matrix_parse(plutovg_matrix_t* matrix, const char* data, int length);

/* ------------------------------------------------------------------------------------------ */
/* Paths                                                                                       */

typedef struct plutovg_path plutovg_path_t;

typedef enum plutovg_path_command {
    PLUTOVG_PATH_COMMAND_MOVE_TO = 0,  /* one point */
    PLUTOVG_PATH_COMMAND_LINE_TO = 1,  /* one point */
    PLUTOVG_PATH_COMMAND_CUBIC_TO = 2, /* three points: control 1, control 2, end */
    PLUTOVG_PATH_COMMAND_CLOSE = 3     /* one point: the start of the sub-path */
} plutovg_path_command_t;

/*
 * The element array: each command is a header element followed by its points;
 * header.length counts the header itself plus the points (2 or 4).
 */
typedef union plutovg_path_element {
    struct {
        plutovg_path_command_t command;
        int length;
    } header;
    plutovg_point_t point;
} plutovg_path_element_t;

typedef struct plutovg_path_iterator {
    const plutovg_path_element_t* elements;
    int size;
    int index;
} plutovg_path_iterator_t;

PLUTOVG_API void plutovg_path_iterator_init(plutovg_path_iterator_t* it, const plutovg_path_t* path);
PLUTOVG_API bool plutovg_path_iterator_has_next(const plutovg_path_iterator_t* it);
/* Writes the command's points (three for a cubic, one otherwise) and returns the command. */
PLUTOVG_API plutovg_path_command_t plutovg_path_iterator_next(plutovg_path_iterator_t* it, plutovg_point_t points[3]);

PLUTOVG_API plutovg_path_t* plutovg_path_create(void);
PLUTOVG_API plutovg_path_t* plutovg_path_reference(plutovg_path_t* path);
PLUTOVG_API void plutovg_path_destroy(plutovg_path_t* path);
PLUTOVG_API int plutovg_path_get_reference_count(const plutovg_path_t* path);
/* Number of elements (headers and points) and the array, valid until the path changes. */
PLUTOVG_API int plutovg_path_get_elements(const plutovg_path_t* path, const plutovg_path_element_t** elements);

/* A drawing command without a current point starts at (0, 0) as if moved there. */
PLUTOVG_API void plutovg_path_move_to(plutovg_path_t* path, float x, float y);
PLUTOVG_API void plutovg_path_line_to(plutovg_path_t* path, float x, float y);
/* Stored as the exact cubic. */
PLUTOVG_API void plutovg_path_quad_to(plutovg_path_t* path, float x1, float y1, float x2, float y2);
PLUTOVG_API void plutovg_path_cubic_to(plutovg_path_t* path, float x1, float y1, float x2, float y2, float x3,
                                       float y3);
/*
 * SVG elliptical arc from the current point to (x, y); `angle` is the ellipse rotation in
 * radians. Stored as cubic pieces of at most 90 degrees. Radii too small are scaled up, a zero
 * radius gives a line, an end point equal to the current point adds nothing.
 */
PLUTOVG_API void plutovg_path_arc_to(plutovg_path_t* path, float rx, float ry, float angle, bool large_arc_flag,
                                     bool sweep_flag, float x, float y);
PLUTOVG_API void plutovg_path_close(plutovg_path_t* path);
/* The current point, (0, 0) for an empty path. Either pointer may be NULL. */
PLUTOVG_API void plutovg_path_get_current_point(const plutovg_path_t* path, float* x, float* y);
PLUTOVG_API void plutovg_path_reserve(plutovg_path_t* path, int count);
PLUTOVG_API void plutovg_path_reset(plutovg_path_t* path);

/* Appends every command of `source`, mapped by `matrix` when not NULL. */
PLUTOVG_API void plutovg_path_add_path(plutovg_path_t* path, const plutovg_path_t* source,
                                       const plutovg_matrix_t* matrix);
PLUTOVG_API void plutovg_path_add_rect(plutovg_path_t* path, float x, float y, float w, float h);
/* Radii are clamped to half the width and height; zero radii give a plain rectangle. */
PLUTOVG_API void plutovg_path_add_round_rect(plutovg_path_t* path, float x, float y, float w, float h, float rx,
                                             float ry);
PLUTOVG_API void plutovg_path_add_ellipse(plutovg_path_t* path, float cx, float cy, float rx, float ry);
PLUTOVG_API void plutovg_path_add_circle(plutovg_path_t* path, float cx, float cy, float r);
/* Full arc sweep from a0 to a1 (radians) around (cx, cy); `ccw` draws counter-clockwise. */
PLUTOVG_API void plutovg_path_add_arc(plutovg_path_t* path, float cx, float cy, float r, float a0, float a1, bool ccw);

PLUTOVG_API void plutovg_path_transform(plutovg_path_t* path, const plutovg_matrix_t* matrix);

/* A new path with a copy of the commands (reference count 1). */
PLUTOVG_API plutovg_path_t* plutovg_path_clone(const plutovg_path_t* path);

/*
 * The box of the path. With `tight` false every point counts (control points included); with
 * `tight` true curves count by their extremes. (0, 0, 0, 0) for an empty path. `extents` may be
 * NULL. Returns the length of the path (curves measured by flattening).
 */
PLUTOVG_API float plutovg_path_extents(const plutovg_path_t* path, plutovg_rect_t* extents, bool tight);
PLUTOVG_API float plutovg_path_length(const plutovg_path_t* path);

/*
 * Appends SVG path data. `length` -1 means NUL-terminated. Returns false on malformed data or a
 * non-finite number, keeping the commands read before the fault. Empty data gives true.
 */
PLUTOVG_API bool plutovg_path_parse(plutovg_path_t* path, const char* data, int length);

/* ------------------------------------------------------------------------------------------ */
/* Text                                                                                        */

typedef uint32_t plutovg_codepoint_t;

typedef enum plutovg_text_encoding {
    PLUTOVG_TEXT_ENCODING_LATIN1,
    PLUTOVG_TEXT_ENCODING_UTF8,
    PLUTOVG_TEXT_ENCODING_UTF16,
    PLUTOVG_TEXT_ENCODING_UTF32
} plutovg_text_encoding_t;

/* `length` counts units of the encoding (bytes, 16-bit or 32-bit words); -1 means zero-terminated. */
typedef struct plutovg_text_iterator {
    const void* text;
    int length;
    plutovg_text_encoding_t encoding;
    int index;
} plutovg_text_iterator_t;

PLUTOVG_API void plutovg_text_iterator_init(plutovg_text_iterator_t* it, const void* text, int length,
                                            plutovg_text_encoding_t encoding);
PLUTOVG_API bool plutovg_text_iterator_has_next(const plutovg_text_iterator_t* it);
/* Malformed sequences (bad, truncated, overlong, surrogate) give U+FFFD and move on. */
PLUTOVG_API plutovg_codepoint_t plutovg_text_iterator_next(plutovg_text_iterator_t* it);

/*
 * Decodes Base64 (standard or URL alphabet, padding optional, white space skipped).
 * Returns a malloc'ed buffer the caller frees with free(), and its size in *size; NULL on bad
 * input. `length` -1 means NUL-terminated.
 */
PLUTOVG_API unsigned char* plutovg_base64_decode(const char* data, int length, int* size);

/* ------------------------------------------------------------------------------------------ */
/* Colours                                                                                     */

typedef struct plutovg_color {
    float r;
    float g;
    float b;
    float a;
} plutovg_color_t;

#define PLUTOVG_MAKE_COLOR(r, g, b, a) ((plutovg_color_t){r, g, b, a})
#define PLUTOVG_BLACK_COLOR PLUTOVG_MAKE_COLOR(0, 0, 0, 1)
#define PLUTOVG_WHITE_COLOR PLUTOVG_MAKE_COLOR(1, 1, 1, 1)
#define PLUTOVG_TRANSPARENT_COLOR PLUTOVG_MAKE_COLOR(0, 0, 0, 0)

PLUTOVG_API void plutovg_color_init_rgb(plutovg_color_t* color, float r, float g, float b);
PLUTOVG_API void plutovg_color_init_rgba(plutovg_color_t* color, float r, float g, float b, float a);
PLUTOVG_API void plutovg_color_init_rgb8(plutovg_color_t* color, int r, int g, int b);
PLUTOVG_API void plutovg_color_init_rgba8(plutovg_color_t* color, int r, int g, int b, int a);
/* 0xRRGGBBAA */
PLUTOVG_API void plutovg_color_init_rgba32(plutovg_color_t* color, unsigned int value);
/* 0xAARRGGBB */
PLUTOVG_API void plutovg_color_init_argb32(plutovg_color_t* color, unsigned int value);
/* Hue in degrees, saturation and lightness in 0..1. */
PLUTOVG_API void plutovg_color_init_hsl(plutovg_color_t* color, float h, float s, float l);
PLUTOVG_API void plutovg_color_init_hsla(plutovg_color_t* color, float h, float s, float l, float a);
PLUTOVG_API unsigned int plutovg_color_to_rgba32(const plutovg_color_t* color);
PLUTOVG_API unsigned int plutovg_color_to_argb32(const plutovg_color_t* color);

/*
 * Reads a CSS colour at the start of the text (leading white space skipped): #rgb, #rgba,
 * #rrggbb, #rrggbbaa, rgb()/rgba() with numbers or percentages, hsl()/hsla(), transparent and the
 * CSS named colours, case-insensitively. Returns the number of characters read (trailing white
 * space included), 0 when nothing could be read. Callers treat a read shorter than the text as
 * a failure. `length` -1 means NUL-terminated.
 */
PLUTOVG_API int plutovg_color_parse(plutovg_color_t* color, const char* data, int length);

/* ------------------------------------------------------------------------------------------ */
/* Surfaces                                                                                    */

typedef struct plutovg_surface plutovg_surface_t;

/* Largest side of a surface (the rasteriser's limit). */
#define PLUTOVG_MAX_SURFACE_SIZE 32767

/* A zeroed (transparent) surface; NULL when the size is not positive, too large or memory fails. */
PLUTOVG_API plutovg_surface_t* plutovg_surface_create(int width, int height);
/* Wraps a caller's buffer without copying (the caller keeps it alive). NULL on bad arguments. */
PLUTOVG_API plutovg_surface_t* plutovg_surface_create_for_data(unsigned char* data, int width, int height, int stride);
/* Decoded with four channels and premultiplied; NULL when the image cannot be read. */
PLUTOVG_API plutovg_surface_t* plutovg_surface_load_from_image_file(const char* filename);
PLUTOVG_API plutovg_surface_t* plutovg_surface_load_from_image_data(const void* data, int length);
PLUTOVG_API plutovg_surface_t* plutovg_surface_load_from_image_base64(const char* data, int length);
PLUTOVG_API plutovg_surface_t* plutovg_surface_reference(plutovg_surface_t* surface);
PLUTOVG_API void plutovg_surface_destroy(plutovg_surface_t* surface);
PLUTOVG_API int plutovg_surface_get_reference_count(const plutovg_surface_t* surface);
PLUTOVG_API unsigned char* plutovg_surface_get_data(const plutovg_surface_t* surface);
PLUTOVG_API int plutovg_surface_get_width(const plutovg_surface_t* surface);
PLUTOVG_API int plutovg_surface_get_height(const plutovg_surface_t* surface);
PLUTOVG_API int plutovg_surface_get_stride(const plutovg_surface_t* surface);
/* Fills every pixel with the colour, premultiplied. */
PLUTOVG_API void plutovg_surface_clear(plutovg_surface_t* surface, const plutovg_color_t* color);
PLUTOVG_API bool plutovg_surface_write_to_png(const plutovg_surface_t* surface, const char* filename);
PLUTOVG_API bool plutovg_surface_write_to_png_stream(const plutovg_surface_t* surface, plutovg_write_func_t write_func,
                                                     void* closure);
/*
 * Rows of RGB (`channels` 3) or straight, not premultiplied, RGBA (`channels` 4) bytes, `stride`
 * bytes apart, as one PNG stream handed to `write_func` (colour under alpha 0 is kept). False
 * for bad arguments, a picture too large for the encoder (about 2^30 bytes of rows), or when
 * encoding fails.
 */
PLUTOVG_API bool plutovg_write_png_stream(const unsigned char* pixels, int width, int height, int channels, int stride,
                                          plutovg_write_func_t write_func, void* closure);

/*
 * Premultiplied ARGB words to straight RGBA bytes (c*255/a, integer division; alpha 0 gives
 * four zeros). `dst` may equal `src` (in place).
 */
PLUTOVG_API void plutovg_convert_argb_to_rgba(unsigned char* dst, const unsigned char* src, int width, int height,
                                              int stride);
/* Straight RGBA bytes to premultiplied ARGB words. `dst` may equal `src`. */
PLUTOVG_API void plutovg_convert_rgba_to_argb(unsigned char* dst, const unsigned char* src, int width, int height,
                                              int stride);

/* ------------------------------------------------------------------------------------------ */
/* Font faces                                                                                  */

typedef struct plutovg_font_face plutovg_font_face_t;

/* The face at `ttcindex` of a TrueType/OpenType file; NULL when it cannot be read. */
PLUTOVG_API plutovg_font_face_t* plutovg_font_face_load_from_file(const char* filename, int ttcindex);
/*
 * A face over the caller's data; `destroy_func(closure)` runs when the face no longer needs it
 * (also when loading fails).
 */
PLUTOVG_API plutovg_font_face_t* plutovg_font_face_load_from_data(const void* data, unsigned int length, int ttcindex,
                                                                  plutovg_destroy_func_t destroy_func, void* closure);
PLUTOVG_API plutovg_font_face_t* plutovg_font_face_reference(plutovg_font_face_t* face);
PLUTOVG_API void plutovg_font_face_destroy(plutovg_font_face_t* face);
PLUTOVG_API int plutovg_font_face_get_reference_count(const plutovg_font_face_t* face);

/*
 * Metrics at a size in pixels per em, in a y-down space: ascent positive (above the baseline),
 * descent negative (below), line gap, and the box of all glyphs. Any pointer may be NULL.
 */
PLUTOVG_API void plutovg_font_face_get_metrics(const plutovg_font_face_t* face, float size, float* ascent,
                                               float* descent, float* line_gap, plutovg_rect_t* extents);
PLUTOVG_API void plutovg_font_face_get_glyph_metrics(plutovg_font_face_t* face, float size,
                                                     plutovg_codepoint_t codepoint, float* advance_width,
                                                     float* left_side_bearing, plutovg_rect_t* extents);
/*
 * Appends the glyph outline with its origin at (x, y) (y grows downwards) to `path`, quadratic
 * pieces as exact cubics. Returns the advance width.
 */
PLUTOVG_API float plutovg_font_face_get_glyph_path(plutovg_font_face_t* face, float size, float x, float y,
                                                   plutovg_codepoint_t codepoint, plutovg_path_t* path);
/* Advance width of the text (sum of glyph advances); `extents` gets the ink box when not NULL. */
PLUTOVG_API float plutovg_font_face_text_extents(plutovg_font_face_t* face, float size, const void* text, int length,
                                                 plutovg_text_encoding_t encoding, plutovg_rect_t* extents);

/*
 * Where the default sans-serif faces live, most wanted first: Arial in the macOS folders, then the
 * metric-compatible Arimo and Liberation Sans of Linux distributions. Entries that are not
 * installed simply fail to load. Returns the count.
 */
typedef struct plutovg_font_file {
    const char* filename;
    bool bold;
    bool italic;
} plutovg_font_file_t;

PLUTOVG_API int plutovg_get_default_font_files(const plutovg_font_file_t** files);

/* ------------------------------------------------------------------------------------------ */
/* Paints                                                                                      */

typedef struct plutovg_paint plutovg_paint_t;

typedef enum plutovg_spread_method {
    PLUTOVG_SPREAD_METHOD_PAD = 0,
    PLUTOVG_SPREAD_METHOD_REFLECT = 1,
    PLUTOVG_SPREAD_METHOD_REPEAT = 2
} plutovg_spread_method_t;

typedef struct plutovg_gradient_stop {
    float offset;
    plutovg_color_t color;
} plutovg_gradient_stop_t;

typedef enum plutovg_texture_type {
    PLUTOVG_TEXTURE_TYPE_PLAIN = 0,
    PLUTOVG_TEXTURE_TYPE_TILED = 1
} plutovg_texture_type_t;

PLUTOVG_API plutovg_paint_t* plutovg_paint_create_rgb(float r, float g, float b);
PLUTOVG_API plutovg_paint_t* plutovg_paint_create_rgba(float r, float g, float b, float a);
PLUTOVG_API plutovg_paint_t* plutovg_paint_create_color(const plutovg_color_t* color);
/*
 * Gradient stops are copied; offsets are clamped to [0, 1] and to at least the previous offset.
 * `matrix` (may be NULL) maps gradient space to the user space in force when drawing.
 */
PLUTOVG_API plutovg_paint_t* plutovg_paint_create_linear_gradient(float x1, float y1, float x2, float y2,
                                                                  plutovg_spread_method_t spread,
                                                                  const plutovg_gradient_stop_t* stops, int nstops,
                                                                  const plutovg_matrix_t* matrix);
/* A focal point outside the end circle is moved onto it. */
PLUTOVG_API plutovg_paint_t* plutovg_paint_create_radial_gradient(float cx, float cy, float cr, float fx, float fy,
                                                                  float fr, plutovg_spread_method_t spread,
                                                                  const plutovg_gradient_stop_t* stops, int nstops,
                                                                  const plutovg_matrix_t* matrix);
/* Takes a reference on the surface. `matrix` maps texture pixels to user space. */
PLUTOVG_API plutovg_paint_t* plutovg_paint_create_texture(plutovg_surface_t* surface, plutovg_texture_type_t type,
                                                          float opacity, const plutovg_matrix_t* matrix);
PLUTOVG_API plutovg_paint_t* plutovg_paint_reference(plutovg_paint_t* paint);
PLUTOVG_API void plutovg_paint_destroy(plutovg_paint_t* paint);
PLUTOVG_API int plutovg_paint_get_reference_count(const plutovg_paint_t* paint);

/* ------------------------------------------------------------------------------------------ */
/* Canvas                                                                                      */

typedef enum plutovg_fill_rule {
    PLUTOVG_FILL_RULE_NON_ZERO = 0,
    PLUTOVG_FILL_RULE_EVEN_ODD = 1
} plutovg_fill_rule_t;

typedef enum plutovg_operator {
    PLUTOVG_OPERATOR_CLEAR = 0,
    PLUTOVG_OPERATOR_SRC = 1,
    PLUTOVG_OPERATOR_DST = 2,
    PLUTOVG_OPERATOR_SRC_OVER = 3,
    PLUTOVG_OPERATOR_DST_OVER = 4,
    PLUTOVG_OPERATOR_SRC_IN = 5,
    PLUTOVG_OPERATOR_DST_IN = 6,
    PLUTOVG_OPERATOR_SRC_OUT = 7,
    PLUTOVG_OPERATOR_DST_OUT = 8,
    PLUTOVG_OPERATOR_SRC_ATOP = 9,
    PLUTOVG_OPERATOR_DST_ATOP = 10,
    PLUTOVG_OPERATOR_XOR = 11
} plutovg_operator_t;

typedef enum plutovg_line_cap {
    PLUTOVG_LINE_CAP_BUTT = 0,
    PLUTOVG_LINE_CAP_ROUND = 1,
    PLUTOVG_LINE_CAP_SQUARE = 2
} plutovg_line_cap_t;

typedef enum plutovg_line_join {
    PLUTOVG_LINE_JOIN_MITER = 0,
    PLUTOVG_LINE_JOIN_ROUND = 1,
    PLUTOVG_LINE_JOIN_BEVEL = 2
} plutovg_line_join_t;

/*
 * A bound on the rasterising work of one run of drawing on this thread (every canvas drawn on
 * meanwhile shares it). Each fill, stroke and clip is bounded on its own too; a path whose work
 * would pass either bound is drawn thinned, or not at all once the run's work is spent, and
 * `thinned` tells that this happened. Install one with swap, and put the previous one back
 * when the run ends.
 */
typedef struct plutovg_work_budget {
    double left;
    double unmeasured; /* ceilings of the work of paths too small to be worth measuring */
    bool thinned;
} plutovg_work_budget_t;

PLUTOVG_API void plutovg_work_budget_init(plutovg_work_budget_t* budget);
/* Makes `budget` (NULL: none) this thread's current one and returns the one it replaces. */
PLUTOVG_API plutovg_work_budget_t* plutovg_work_budget_swap(plutovg_work_budget_t* budget);

typedef struct plutovg_canvas plutovg_canvas_t;

/* NULL for a NULL surface. */
PLUTOVG_API plutovg_canvas_t* plutovg_canvas_create(plutovg_surface_t* surface);
PLUTOVG_API plutovg_canvas_t* plutovg_canvas_reference(plutovg_canvas_t* canvas);
PLUTOVG_API void plutovg_canvas_destroy(plutovg_canvas_t* canvas);
PLUTOVG_API int plutovg_canvas_get_reference_count(const plutovg_canvas_t* canvas);
PLUTOVG_API plutovg_surface_t* plutovg_canvas_get_surface(const plutovg_canvas_t* canvas);

/* Push and pop the state: paint, matrix, clip, operator, opacity, fill rule, line settings, dashes, font. */
PLUTOVG_API void plutovg_canvas_save(plutovg_canvas_t* canvas);
PLUTOVG_API void plutovg_canvas_restore(plutovg_canvas_t* canvas);

PLUTOVG_API void plutovg_canvas_set_rgb(plutovg_canvas_t* canvas, float r, float g, float b);
PLUTOVG_API void plutovg_canvas_set_rgba(plutovg_canvas_t* canvas, float r, float g, float b, float a);
PLUTOVG_API void plutovg_canvas_set_color(plutovg_canvas_t* canvas, const plutovg_color_t* color);
PLUTOVG_API void plutovg_canvas_set_linear_gradient(plutovg_canvas_t* canvas, float x1, float y1, float x2, float y2,
                                                    plutovg_spread_method_t spread,
                                                    const plutovg_gradient_stop_t* stops, int nstops,
                                                    const plutovg_matrix_t* matrix);
PLUTOVG_API void plutovg_canvas_set_radial_gradient(plutovg_canvas_t* canvas, float cx, float cy, float cr, float fx,
                                                    float fy, float fr, plutovg_spread_method_t spread,
                                                    const plutovg_gradient_stop_t* stops, int nstops,
                                                    const plutovg_matrix_t* matrix);
PLUTOVG_API void plutovg_canvas_set_texture(plutovg_canvas_t* canvas, plutovg_surface_t* surface,
                                            plutovg_texture_type_t type, float opacity, const plutovg_matrix_t* matrix);
/* Takes a reference on the paint; NULL sets opaque black. */
PLUTOVG_API void plutovg_canvas_set_paint(plutovg_canvas_t* canvas, plutovg_paint_t* paint);
/* The current paint (no reference added); `color` gets the solid colour when it is one. */
PLUTOVG_API plutovg_paint_t* plutovg_canvas_get_paint(const plutovg_canvas_t* canvas, plutovg_color_t* color);

PLUTOVG_API void plutovg_canvas_set_font(plutovg_canvas_t* canvas, plutovg_font_face_t* face, float size);
PLUTOVG_API void plutovg_canvas_set_font_face(plutovg_canvas_t* canvas, plutovg_font_face_t* face);
PLUTOVG_API plutovg_font_face_t* plutovg_canvas_get_font_face(const plutovg_canvas_t* canvas);
PLUTOVG_API void plutovg_canvas_set_font_size(plutovg_canvas_t* canvas, float size);
PLUTOVG_API float plutovg_canvas_get_font_size(const plutovg_canvas_t* canvas);

PLUTOVG_API void plutovg_canvas_set_fill_rule(plutovg_canvas_t* canvas, plutovg_fill_rule_t winding);
PLUTOVG_API plutovg_fill_rule_t plutovg_canvas_get_fill_rule(const plutovg_canvas_t* canvas);
PLUTOVG_API void plutovg_canvas_set_operator(plutovg_canvas_t* canvas, plutovg_operator_t op);
PLUTOVG_API plutovg_operator_t plutovg_canvas_get_operator(const plutovg_canvas_t* canvas);
/* Global opacity in 0..1 applied to everything drawn. */
PLUTOVG_API void plutovg_canvas_set_opacity(plutovg_canvas_t* canvas, float opacity);
PLUTOVG_API float plutovg_canvas_get_opacity(const plutovg_canvas_t* canvas);

PLUTOVG_API void plutovg_canvas_set_line_width(plutovg_canvas_t* canvas, float line_width);
PLUTOVG_API float plutovg_canvas_get_line_width(const plutovg_canvas_t* canvas);
PLUTOVG_API void plutovg_canvas_set_line_cap(plutovg_canvas_t* canvas, plutovg_line_cap_t line_cap);
PLUTOVG_API plutovg_line_cap_t plutovg_canvas_get_line_cap(const plutovg_canvas_t* canvas);
PLUTOVG_API void plutovg_canvas_set_line_join(plutovg_canvas_t* canvas, plutovg_line_join_t line_join);
PLUTOVG_API plutovg_line_join_t plutovg_canvas_get_line_join(const plutovg_canvas_t* canvas);
PLUTOVG_API void plutovg_canvas_set_miter_limit(plutovg_canvas_t* canvas, float miter_limit);
PLUTOVG_API float plutovg_canvas_get_miter_limit(const plutovg_canvas_t* canvas);
/* Dashes are copied; an empty, all-zero or invalid (negative, non-finite) array strokes solid. */
PLUTOVG_API void plutovg_canvas_set_dash(plutovg_canvas_t* canvas, float offset, const float* dashes, int ndashes);
PLUTOVG_API void plutovg_canvas_set_dash_offset(plutovg_canvas_t* canvas, float offset);
PLUTOVG_API float plutovg_canvas_get_dash_offset(const plutovg_canvas_t* canvas);
PLUTOVG_API void plutovg_canvas_set_dash_array(plutovg_canvas_t* canvas, const float* dashes, int ndashes);
/* Returns the count; `dashes` gets the array (valid until changed) when not NULL. */
PLUTOVG_API int plutovg_canvas_get_dash_array(const plutovg_canvas_t* canvas, const float** dashes);

/* Matrix operations act in user space (the operation applies first, like the matrix modifiers). */
PLUTOVG_API void plutovg_canvas_translate(plutovg_canvas_t* canvas, float tx, float ty);
PLUTOVG_API void plutovg_canvas_scale(plutovg_canvas_t* canvas, float sx, float sy);
PLUTOVG_API void plutovg_canvas_shear(plutovg_canvas_t* canvas, float shx, float shy);
PLUTOVG_API void plutovg_canvas_rotate(plutovg_canvas_t* canvas, float angle);
PLUTOVG_API void plutovg_canvas_transform(plutovg_canvas_t* canvas, const plutovg_matrix_t* matrix);
PLUTOVG_API void plutovg_canvas_reset_matrix(plutovg_canvas_t* canvas);
PLUTOVG_API void plutovg_canvas_set_matrix(plutovg_canvas_t* canvas, const plutovg_matrix_t* matrix);
PLUTOVG_API void plutovg_canvas_get_matrix(const plutovg_canvas_t* canvas, plutovg_matrix_t* matrix);
PLUTOVG_API void plutovg_canvas_map(const plutovg_canvas_t* canvas, float x, float y, float* xx, float* yy);
PLUTOVG_API void plutovg_canvas_map_point(const plutovg_canvas_t* canvas, const plutovg_point_t* src,
                                          plutovg_point_t* dst);
PLUTOVG_API void plutovg_canvas_map_rect(const plutovg_canvas_t* canvas, const plutovg_rect_t* src,
                                         plutovg_rect_t* dst);

/* The canvas's own current path, in user space; consumed by fill, stroke and clip. */
PLUTOVG_API void plutovg_canvas_move_to(plutovg_canvas_t* canvas, float x, float y);
PLUTOVG_API void plutovg_canvas_line_to(plutovg_canvas_t* canvas, float x, float y);
PLUTOVG_API void plutovg_canvas_quad_to(plutovg_canvas_t* canvas, float x1, float y1, float x2, float y2);
PLUTOVG_API void plutovg_canvas_cubic_to(plutovg_canvas_t* canvas, float x1, float y1, float x2, float y2, float x3,
                                         float y3);
PLUTOVG_API void plutovg_canvas_arc_to(plutovg_canvas_t* canvas, float rx, float ry, float angle, bool large_arc_flag,
                                       bool sweep_flag, float x, float y);
PLUTOVG_API void plutovg_canvas_rect(plutovg_canvas_t* canvas, float x, float y, float w, float h);
PLUTOVG_API void plutovg_canvas_round_rect(plutovg_canvas_t* canvas, float x, float y, float w, float h, float rx,
                                           float ry);
PLUTOVG_API void plutovg_canvas_ellipse(plutovg_canvas_t* canvas, float cx, float cy, float rx, float ry);
PLUTOVG_API void plutovg_canvas_circle(plutovg_canvas_t* canvas, float cx, float cy, float r);
PLUTOVG_API void plutovg_canvas_add_path(plutovg_canvas_t* canvas, const plutovg_path_t* path);
PLUTOVG_API void plutovg_canvas_close_path(plutovg_canvas_t* canvas);
PLUTOVG_API void plutovg_canvas_new_path(plutovg_canvas_t* canvas);

PLUTOVG_API void plutovg_canvas_fill(plutovg_canvas_t* canvas);
PLUTOVG_API void plutovg_canvas_stroke(plutovg_canvas_t* canvas);
PLUTOVG_API void plutovg_canvas_clip(plutovg_canvas_t* canvas);
/* Covers the whole clip region with the paint. */
PLUTOVG_API void plutovg_canvas_paint(plutovg_canvas_t* canvas);
PLUTOVG_API void plutovg_canvas_fill_preserve(plutovg_canvas_t* canvas);
PLUTOVG_API void plutovg_canvas_stroke_preserve(plutovg_canvas_t* canvas);
PLUTOVG_API void plutovg_canvas_clip_preserve(plutovg_canvas_t* canvas);

/* Draw the given path or rectangle directly (the current path is cleared). */
PLUTOVG_API void plutovg_canvas_fill_rect(plutovg_canvas_t* canvas, float x, float y, float w, float h);
PLUTOVG_API void plutovg_canvas_fill_path(plutovg_canvas_t* canvas, const plutovg_path_t* path);
PLUTOVG_API void plutovg_canvas_stroke_rect(plutovg_canvas_t* canvas, float x, float y, float w, float h);
PLUTOVG_API void plutovg_canvas_stroke_path(plutovg_canvas_t* canvas, const plutovg_path_t* path);
PLUTOVG_API void plutovg_canvas_clip_rect(plutovg_canvas_t* canvas, float x, float y, float w, float h);
PLUTOVG_API void plutovg_canvas_clip_path(plutovg_canvas_t* canvas, const plutovg_path_t* path);

/*
 * Text with the canvas's font face and size, baseline origin (x, y). Returns the advance width;
 * 0 with no face or a size of 0 or less (nothing drawn).
 */
PLUTOVG_API float plutovg_canvas_add_glyph(plutovg_canvas_t* canvas, plutovg_codepoint_t codepoint, float x, float y);
PLUTOVG_API float plutovg_canvas_add_text(plutovg_canvas_t* canvas, const void* text, int length,
                                          plutovg_text_encoding_t encoding, float x, float y);
PLUTOVG_API float plutovg_canvas_fill_text(plutovg_canvas_t* canvas, const void* text, int length,
                                           plutovg_text_encoding_t encoding, float x, float y);
PLUTOVG_API float plutovg_canvas_stroke_text(plutovg_canvas_t* canvas, const void* text, int length,
                                             plutovg_text_encoding_t encoding, float x, float y);
PLUTOVG_API float plutovg_canvas_clip_text(plutovg_canvas_t* canvas, const void* text, int length,
                                           plutovg_text_encoding_t encoding, float x, float y);
PLUTOVG_API void plutovg_canvas_font_metrics(const plutovg_canvas_t* canvas, float* ascent, float* descent,
                                             float* line_gap, plutovg_rect_t* extents);
PLUTOVG_API float plutovg_canvas_text_extents(const plutovg_canvas_t* canvas, const void* text, int length,
                                              plutovg_text_encoding_t encoding, plutovg_rect_t* extents);

#ifdef __cplusplus
}
#endif

#endif /* PLUTOVG_H */
