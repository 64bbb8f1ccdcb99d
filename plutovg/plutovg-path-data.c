/* The path-data reader: tokens in the SVG path grammar, and segments with absolute points. */
#include "plutovg-private.h"
#include "plutovg-readers.h"

#include <float.h>

/* Arguments in one group of a command; -1 for a letter that is no command. */
static int argument_count(char command)
{
    switch (command) {
    case 'M':
    case 'm':
    case 'L':
    case 'l':
    case 'T':
    case 't': return 2;
    case 'H':
    case 'h':
    case 'V':
    case 'v': return 1;
    case 'C':
    case 'c': return 6;
    case 'S':
    case 's':
    case 'Q':
    case 'q': return 4;
    case 'A':
    case 'a': return 7;
    case 'Z':
    case 'z': return 0;
    default: return -1;
    }
}

static bool is_arc(char command)
{
    return command == 'A' || command == 'a';
}

static bool starts_number(char c)
{
    return plutovg_is_digit(c) || c == '.' || c == '+' || c == '-';
}

/* White space with at most one comma in it, or with any number in the lenient dialect. */
static void skip_separator(const char** it, const char* end, plutovg_path_data_dialect_t dialect)
{
    /* The single comma is optional, so "1 2", "1,2" and "1 , 2" all separate two numbers. In the
       SVG dialect a second comma is left in place for the caller: in "M1 2,,3 4" it is the next
       character after the finished pair and gives BAD_CHARACTER. */
    plutovg_skip_ws(it, end);
    while (*it < end && **it == ',') {
        ++*it;
        plutovg_skip_ws(it, end);
        if (dialect == PLUTOVG_PATH_DATA_SVG)
            break;
    }
}

/* Keeps pointers into data without copying it, so the text must outlive the scanner. With null
   data the length is ignored and both pointers are null, which reads as empty input. */
void plutovg_path_scanner_init(plutovg_path_scanner_t* scanner, const char* data, size_t length,
                               plutovg_path_data_dialect_t dialect)
{
    scanner->it = data;
    scanner->end = data ? data + length : data;
    scanner->dialect = dialect;
    /* Zero means that no command has been read yet; the checks for a leading move and for a number
       without a command both test for it. */
    scanner->command = 0;
    scanner->count = 0;
    scanner->index = 0;
    scanner->group_pending = false;
    scanner->stopped = false;
}

/* Ends the scan with an empty token at the current position. The token is also kept in the
   scanner, so each later call to plutovg_path_scanner_next() repeats the same end or error instead
   of reading on. */
static plutovg_path_token_type_t stop(plutovg_path_scanner_t* scanner, plutovg_path_token_t* token,
                                      plutovg_path_token_type_t type, plutovg_path_data_error_t error)
{
    plutovg_path_token_t* s = &scanner->stop;
    s->type = type;
    s->begin = s->end = scanner->it;
    s->command = scanner->command;
    s->index = scanner->index;
    s->value = 0.0;
    s->in_range = false;
    s->error = error;
    scanner->stopped = true;
    *token = *s;
    return type;
}

/* Reads one argument of the current command. It works on a local pointer and moves scanner->it
   once the argument is accepted, so an error token points at the start of the bad argument. */
