/* Reading SVG transform lists into a matrix. */
#include "plutovg-private.h"

/* Reads "(" numbers ")" with between `required` and `max` values; returns the count or -1. */
static int parse_arguments(const char** it, const char* end, float* values, int required, int max)
{
    /* The cursor may have moved even when -1 is returned, so callers give up rather than try
       another reading. */
    if (!plutovg_skip_delim(it, end, '('))
        return -1;
    int count = 0;
    plutovg_skip_ws(it, end);
    /* Stops at max, and the closing bracket check then refuses any surplus: in "translate(1 2 3)"
       two values are read and the 3 stands where ")" must be. */
    while (count < max) {
        if (*it < end && **it == ')')
            break;
        if (!plutovg_parse_number(it, end, &values[count]))
            return -1;
        ++count;
        plutovg_skip_ws_comma(it, end);
    }
    if (!plutovg_skip_delim(it, end, ')'))
        return -1;
    if (count < required)
        return -1;
    return count;
}

/* Empty text gives the identity and true. On false the matrix holds the items read before the
   error, so the caller must not use it. */
bool plutovg_matrix_parse(plutovg_matrix_t* matrix, const char* data, int length)
{
    length = plutovg_text_length(data, length);
    const char* it = data;
    const char* end = data + length;
    plutovg_matrix_init_identity(matrix);
    float v[6];

    plutovg_skip_ws(&it, end);
    while (it < end) {
        plutovg_matrix_t item;
        int count;
        if (plutovg_skip_string(&it, end, "matrix")) {
            if (parse_arguments(&it, end, v, 6, 6) != 6)
                return false;
            plutovg_matrix_init(&item, v[0], v[1], v[2], v[3], v[4], v[5]);
        } else if (plutovg_skip_string(&it, end, "translate")) {
            count = parse_arguments(&it, end, v, 1, 2);
            if (count < 0)
                return false;
            plutovg_matrix_init_translate(&item, v[0], count == 2 ? v[1] : 0.0f);
        } else if (plutovg_skip_string(&it, end, "scale")) {
            count = parse_arguments(&it, end, v, 1, 2);
            if (count < 0)
                return false;
            /* A single factor scales both axes, so scale(2) equals scale(2 2), whereas a missing
               translate value is 0. */
            plutovg_matrix_init_scale(&item, v[0], count == 2 ? v[1] : v[0]);
        } else if (plutovg_skip_string(&it, end, "rotate")) {
            count = parse_arguments(&it, end, v, 1, 3);
            /* The centre needs both coordinates, so rotate takes one value or three. */
            if (count < 0 || count == 2)
                return false;
            float cx = count == 3 ? v[1] : 0.0f;
            float cy = count == 3 ? v[2] : 0.0f;
            /* Around the centre: move it to the origin, rotate, move back. */
            plutovg_matrix_init_translate(&item, cx, cy);
            /* Each call puts its step in front of the earlier ones, so the code runs opposite to
               the point's path. With rotate(90 10 0), the point (10, 0) goes to (0, 0), stays
               there under the rotation, and returns to (10, 0). */
            plutovg_matrix_rotate(&item, PLUTOVG_DEG2RAD(v[0]));
            plutovg_matrix_translate(&item, -cx, -cy);
        } else if (plutovg_skip_string(&it, end, "skewX")) {
            if (parse_arguments(&it, end, v, 1, 1) != 1)
                return false;
            plutovg_matrix_init_shear(&item, PLUTOVG_DEG2RAD(v[0]), 0);
        } else if (plutovg_skip_string(&it, end, "skewY")) {
            if (parse_arguments(&it, end, v, 1, 1) != 1)
                return false;
            plutovg_matrix_init_shear(&item, 0, PLUTOVG_DEG2RAD(v[0]));
        } else {
            return false;
        }
        /* The list reads left to right, and the rightmost item acts first on a point. */
        plutovg_matrix_multiply(matrix, &item, matrix);
        plutovg_skip_ws_comma(&it, end);
    }
    return true;
}
