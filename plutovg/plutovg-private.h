/* Shared internals of the plutovg layer: object layouts and small helpers. */
#ifndef PLUTOVG_PRIVATE_H
#define PLUTOVG_PRIVATE_H

#include "plutovg.h"

#include <math.h>

#ifdef __cplusplus
extern "C" {
#endif

struct plutovg_path {
    int ref_count;
    int num_points;      /* points stored (headers excluded) */
    int num_contours;    /* move-to commands */
    int num_curves;      /* cubic commands */
    plutovg_point_t start_point;
    plutovg_path_element_t* elements;
    int size;
    int capacity;
};

/* Appends one command header plus room for `npoints` points; returns the first point slot. */
plutovg_point_t* plutovg_path_add_command(plutovg_path_t* path, plutovg_path_command_t command, int npoints);

static inline float plutovg_min(float a, float b) { return a < b ? a : b; }
static inline float plutovg_max(float a, float b) { return a > b ? a : b; }
static inline float plutovg_clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

/* Character-level helpers of the text readers (transform lists, path data, colours). */
static inline bool plutovg_is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
static inline bool plutovg_is_digit(char c) { return c >= '0' && c <= '9'; }
static inline bool plutovg_is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

/* Skips white space; returns true while characters remain. */
bool plutovg_skip_ws(const char** it, const char* end);
/* Skips white space, one optional comma, then white space. */
bool plutovg_skip_ws_comma(const char** it, const char* end);
/* Skips `delim` (and white space before it) when it is next. */
bool plutovg_skip_delim(const char** it, const char* end, char delim);
/* Skips a case-sensitive word when it is next. */
bool plutovg_skip_string(const char** it, const char* end, const char* word);
/* Reads a number in SVG/CSS syntax; false when none is there or it is not finite. */
bool plutovg_parse_number(const char** it, const char* end, float* number);
/* Length of text given with length -1 meaning NUL-terminated. */
int plutovg_text_length(const char* data, int length);

#ifdef __cplusplus
}
#endif

#endif
