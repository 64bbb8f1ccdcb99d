/*
 * plutovg-readers.h: the one number reader and the one path-data reader of the program.
 *
 * plutovg's own parsers (path data, transforms, colours) read with them, and the C++ layers
 * above reach them through the object model's wrappers (svgnumber.h, svgpathdata.h), so that
 * every number and every path-data text is read by the same rules:
 * - numbers in the SVG grammar, [+-] (digits [. digits] | . digits) [(e|E) [+-] digits], in the
 *   C locale whatever the process locale is; no "inf", "nan" or hexadecimal forms;
 * - path data in the SVG grammar: command letters, arguments separated by white space with at
 *   most one comma, implicit repetition of the last command, one-character arc flags, and the
 *   SVG error rule: reading stops at the first thing that cannot be read, and what was read
 *   before it stays. The editing model reads a lenient form of it (see the dialects below).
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

/* ---- Path data, token by token ---- */

typedef enum plutovg_path_data_error {
    PLUTOVG_PATH_DATA_OK,              /* nothing wrong */
    PLUTOVG_PATH_DATA_NO_COMMAND,      /* numbers before the first command letter */
    PLUTOVG_PATH_DATA_NOT_A_MOVE,      /* the first command is not a move (SVG dialect) */
    PLUTOVG_PATH_DATA_AFTER_CLOSE,     /* numbers after a close, which takes none */
    PLUTOVG_PATH_DATA_UNKNOWN_COMMAND, /* a letter that is no path command */
    PLUTOVG_PATH_DATA_BAD_CHARACTER,   /* neither a command letter nor a number */
    PLUTOVG_PATH_DATA_BAD_ARGUMENT,    /* an argument missing or malformed (a flag not 0 or 1) */
    PLUTOVG_PATH_DATA_OUT_OF_RANGE     /* a number or a point beyond the float range */
} plutovg_path_data_error_t;

typedef enum plutovg_path_data_dialect {
    /* SVG: white space with at most one comma between two tokens; the data begins with a move. */
    PLUTOVG_PATH_DATA_SVG,
    /* The editing model's own reading: runs of commas separate too, and the data may begin with
       any command (relative to the start point). */
    PLUTOVG_PATH_DATA_LENIENT
} plutovg_path_data_dialect_t;

typedef enum plutovg_path_token_type {
    PLUTOVG_PATH_TOKEN_END,     /* the data ended after a complete command */
    PLUTOVG_PATH_TOKEN_COMMAND, /* a command letter */
    PLUTOVG_PATH_TOKEN_NUMBER,  /* a number argument */
    PLUTOVG_PATH_TOKEN_FLAG,    /* an arc flag, one character 0 or 1 */
    PLUTOVG_PATH_TOKEN_ERROR    /* reading stopped; `error` tells why */
} plutovg_path_token_type_t;

typedef struct plutovg_path_token {
    plutovg_path_token_type_t type;
    const char* begin; /* the token's text; for END and ERROR where reading stopped */
    const char* end;
    char command;  /* the command the token starts or belongs to ('L'/'l' for the pairs after a move) */
    int index;     /* NUMBER and FLAG: the argument's place in its command's group */
    double value;  /* NUMBER: the value, infinite when it overflows a double; FLAG: 0 or 1 */
    bool in_range; /* NUMBER: the value is finite as a float */
    plutovg_path_data_error_t error; /* ERROR: why */
} plutovg_path_token_t;

/* Scanner state; the fields are its own. */
typedef struct plutovg_path_scanner {
    const char* it;
    const char* end;
    plutovg_path_data_dialect_t dialect;
    char command;              /* the command whose arguments are read, 0 before the first */
    int count;                 /* arguments in one group of it */
    int index;                 /* arguments of the current group read so far */
    bool group_pending;        /* a command letter was read and its first group is still due */
    plutovg_path_token_t stop; /* the END or ERROR token, once reached */
    bool stopped;
} plutovg_path_scanner_t;

void plutovg_path_scanner_init(plutovg_path_scanner_t* scanner, const char* data, size_t length,
                               plutovg_path_data_dialect_t dialect);
/* The next token; once END or ERROR is returned, every later call returns it again. A number
   beyond the float range is still a NUMBER token (with `in_range` false): a reader that keeps
   the text can copy it, a reader that needs the value stops there. */
plutovg_path_token_type_t plutovg_path_scanner_next(plutovg_path_scanner_t* scanner, plutovg_path_token_t* token);

/* ---- Path data, segment by segment ---- */

/* One command group with every point made absolute: relative coordinates are resolved, H and
   V become lines, the first control point of S and the control point of T are reflected as
   SVG says, and a close reports the start of its sub-path. */
typedef struct plutovg_path_segment {
    char command;          /* the letter as written ('L' or 'l' for the pairs after a move) */
    char kind;             /* 'M', 'L', 'C', 'Q', 'A' or 'Z' */
    double x1, y1;         /* C: first control point; Q: the control point */
    double x2, y2;         /* C: second control point */
    double x, y;           /* the end point; Z: the start of the sub-path */
    double rx, ry, angle;  /* A: radii and x-axis rotation in degrees, as written */
    bool large_arc, sweep; /* A */
} plutovg_path_segment_t;

/* Reader state; the fields are its own except `error`, `error_at` and `error_command`. */
typedef struct plutovg_path_reader {
    plutovg_path_scanner_t scanner;
    double current_x, current_y;
    double start_x, start_y;         /* start of the current sub-path */
    double control_x, control_y;     /* last control point, for S and T */
    char previous;                   /* kind of the last segment, for the reflections of S and T */
    plutovg_path_data_error_t error; /* after next() returned false: OK at a clean end */
    const char* error_at;            /* where reading stopped */
    char error_command;              /* the command being read when it stopped, 0 for none */
} plutovg_path_reader_t;

/* Relative data of the first command starts from (x, y). */
void plutovg_path_reader_init(plutovg_path_reader_t* reader, const char* data, size_t length,
                              plutovg_path_data_dialect_t dialect, double x, double y);
/* The next segment, or false at the end or at the first thing that cannot be read (the error
   fields tell which). Coordinates are finite as floats. */
bool plutovg_path_reader_next(plutovg_path_reader_t* reader, plutovg_path_segment_t* segment);

#ifdef __cplusplus
}
#endif

#endif /* PLUTOVG_READERS_H */
