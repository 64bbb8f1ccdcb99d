/*
 * plutovg-readers.h: the one number reader of the program.
 *
 * plutovg's own parsers (path data, transforms, colours) read with it, and the C++ layers
 * above reach it through the object model's wrapper (svgnumber.h), so that every number is
 * read by the same rules: the SVG grammar, [+-] (digits [. digits] | . digits)
 * [(e|E) [+-] digits], in the C locale whatever the process locale is; no "inf", "nan" or
 * hexadecimal forms.
 */
#ifndef PLUTOVG_READERS_H
#define PLUTOVG_READERS_H

#include <stdbool.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Numbers ---- */

/* Length of the number that starts at `it` (no white space skipped), 0 when none does. An
   exponent letter belongs to the number only when digits follow it, so "1em" is 1 and a unit;
   "1." is a number. */
size_t plutovg_number_length(const char* it, const char* end);

/* Reads that number and moves `it` past it. False, with `it` unmoved, when no number starts
   there or its value overflows a double; a value too small for a double reads as a zero of
   its sign. */
bool plutovg_parse_double(const char** it, const char* end, double* number);

/* The same for a float: also false when the value lies beyond the float range. */
bool plutovg_parse_number(const char** it, const char* end, float* number);

#ifdef __cplusplus
}
#endif

#endif /* PLUTOVG_READERS_H */
