// Conversion of a scanned number to a double. std::from_chars is locale-free and correctly
// rounded, and much cheaper than strtod with its locale and rounding machinery, which made it
// the largest single cost of reading an icon's path data.
#include "plutovg-private.h"

#include <charconv>
#include <system_error>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The power of ten of the number's leading significant digit, saturated far beyond any double,
// for a number in the grammar with at least one nonzero digit: from_chars reports overflow and
// underflow alike, and the two must be told apart.
long long leadingPower(const char* p, const char* end)
{
    constexpr long long saturated = 1LL << 40;
    long long power = -1;
    bool seen = false;  // a nonzero digit
    for (; p < end && isDigit(*p); ++p) {
        if (*p != '0')
            seen = true;
        if (seen && power < saturated)
            ++power;
    }
    if (p < end && *p == '.') {
        for (++p; p < end && isDigit(*p); ++p) {
            if (seen)
                break;
            if (*p != '0')
                seen = true;
            else
                --power;
        }
        while (p < end && isDigit(*p))
            ++p;
    }
    long long exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negative = p < end && *p == '-';
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        for (; p < end && isDigit(*p); ++p)
            if (exponent < saturated)
                exponent = exponent * 10 + (*p - '0');
        if (negative)
            exponent = -exponent;
    }
    return power + exponent;
}

// The plain decimals icons are made of ("12.5", "-0.375", "3e-2"): with at most 15 significant
// digits the mantissa is an exact double, and so is a power of ten up to 1e22, so one
// multiplication or division rounds correctly. False for anything else.
bool convertShort(const char* p, const char* end, bool negative, double* number)
{
    static const double powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    unsigned long long mantissa = 0;
    int digits = 0;  // significant digits, leading zeros left out
    int power = 0;
    for (; p < end && isDigit(*p); ++p) {
        if (digits > 0 || *p != '0')
            ++digits;
        mantissa = mantissa * 10 + unsigned(*p - '0');
        if (digits > 15)
            return false;
    }
    if (p < end && *p == '.')
        for (++p; p < end && isDigit(*p); ++p) {
            if (digits > 0 || *p != '0')
                ++digits;
            mantissa = mantissa * 10 + unsigned(*p - '0');
            --power;
            if (digits > 15 || power < -22)
                return false;
        }
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool negativeExponent = p < end && *p == '-';
        if (p < end && (*p == '+' || *p == '-'))
            ++p;
        int exponent = 0;
        for (; p < end && isDigit(*p); ++p) {
            exponent = exponent * 10 + (*p - '0');
            if (exponent > 44)
                return false;
        }
        power += negativeExponent ? -exponent : exponent;
    }
    if (power < -22 || power > 22)
        return false;
    const double value = power < 0 ? double(mantissa) / powers[-power] : double(mantissa) * powers[power];
    *number = negative ? -value : value;
    return true;
}

}  // namespace

extern "C" bool plutovg_convert_number(const char* text, size_t length, double* number)
{
    const char* end = text + length;
    const bool negative = length > 0 && *text == '-';
    // from_chars takes a minus sign but no plus sign.
    const char* first = length > 0 && *text == '+' ? text + 1 : text;
    const char* digits = negative ? first + 1 : first;
    if (convertShort(digits, end, negative, number))
        return true;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(first, end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (leadingPower(digits, end) >= 0)
            return false;  // beyond the largest double
        // Too small for a double: a zero of its sign.
        *number = negative ? -0.0 : 0.0;
        return true;
    }
    if (ec != std::errc() || ptr != end)
        return false;
    *number = value;
    return true;
}