static plutovg_path_token_type_t argument(plutovg_path_scanner_t* scanner, plutovg_path_token_t* token)
{
    const char* p = scanner->it;
    const char* end = scanner->end;
    token->begin = p;
    token->command = scanner->command;
    token->index = scanner->index;
    token->error = PLUTOVG_PATH_DATA_OK;
    /* An arc takes rx, ry, angle, large-arc flag, sweep flag, x, y, so the flags are at index 3
       and 4. */
    const bool flag = is_arc(scanner->command) && (scanner->index == 3 || scanner->index == 4);
    if (flag) {
        /* Flags are single characters, so "0110" holds two flags and the start of a number. */
        if (p >= end || (*p != '0' && *p != '1'))
            return stop(scanner, token, PLUTOVG_PATH_TOKEN_ERROR, PLUTOVG_PATH_DATA_BAD_ARGUMENT);
        token->type = PLUTOVG_PATH_TOKEN_FLAG;
        token->value = *p == '1';
        token->in_range = true;
        ++p;
    } else {
        const size_t length = plutovg_number_length(p, end);
        if (length == 0)
            return stop(scanner, token, PLUTOVG_PATH_TOKEN_ERROR, PLUTOVG_PATH_DATA_BAD_ARGUMENT);
        double value = 0.0;
        /* A number that cannot be converted becomes an infinity of the same sign. It is still a
           NUMBER token, but in_range turns false below, and the reader reports it as OUT_OF_RANGE. */
        if (!plutovg_convert_number(p, length, &value))
            value = *p == '-' ? -HUGE_VAL : HUGE_VAL;
        token->type = PLUTOVG_PATH_TOKEN_NUMBER;
        token->value = value;
        token->in_range = fabs(value) <= FLT_MAX;
        p += length;
    }
    token->end = p;
    scanner->it = p;
    /* From the second argument on, index > 0 marks the group as open, so the pending mark is
       needed just until the first one is read. */
    scanner->group_pending = false;
    /* Wrapping to 0 closes the group. For "L1 2" the index goes 0, 1, 0, after which a letter,
       another number or the end may follow. */
    if (++scanner->index == scanner->count)
        scanner->index = 0;
    return token->type;
}

plutovg_path_token_type_t plutovg_path_scanner_next(plutovg_path_scanner_t* scanner, plutovg_path_token_t* token)
{
    if (scanner->stopped) {
        *token = scanner->stop;
        return token->type;
    }
    /* This runs before commands as well as arguments, so one comma before a letter or at the end
       of the data is accepted, as in "M1 2,L3 4". */
    skip_separator(&scanner->it, scanner->end, scanner->dialect);
    /* A group is open from its command letter until its last argument. The end of the data inside
       it is an error, as in "M1", and a letter inside it is read as an argument, not as a command. */
    const bool in_group = scanner->group_pending || scanner->index > 0;
    if (scanner->it >= scanner->end) {
        if (in_group)
            return stop(scanner, token, PLUTOVG_PATH_TOKEN_ERROR, PLUTOVG_PATH_DATA_BAD_ARGUMENT);
        return stop(scanner, token, PLUTOVG_PATH_TOKEN_END, PLUTOVG_PATH_DATA_OK);
    }
    if (in_group)
        return argument(scanner, token);

    const char c = *scanner->it;
    if (plutovg_is_alpha(c)) {
        const int count = argument_count(c);
        if (count < 0)
            return stop(scanner, token, PLUTOVG_PATH_TOKEN_ERROR, PLUTOVG_PATH_DATA_UNKNOWN_COMMAND);
        /* Path data starts with a move, as SVG requires and viewers enforce. */
        if (scanner->command == 0 && c != 'M' && c != 'm' && scanner->dialect == PLUTOVG_PATH_DATA_SVG)
            return stop(scanner, token, PLUTOVG_PATH_TOKEN_ERROR, PLUTOVG_PATH_DATA_NOT_A_MOVE);
        scanner->command = c;
        scanner->count = count;
        scanner->index = 0;
        /* A close takes no arguments, so it opens no group and the next letter or the end may
           follow directly. */
        scanner->group_pending = count > 0;
        token->type = PLUTOVG_PATH_TOKEN_COMMAND;
        token->begin = scanner->it;
        token->end = ++scanner->it;
        token->command = c;
        token->index = 0;
        token->value = 0.0;
        token->in_range = true;
        token->error = PLUTOVG_PATH_DATA_OK;
        return token->type;
    }
    if (!starts_number(c))
        return stop(scanner, token, PLUTOVG_PATH_TOKEN_ERROR, PLUTOVG_PATH_DATA_BAD_CHARACTER);
    if (scanner->command == 0)
        return stop(scanner, token, PLUTOVG_PATH_TOKEN_ERROR, PLUTOVG_PATH_DATA_NO_COMMAND);
    /* Z and z are the commands with a count of 0, and they cannot be repeated by a number. */
    if (scanner->count == 0)
        return stop(scanner, token, PLUTOVG_PATH_TOKEN_ERROR, PLUTOVG_PATH_DATA_AFTER_CLOSE);
    /* A number where a command could stand repeats the last command; further pairs after a
       move are lines. */
    if (scanner->command == 'M')
        scanner->command = 'L';
    else if (scanner->command == 'm')
        scanner->command = 'l';
    /* The switch from move to line has to come first, because argument() copies scanner->command
       into the token. In "M0 0 5 5" the token for the first 5 carries 'L' and index 0. */
    return argument(scanner, token);
}

