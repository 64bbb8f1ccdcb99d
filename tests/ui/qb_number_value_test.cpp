/*
 * Checks how a bounded number takes typed text, steps and new settings: unreadable input is
 * refused and leaves the value alone, while readable input outside the range is pulled to the
 * nearest end.
 */
#include <gtest/gtest.h>

#include "QbControlsNumberValue.h"

#include <cmath>
#include <limits>

TEST(NumberValue, TypedTextIsReadInTheCLocaleAndHeldInRange)
{
    struct Case {
        const char* typed;
        bool taken;
        double value;
    };
    const Case cases[] = {
        {"12.5", true, 12.5}, {" 3 ", true, 3},    {"1,5", true, 1.5},   {"200", true, 100},
        {"-4", true, 0},      {"nan", false, 50},  {"inf", false, 50},   {"1e400", false, 50},
        {"abc", false, 50},   {"", false, 50},     {"1.5.2", false, 50}, {"1,5,2", false, 50},
        {"7x", false, 50},    {"0x10", false, 50}, {"-0", true, 0},      {"1,000.5", false, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts afresh at 50 in 0 to 100, so a refused text must leave 50, whereas
        // "200" is taken and held at 100.
        QbNumberValue number(0, 100, 50, 1, 1);
        EXPECT_EQ(number.setFromText(c.typed), c.taken);
        EXPECT_DOUBLE_EQ(number.value(), c.value);
    }
}

TEST(NumberValue, StepsStayInRangeAndTextHasTheDigits)
{
    QbNumberValue number(0, 10, 9.5, 1, 1);
    EXPECT_DOUBLE_EQ(number.stepped(+1), 10);
    // stepped() only returns a result: after the step up gave 10, the step down still starts from
    // 9.5 and gives 8.5.
    EXPECT_DOUBLE_EQ(number.stepped(-1), 8.5);
    EXPECT_EQ(number.text(), "9.5");
    number.setDigits(0);
    EXPECT_EQ(number.text(), "10");
    number.setDigits(3);
    number.setValue(0);
    // One step below the lower end stays at 0.
    EXPECT_DOUBLE_EQ(number.stepped(-1), 0);

    // A negative that rounds to zero shows as zero.
    QbNumberValue small(-1, 1, -0.0001, 0.1, 2);
    EXPECT_EQ(small.text(), "0.00");

    // Non-finite or negative settings are refused and change nothing.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(number.setValue(nan));
    EXPECT_FALSE(number.setRange(nan, 5));
    EXPECT_FALSE(number.setIncrement(-1));
    EXPECT_FALSE(number.setIncrement(std::numeric_limits<double>::infinity()));
    EXPECT_DOUBLE_EQ(number.value(), 0);
    EXPECT_DOUBLE_EQ(number.maximum(), 10);
    EXPECT_DOUBLE_EQ(number.increment(), 1);

    // A range given upside down, and an initial value outside it.
    QbNumberValue reversed(10, 2, 40, 1);
    // The ends are swapped and 40 is held at 10; the later range of 0 to 4 pulls the stored value
    // down to 4.
    EXPECT_DOUBLE_EQ(reversed.minimum(), 2);
    EXPECT_DOUBLE_EQ(reversed.maximum(), 10);
    EXPECT_DOUBLE_EQ(reversed.value(), 10);
    EXPECT_TRUE(reversed.setRange(0, 4));
    EXPECT_DOUBLE_EQ(reversed.value(), 4);
}
