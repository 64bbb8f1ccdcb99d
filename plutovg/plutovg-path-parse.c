/* Reading SVG path data into a path. */
#include "plutovg-private.h"

static bool parse_flag(const char** it, const char* end, bool* flag)
{
    /* Flags are single characters, so "0110" holds two flags and the start of a number. */
    plutovg_skip_ws(it, end);
    if(*it < end && (**it == '0' || **it == '1')) {
        *flag = **it == '1';
        ++*it;
        plutovg_skip_ws_comma(it, end);
        return true;
    }
    return false;
}

static bool parse_numbers(const char** it, const char* end, float* values, int count)
{
    for(int i = 0; i < count; ++i) {
        plutovg_skip_ws(it, end);
        if(!plutovg_parse_number(it, end, &values[i]))
            return false;
        plutovg_skip_ws_comma(it, end);
    }
    return true;
}

static bool parse_arc(const char** it, const char* end, float* values, bool* large, bool* sweep)
{
    return parse_numbers(it, end, values, 3)
        && parse_flag(it, end, large)
        && parse_flag(it, end, sweep)
        && parse_numbers(it, end, values + 3, 2);
}

static bool starts_number(char c)
{
    return plutovg_is_digit(c) || c == '.' || c == '+' || c == '-';
}

bool plutovg_path_parse(plutovg_path_t* path, const char* data, int length)
{
    if(path == NULL)
        return false;
    length = plutovg_text_length(data, length);
    const char* it = data;
    const char* end = data + length;

    plutovg_point_t start = {0, 0};     /* start of the current sub-path */
    plutovg_point_t current = {0, 0};
    plutovg_point_t last_control = {0, 0};
    char command = 0;
    char previous = 0;
    bool closed = false;                /* a close was the last command */
    float v[7];

    plutovg_skip_ws(&it, end);
    while(it < end) {
        if(plutovg_is_alpha(*it)) {
            command = *it++;
            plutovg_skip_ws(&it, end);
        } else if(!starts_number(*it) || command == 0 || command == 'Z' || command == 'z') {
            /* Numbers need a command to repeat, and close takes none. */
            return false;
        } else if(command == 'M') {
            command = 'L';
        } else if(command == 'm') {
            command = 'l';
        }

        bool rel = command >= 'a' && command <= 'z';
        char upper = rel ? (char)(command - 'a' + 'A') : command;
        /* Path data starts with a move, as SVG requires and viewers enforce. */
        if(previous == 0 && upper != 'M')
            return false;
        plutovg_point_t base = rel ? current : (plutovg_point_t){0, 0};

        /* A drawing command right after a close starts a new sub-path at the close point. */
        if(closed && upper != 'M' && upper != 'Z')
            plutovg_path_move_to(path, current.x, current.y);
        closed = false;

        switch(upper) {
        case 'M':
            if(!parse_numbers(&it, end, v, 2))
                return false;
            current.x = base.x + v[0];
            current.y = base.y + v[1];
            plutovg_path_move_to(path, current.x, current.y);
            start = current;
            break;
        case 'L':
            if(!parse_numbers(&it, end, v, 2))
                return false;
            current.x = base.x + v[0];
            current.y = base.y + v[1];
            plutovg_path_line_to(path, current.x, current.y);
            break;
        case 'H':
            if(!parse_numbers(&it, end, v, 1))
                return false;
            current.x = (rel ? current.x : 0) + v[0];
            plutovg_path_line_to(path, current.x, current.y);
            break;
        case 'V':
            if(!parse_numbers(&it, end, v, 1))
                return false;
            current.y = (rel ? current.y : 0) + v[0];
            plutovg_path_line_to(path, current.x, current.y);
            break;
        case 'C':
            if(!parse_numbers(&it, end, v, 6))
                return false;
            plutovg_path_cubic_to(path, base.x + v[0], base.y + v[1], base.x + v[2], base.y + v[3], base.x + v[4], base.y + v[5]);
            last_control.x = base.x + v[2];
            last_control.y = base.y + v[3];
            current.x = base.x + v[4];
            current.y = base.y + v[5];
            break;
        case 'S': {
            if(!parse_numbers(&it, end, v, 4))
                return false;
            plutovg_point_t c1 = current;
            if(previous == 'C' || previous == 'S') {
                c1.x = 2 * current.x - last_control.x;
                c1.y = 2 * current.y - last_control.y;
            }
            plutovg_path_cubic_to(path, c1.x, c1.y, base.x + v[0], base.y + v[1], base.x + v[2], base.y + v[3]);
            last_control.x = base.x + v[0];
            last_control.y = base.y + v[1];
            current.x = base.x + v[2];
            current.y = base.y + v[3];
            break;
        }
        case 'Q':
            if(!parse_numbers(&it, end, v, 4))
                return false;
            last_control.x = base.x + v[0];
            last_control.y = base.y + v[1];
            plutovg_path_quad_to(path, last_control.x, last_control.y, base.x + v[2], base.y + v[3]);
            current.x = base.x + v[2];
            current.y = base.y + v[3];
            break;
        case 'T': {
            if(!parse_numbers(&it, end, v, 2))
                return false;
            plutovg_point_t c = current;
            if(previous == 'Q' || previous == 'T') {
                c.x = 2 * current.x - last_control.x;
                c.y = 2 * current.y - last_control.y;
            }
            plutovg_path_quad_to(path, c.x, c.y, base.x + v[0], base.y + v[1]);
            last_control = c;
            current.x = base.x + v[0];
            current.y = base.y + v[1];
            break;
        }
        case 'A': {
            bool large, sweep;
            if(!parse_arc(&it, end, v, &large, &sweep))
                return false;
            current.x = base.x + v[3];
            current.y = base.y + v[4];
            plutovg_path_arc_to(path, v[0], v[1], PLUTOVG_DEG2RAD(v[2]), large, sweep, current.x, current.y);
            break;
        }
        case 'Z':
            plutovg_path_close(path);
            current = start;
            closed = true;
            plutovg_skip_ws_comma(&it, end);
            break;
        default:
            return false;
        }
        previous = upper;
        plutovg_skip_ws(&it, end);
    }
    return true;
}
