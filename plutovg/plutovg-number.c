/* The number reader: the SVG grammar, converted in the C locale. */
#define _GNU_SOURCE
#include "plutovg-private.h"
#include "plutovg-readers.h"

#include <errno.h>
#include <float.h>
#include <locale.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>

static locale_t c_locale;
static pthread_once_t c_locale_once = PTHREAD_ONCE_INIT;

static void make_c_locale(void)
{
    c_locale = newlocale(LC_NUMERIC_MASK, "C", (locale_t)0);
}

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
        if (exponent > q)
            p = exponent;
    }
    return (size_t)(p - it);
}

/* The grammar above is a subset of what strtod takes, so converting the scanned text gives the
   correctly rounded value; strtod_l with the C locale keeps a decimal-comma locale of the
   process out. The text is copied because it need not end where the number does. */
static bool convert(const char* text, size_t length, double* number)
{
    pthread_once(&c_locale_once, make_c_locale);
    if (c_locale == (locale_t)0)
        return false;
    char small[64];
    char* buffer = length < sizeof(small) ? small : malloc(length + 1);
    if (buffer == NULL)
        return false;
    memcpy(buffer, text, length);
    buffer[length] = '\0';
    errno = 0;
    const double value = strtod_l(buffer, NULL, c_locale);
    const bool overflow = errno == ERANGE && fabs(value) > 1.0;
    if (buffer != small)
        free(buffer);
    if (overflow || !isfinite(value))
        return false;
    *number = value;
    return true;
}

bool plutovg_parse_double(const char** it, const char* end, double* number)
{
    const size_t length = plutovg_number_length(*it, end);
    if (length == 0 || !convert(*it, length, number))
        return false;
    *it += length;
    return true;
}

bool plutovg_parse_number(const char** it, const char* end, float* number)
{
    const char* p = *it;
    double value = 0.0;
    if (!plutovg_parse_double(&p, end, &value) || !(fabs(value) <= FLT_MAX))
        return false;
    *number = (float)value;
    *it = p;
    return true;
}
