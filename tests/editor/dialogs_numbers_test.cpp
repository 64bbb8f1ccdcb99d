// The decisions of the parameter frame without a window: which typed texts a number field
// takes, and what the other field of a keep-aspect pair becomes.
#include <gtest/gtest.h>

#include "DialogsAspectRatio.h"
#include "TypedNumber.h"
#include "decimal_comma_locale.h"

#include <cmath>
#include <limits>

namespace {

// Each group of tests feeds a plain function from a table and compares the answer exactly. Typed
// texts go through checkTable into checkTypedNumber, which returns a verdict and writes the number
// to an out parameter. That verdict depends on the limits, the current locale and the value the
// field already shows. The aspect tests cover the other half: aspectRatioOf turns two sizes into a
// ratio or nothing, and pairedAspectValue uses such a ratio to work out the other field, or
// returns nothing when there is no usable number.
struct TypedCase {
    const char* text;
    TypedNumber verdict;
    double value;  // when there is a number
};

void checkTable(const TypedCase* begin, const TypedCase* end, const NumberFieldLimits& limits, double shown)
{
    for (const TypedCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->text);
        // No row expects -12345, so a call that reports a number without writing it fails the
        // comparison below. For notANumber the out value is not looked at, and the 0 in those rows
        // is only a filler.
        double value = -12345.0;
        EXPECT_EQ(checkTypedNumber(wxString::FromUTF8(c->text), limits, shown, value), c->verdict);
        if (c->verdict != TypedNumber::notANumber) {
            EXPECT_EQ(value, c->value);
        }
    }
}

TEST(TypedNumber, WholeFieldOfEightTo512)
{
    const TypedCase cases[] = {
        {"100", TypedNumber::valid, 100},        {"8", TypedNumber::valid, 8},
        {"512", TypedNumber::valid, 512},        {"+20", TypedNumber::valid, 20},
        {"", TypedNumber::notANumber, 0},        {"-", TypedNumber::notANumber, 0},
        {"5000", TypedNumber::outOfRange, 5000}, {"-1", TypedNumber::outOfRange, -1},
        {"1999", TypedNumber::outOfRange, 1999}, {"7", TypedNumber::outOfRange, 7},
        {"513", TypedNumber::outOfRange, 513},   {"1e999", TypedNumber::notANumber, 0},
        {"nan", TypedNumber::notANumber, 0},     {"inf", TypedNumber::notANumber, 0},
        {"12 13", TypedNumber::notANumber, 0},   {"0x10", TypedNumber::notANumber, 0},
        {"abc", TypedNumber::notANumber, 0},
    };
    // Limits are the smallest value, the largest value and the decimals. A number beyond the
    // bounds is still handed back, as 5000 is, while 1e999 does not fit a double and so counts as
    // no number at all.
    checkTable(std::begin(cases), std::end(cases), {8, 512, 0}, 64);
}

TEST(TypedNumber, DecimalFieldReadsTheLocaleSeparator)
{
    const NumberFieldLimits limits{0.01, 3, 2};
    const TypedCase cPoint[] = {
        {"1.5", TypedNumber::valid, 1.5},  {"0.01", TypedNumber::valid, 0.01},
        {"3.00", TypedNumber::valid, 3},   {"3.01", TypedNumber::outOfRange, 3.01},
        {"0", TypedNumber::outOfRange, 0}, {"1.5.", TypedNumber::notANumber, 0},
    };
    checkTable(std::begin(cPoint), std::end(cPoint), limits, 1);

    // The point table has to run before this object exists, because the locale decides which
    // separator is read. If the locale is missing, only the comma rows are skipped.
    DecimalCommaLocale german;
    if (!german.active())
        GTEST_SKIP() << "the German locale is not available";
    // Under a decimal comma both "1,5" and "1.5" give 1.5, but a second separator spoils the text.
    const TypedCase comma[] = {
        {"1,5", TypedNumber::valid, 1.5},      {"1.5", TypedNumber::valid, 1.5},     {"0,01", TypedNumber::valid, 0.01},
        {"3,5", TypedNumber::outOfRange, 3.5}, {"1,5,", TypedNumber::notANumber, 0},
    };
    checkTable(std::begin(comma), std::end(comma), limits, 1);
}

