// The one number reader: SVG grammar, C locale, finite values only.
#include "decimal_comma_locale.h"
#include "svgnumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

using namespace wxlunasvg;

namespace {

// Runs one table through both double readers, so each text fixes how far the leading number
// reaches and whether the text holds nothing but that number.
TEST(NumberReader, LeadingAndWhole)
{
    // Leading white space counts in used, trailing white space does not: "  -3.5e1" uses 8
    // characters, while " 4 " uses 2 and still passes as whole. For "10px" the leading reader
    // takes 2 characters and the whole reader refuses.
    struct Case {
        const char* text;
        std::size_t used;  // 0: no number
        double value;
        bool whole;
    } cases[] = {
        {"12", 2, 12, true},
        {"  -3.5e1", 8, -35, true},
        {"+.5", 3, 0.5, true},
        {"10px", 2, 10, false},
        {"1.", 2, 1, true},
        {" 4 ", 2, 4, true},
        {"", 0, 0, false},
        {"px", 0, 0, false},
        {"--1", 0, 0, false},
        {"+-1", 0, 0, false},
        {".", 0, 0, false},
        {"nan", 0, 0, false},
        {"inf", 0, 0, false},
        {"1e999", 0, 0, false},
        {"-", 0, 0, false},
        // An exponent counts only with digits; a second point starts the next number.
        {"7e", 1, 7, false},
        {"1e+", 1, 1, false},
        {"2em", 1, 2, false},
        {"1.5.5", 3, 1.5, false},
        {"10-5", 2, 10, false},
        {"1E+2", 4, 100, true},
        // No hexadecimal form; values too small to hold are zero.
        {"0x10", 1, 0, false},
        {"1e-400", 6, 0, true},
        {"\v\f2\t", 3, 2, true},
        // Converted exactly, not digit by digit.
        {"0.3", 3, 0.3, true},
        {"1.7976931348623157e308", 22, 1.7976931348623157e308, true},
        {"1.7976931348623159e308", 0, 0, false},
        {"-.e1", 0, 0, false},
        {"0x1p3", 1, 0, false},
        {"infinity", 0, 0, false},
        {"-nan", 0, 0, false},
        // Huge exponents: overflow is no number, underflow is zero, zero stays zero; where the
        // first significant digit stands counts, not the exponent alone.
        {"1e99999999999999999999", 0, 0, false},
        {"1e-99999999999999999999", 23, 0, true},
        {"0e99999999999999999999", 22, 0, true},
        {"0.000e400", 9, 0, true},
        {"0.001e310", 9, 1e307, true},
        {"10000e305", 0, 0, false},
        {"1000e305", 8, 1e308, true},
        {"0.0001e-320", 11, 0, true},
        {"4.9e-324", 8, 4.9406564584124654e-324, true},
        {"2e-324", 6, 0, true},
        {"1e-310", 6, 1e-310, true},
        {"00012.50e-1", 11, 1.25, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // 99 occurs nowhere in the table, so finding it afterwards proves that a refused read left
        // the output untouched.
        double value = 99.0;
        EXPECT_EQ(readLeadingNumber(c.text, value), c.used);
        EXPECT_EQ(value, c.used ? c.value : 99.0);
        double whole = 99.0;
        EXPECT_EQ(readWholeNumber(c.text, whole), c.whole);
        // Checked apart from the leading value because the two can differ: "1.5.5" gives 1.5 as a
        // leading number but must leave 99 here.
        EXPECT_EQ(whole, c.whole ? c.value : 99.0);
    }
    // The table compares with ==, which treats -0.0 and 0.0 as equal, so the sign kept on
    // underflow needs signbit.
    double negativeZero = 1.0;
    ASSERT_EQ(readLeadingNumber("-1e-400", negativeZero), 7u);
    EXPECT_TRUE(negativeZero == 0.0 && std::signbit(negativeZero));
}

// Builds texts that are valid numbers by construction and compares the result bit for bit in
// effect: equal value and equal sign. The fixed seed repeats the same generator sequence on each
// run, and SCOPED_TRACE names the failing text.
TEST(NumberReader, ValuesAreCorrectlyRounded)
{
    // Long mantissas, halfway cases and exponents of every size, read as the C library reads
    // them in the C locale.
    std::mt19937 random(68);
    // The exponents run past both ends of the double range, so overflow and underflow turn up
    // among ordinary values. A coin shows 0 one time in four.
    std::uniform_int_distribution<int> digit(0, 9), digits(1, 40), exponent(-330, 310), coin(0, 3);
    for (int i = 0; i < 20000; ++i) {
        std::string text = coin(random) == 0 ? "-" : "";
        // The whole part has 0 to 39 digits; the fraction is left out about a quarter of the time.
        const int whole = digits(random) - 1, fraction = coin(random) == 0 ? 0 : digits(random);
        for (int d = 0; d < whole; ++d)
            text += char('0' + digit(random));
        // With no whole digits a point and at least one fraction digit are forced, giving for
        // example ".7"; otherwise the text could be empty or a bare exponent, which is no number.
        if (fraction > 0 || whole == 0) {
            text += '.';
            for (int d = 0; d < std::max(fraction, 1); ++d)
                text += char('0' + digit(random));
        }
        if (coin(random) != 0)
            text += "e" + std::to_string(exponent(random));
        SCOPED_TRACE(text);
        // strtod follows the process locale, so this reference holds only while the decimal
        // separator is a point.
        const double expected = std::strtod(text.c_str(), nullptr);
        double value = 0.0;
        // strtod turns overflow into infinity, where the reader must report no number. Underflow
        // stays finite and goes on to the comparisons below.
        if (!std::isfinite(expected)) {
            EXPECT_EQ(readLeadingNumber(text, value), 0u);
            continue;
        }
        ASSERT_EQ(readLeadingNumber(text, value), text.size());
        EXPECT_EQ(value, expected);
        EXPECT_EQ(std::signbit(value), std::signbit(expected));
    }
}

// The float overload has its own range: a value that a double could hold is still refused if it
// overflows a float, while one too small becomes zero.
TEST(NumberReader, FloatsStayInTheFloatRange)
{
    const std::pair<const char*, float> readable[] = {
        {"12px", 12.0f}, {"50%", 50.0f}, {"  -3.5e1", -35.0f}, {"+.5", 0.5f},
        {"1.", 1.0f},    {"7e", 7.0f},   {"3.4e38", 3.4e38f},  {"1e-50", 0.0f},
    };
    for (const auto& [text, expected] : readable) {
        SCOPED_TRACE(text);
        float value = 0.0f;
        ASSERT_NE(readLeadingNumber(text, value), 0u);
        EXPECT_FLOAT_EQ(value, expected);
    }
    // "1e39" is an ordinary double but lies above the largest float, about 3.4e38; "e5" has an
    // exponent without any digits before it.
    for (const char* text : {"", "px", "nan", "inf", ".", "-", "1e39", "e5", "-1e39"}) {
        SCOPED_TRACE(text);
        float value = 42.0f;
        EXPECT_EQ(readLeadingNumber(text, value), 0u);
        EXPECT_EQ(value, 42.0f);
    }
}

TEST(NumberReader, ReadAdvancesPastTheNumberOnly)
{
    // The view is consumed in place: "-.5e1" is -0.5 times 10, and "px" is what remains. The
    // second call fails and must leave the view as it was.
    std::string_view input = "-.5e1px";
    double value = 0.0;
    ASSERT_TRUE(readNumber(input, value));
    EXPECT_EQ(value, -5.0);
    EXPECT_EQ(input, "px");
    EXPECT_FALSE(readNumber(input, value));
    EXPECT_EQ(input, "px");
    // No white space is skipped, and the text need not end where the number does.
    std::string_view spaced = " 1";
    // Unlike readLeadingNumber, which accepts leading blanks, this call leaves them to its caller.
    EXPECT_FALSE(readNumber(spaced, value));
    const std::string digits = "1234";
    // The view covers two characters of a longer digit run, so a reader that ran on to the
    // string's terminator would give 1234 instead of 12.
    std::string_view prefix(digits.data(), 2);
    ASSERT_TRUE(readNumber(prefix, value));
    EXPECT_EQ(value, 12.0);

    // The sign, point and exponent all count, making 8 characters before the x. The 300 nines
    // check that a long digit run is measured in full.
    EXPECT_EQ(numberLength("+1.25e-3x"), 8u);
    EXPECT_EQ(numberLength(".e1"), 0u);
    EXPECT_EQ(numberLength(std::string(300, '9') + "px"), 300u);
}

TEST(NumberReader, ReadsThePointUnderADecimalCommaLocale)
{
    // Must stay alive during the reads below, since they are meant to run under its locale;
    // without that locale the test is skipped.
    DecimalCommaLocale german;
    if (!german.active())
        GTEST_SKIP() << "de_DE.UTF-8 locale not available";
    double value = 0.0;
    EXPECT_EQ(readLeadingNumber("1.5px", value), 3u);
    EXPECT_EQ(value, 1.5);
    float single = 0.0f;
    // The comma ends the number even where the locale uses it as decimal separator, leaving 2 from
    // one character.
    EXPECT_EQ(readLeadingNumber("2,5", single), 1u);
    EXPECT_EQ(single, 2.0f);
}

}  // namespace