void plutovg_path_reader_init(plutovg_path_reader_t* reader, const char* data, size_t length,
                              plutovg_path_data_dialect_t dialect, double x, double y)
{
    plutovg_path_scanner_init(&reader->scanner, data, length, dialect);
    reader->current_x = reader->start_x = reader->control_x = x;
    reader->current_y = reader->start_y = reader->control_y = y;
    /* Zero equals no segment kind, so a leading S or T takes the current point as its control
       point. */
    reader->previous = 0;
    reader->error = PLUTOVG_PATH_DATA_OK;
    reader->error_at = data;
    reader->error_command = 0;
}

/* Also used for the normal end, with PLUTOVG_PATH_DATA_OK; callers tell the two apart by
   reader->error. It returns false so that it can be returned directly. */
static bool fail(plutovg_path_reader_t* reader, const plutovg_path_token_t* token, plutovg_path_data_error_t error)
{
    reader->error = error;
    reader->error_at = token->begin;
    reader->error_command = token->command;
    return false;
}

static bool in_float_range(double v)
{
    return fabs(v) <= FLT_MAX;
}

/* The first control point of a smooth segment (S after C or S, T after Q or T): the last
   control point reflected through the current point; after any other segment, the current
   point itself. */
static void smooth_control(const plutovg_path_reader_t* reader, plutovg_path_segment_t* segment)
{
    /* The kind is stored in its reduced form, so 'C' covers both C and S. With the current point
       at (10, 10) and the last control point at (8, 6), the new one is (12, 14). */
    if (reader->previous == segment->kind) {
        segment->x1 = 2 * reader->current_x - reader->control_x;
        segment->y1 = 2 * reader->current_y - reader->control_y;
    } else {
        segment->x1 = reader->current_x;
        segment->y1 = reader->current_y;
    }
}

/* Reads one whole group and turns it into an absolute segment, with H and V reduced to L, S to C
   and T to Q. The reader's points change after all checks have passed, so a failure leaves them as
   they were, though the segment may be partly written. Stop at the first false: an out-of-range
   number does not stop the scanner itself. */