// A field shows its value rounded to its decimals; that text stands for the value it holds.
TEST(TypedNumber, TheFieldsOwnDisplayOfItsValueIsTaken)
{
    // Both bounds have more decimals than the field shows. 0.004 is displayed as "0.00", which
    // read literally lies below the minimum, and 2.996 as "3.00", above the maximum. The value
    // returned is the one held, not the one read.
    const NumberFieldLimits limits{0.004, 2.996, 2};
    double value = 0;
    EXPECT_EQ(checkTypedNumber("0.00", limits, 0.004, value), TypedNumber::valid);
    EXPECT_EQ(value, 0.004);
    EXPECT_EQ(checkTypedNumber("3.00", limits, 2.996, value), TypedNumber::valid);
    EXPECT_EQ(value, 2.996);
    // Typed by the user, not the display of what the field holds.
    EXPECT_EQ(checkTypedNumber("0.00", limits, 1.0, value), TypedNumber::outOfRange);
    // With NaN held, the text cannot stand for the field's value, so 0 is judged by the range
    // alone.
    EXPECT_EQ(checkTypedNumber("0.00", limits, std::nan(""), value), TypedNumber::outOfRange);
}

TEST(AspectPair, OtherFieldFollows)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The ratio is the other field divided by the changed one. Keeping it rounds to a whole number
    // and then applies the bounds: 101 * 0.5 = 50.5 becomes 51, and 1 / 3 rounds to 0 and is
    // raised to 1. Copying keeps 12.5 as it is. An overflowing product gives nothing rather than
    // the upper bound.
    struct Case {
        const char* name;
        AspectPairMode mode;
        double changed, ratio, otherMin, otherMax;
        std::optional<double> expected;
    } cases[] = {
        {"64x32, width 100", AspectPairMode::keepRatio, 100, 32.0 / 64.0, 8, 512, 50.0},
        {"64x32, height 8", AspectPairMode::keepRatio, 8, 64.0 / 32.0, 8, 512, 16.0},
        {"64x32, width 101 rounds", AspectPairMode::keepRatio, 101, 32.0 / 64.0, 8, 512, 51.0},
        {"64x32, width 10 held at the lower bound", AspectPairMode::keepRatio, 10, 32.0 / 64.0, 8, 512, 8.0},
        {"64x32, height 400 held at the upper bound", AspectPairMode::keepRatio, 400, 64.0 / 32.0, 8, 512, 512.0},
        {"3x1, width 1", AspectPairMode::keepRatio, 1, 1.0 / 3.0, 1, 100, 1.0},
        {"copy 100", AspectPairMode::copyValue, 100, 0.5, 1, 1000, 100.0},
        {"copy keeps decimals", AspectPairMode::copyValue, 12.5, 0.5, 1, 1000, 12.5},
        {"copy held at the bound", AspectPairMode::copyValue, 2000, 0.5, 1, 1000, 1000.0},
        {"copy needs no ratio", AspectPairMode::copyValue, 100, nan, 1, 1000, 100.0},
        {"no ratio", AspectPairMode::keepRatio, 100, 0, 8, 512, std::nullopt},
        {"ratio not a number", AspectPairMode::keepRatio, 100, nan, 8, 512, std::nullopt},
        {"ratio infinite", AspectPairMode::keepRatio, 100, inf, 8, 512, std::nullopt},
        {"value not a number", AspectPairMode::keepRatio, nan, 0.5, 8, 512, std::nullopt},
        {"copy of a value not a number", AspectPairMode::copyValue, nan, 0.5, 8, 512, std::nullopt},
        {"product overflows", AspectPairMode::keepRatio, 1e308, 1e10, 8, 512, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pairedAspectValue(c.mode, c.changed, c.ratio, c.otherMin, c.otherMax), c.expected);
    }
}

TEST(AspectPair, RatioOfTwoFields)
{
    EXPECT_EQ(aspectRatioOf(32, 64), 0.5);
    EXPECT_EQ(aspectRatioOf(64, 32), 2.0);
    EXPECT_EQ(aspectRatioOf(0, 64), std::nullopt);
    EXPECT_EQ(aspectRatioOf(32, 0), std::nullopt);
    EXPECT_EQ(aspectRatioOf(std::nan(""), 64), std::nullopt);
    // Both sizes are finite and positive, yet their quotient, 1e600, is beyond a double, so the
    // result has to be tested as well as the inputs.
    EXPECT_EQ(aspectRatioOf(1e300, 1e-300), std::nullopt);
}

}  // namespace
