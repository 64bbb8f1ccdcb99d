/* The number reader: the SVG grammar, converted alike in every locale. */
#include "plutovg-private.h"
#include "plutovg-readers.h"

#include <float.h>

/* Measures the longest number at the cursor, converts exactly that stretch, and moves the cursor
   past it only on success. */
static const char* skip_digits(const char* p, const char* end)
{
    while (p < end && plutovg_is_digit(*p))
        ++p;
    return p;
}

size_t plutovg_number_length(const char* it, const char* end)
{
    const char* p = it;
    if (p < end && (*p == '+' || *p == '-'))
        ++p;
    const char* digits = p;
    p = skip_digits(p, end);
    bool mantissa = p > digits;
    if (p < end && *p == '.') {
        const char* fraction = skip_digits(p + 1, end);
        /* Accepts "5." and ".5", but not a lone dot. */
        if (mantissa || fraction > p + 1) {
            mantissa = true;
            p = fraction;
        }
    }
    if (!mantissa)
        return 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < end && (*q == '+' || *q == '-'))
            ++q;
        const char* exponent = skip_digits(q, end);
        /* An "e" without digits after it is left unread, so "2em" yields 2 and leaves "em" for the
           caller. */
        if (exponent > q)
            p = exponent;
    }
    return (size_t)(p - it);
}

bool plutovg_parse_double(const char** it, const char* end, double* number)
{
    const size_t length = plutovg_number_length(*it, end);
    if (length == 0 || !plutovg_convert_number(*it, length, number))
        return false;
    *it += length;
    return true;
}

bool plutovg_parse_number(const char** it, const char* end, float* number)
{
    const char* p = *it;
    double value = 0.0;
    /* Works on a copy of the cursor, so a value beyond the float range leaves the caller's
       position unchanged. The negated comparison also refuses NaN. */
    if (!plutovg_parse_double(&p, end, &value) || !(fabs(value) <= FLT_MAX))
        return false;
    *number = (float)value;
    *it = p;
    return true;
}