bool plutovg_path_reader_next(plutovg_path_reader_t* reader, plutovg_path_segment_t* segment)
{
    plutovg_path_token_t token;
    plutovg_path_token_type_t type = plutovg_path_scanner_next(&reader->scanner, &token);
    if (type == PLUTOVG_PATH_TOKEN_END)
        return fail(reader, &token, PLUTOVG_PATH_DATA_OK);
    if (type == PLUTOVG_PATH_TOKEN_ERROR)
        return fail(reader, &token, token.error);

    /* Either a command letter, or the first argument of a repeated group. */
    const plutovg_path_token_t first = token;
    const char command = token.command;
    const int count = argument_count(command);
    double v[7] = {0, 0, 0, 0, 0, 0, 0};
    for (int n = 0; n < count; ++n) {
        /* For "L1 2 3 4" the first call starts from the letter and fetches 1 and 2; the second
           starts with 3 already in token and fetches just 4. */
        if (n > 0 || type == PLUTOVG_PATH_TOKEN_COMMAND) {
            type = plutovg_path_scanner_next(&reader->scanner, &token);
            /* The scanner ends no group halfway with END; an open group gives an ERROR. */
            if (type == PLUTOVG_PATH_TOKEN_ERROR || type == PLUTOVG_PATH_TOKEN_END)
                return fail(reader, &token,
                            type == PLUTOVG_PATH_TOKEN_END ? PLUTOVG_PATH_DATA_BAD_ARGUMENT : token.error);
        }
        if (!token.in_range)
            return fail(reader, &token, PLUTOVG_PATH_DATA_OUT_OF_RANGE);
        v[n] = token.value;
    }

    const bool relative = command >= 'a' && command <= 'z';
    const char upper = relative ? (char)(command - 'a' + 'A') : command;
    const double bx = relative ? reader->current_x : 0.0;
    const double by = relative ? reader->current_y : 0.0;
    segment->command = command;
    segment->x1 = segment->y1 = segment->x2 = segment->y2 = 0.0;
    segment->rx = segment->ry = segment->angle = 0.0;
    segment->large_arc = segment->sweep = false;
    /* Starting from the current point lets H leave y alone and V leave x alone. */
    double x = reader->current_x, y = reader->current_y;
    double cx = reader->control_x, cy = reader->control_y;
    switch (upper) {
    case 'M':
    case 'L':
        segment->kind = upper;
        x = bx + v[0];
        y = by + v[1];
        break;
    case 'H':
        segment->kind = 'L';
        x = bx + v[0];
        break;
    case 'V':
        segment->kind = 'L';
        y = by + v[0];
        break;
    case 'C':
    case 'S':
    case 'Q':
    case 'T': {
        const double* p = v; /* the arguments not read yet */
        /* The kind must be set before smooth_control(), which compares it with the previous one. */
        segment->kind = upper == 'C' || upper == 'S' ? 'C' : 'Q';
        if (upper == 'C' || upper == 'Q') {
            segment->x1 = bx + p[0];
            segment->y1 = by + p[1];
            p += 2;
        } else {
            smooth_control(reader, segment);
        }
        /* The control point nearest the end is kept for a following smooth segment: the single one
           of a Q, or the second one of a C, which replaces it below. */
        cx = segment->x1;
        cy = segment->y1;
        if (segment->kind == 'C') {
            cx = segment->x2 = bx + p[0];
            cy = segment->y2 = by + p[1];
            p += 2;
        }
        x = bx + p[0];
        y = by + p[1];
        break;
    }
    case 'A':
        segment->kind = 'A';
        segment->rx = v[0];
        segment->ry = v[1];
        segment->angle = v[2];
        segment->large_arc = v[3] != 0.0;
        segment->sweep = v[4] != 0.0;
        x = bx + v[5];
        y = by + v[6];
        break;
    default: /* 'Z' */
        segment->kind = 'Z';
        /* A close moves back to the start of the sub-path, so relative commands after it count
           from there. */
        x = reader->start_x;
        y = reader->start_y;
        break;
    }
    /* Relative coordinates add up: a sum may leave the float range that each number kept. */
    if (!in_float_range(x) || !in_float_range(y) || !in_float_range(segment->x1) || !in_float_range(segment->y1) ||
        !in_float_range(segment->x2) || !in_float_range(segment->y2))
        return fail(reader, &first, PLUTOVG_PATH_DATA_OUT_OF_RANGE);

    segment->x = x;
    segment->y = y;
    reader->current_x = x;
    reader->current_y = y;
    reader->control_x = cx;
    reader->control_y = cy;
    /* Further pairs after a move arrive as L or l, so they do not shift the point that a close
       returns to. */
    if (upper == 'M') {
        reader->start_x = x;
        reader->start_y = y;
    }
    reader->previous = segment->kind;
    return true;
}
