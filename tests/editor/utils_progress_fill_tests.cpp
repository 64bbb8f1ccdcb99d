/*
 * Checks how a progress bar turns value and range into a ratio, and that ratio into a filled width
 * and a tone. Both come from the same ratio, so they cannot disagree about how full the bar is.
 */
#include <gtest/gtest.h>

#include "UtilsProgressFill.h"

#include <climits>

TEST(ProgressFill, WidthAndToneFollowTheRatio)
{
    struct Case {
        const char* name;
        int value, range, width;
        int filled;
        ProgressFillTone tone;
    };
    // The tone changes at 0.7 and again at 1. One of 3 on a width of 200 is 66.7, rounded to 67. A
    // bar without width still has a tone, since the tone depends on the ratio alone.
    const Case cases[] = {
        {"empty", 0, 100, 200, 0, ProgressFillTone::Fill},
        {"69 of 100", 69, 100, 200, 138, ProgressFillTone::Fill},
        {"70 of 100 warns", 70, 100, 200, 140, ProgressFillTone::Warn},
        {"99 of 100", 99, 100, 200, 198, ProgressFillTone::Warn},
        {"full", 100, 100, 200, 200, ProgressFillTone::Err},
        {"a third rounds up", 1, 3, 200, 67, ProgressFillTone::Fill},
        {"range 0 counts as 1", 1, 0, 200, 200, ProgressFillTone::Err},
        {"value above a shrunk range", 100, 50, 200, 200, ProgressFillTone::Err},
        // INT_MAX · 200 does not fit an int: the bar is full, not garbage.
        {"huge ratio", INT_MAX, 1, 200, 200, ProgressFillTone::Err},
        {"huge ratio, huge width", INT_MAX, 1, INT_MAX, INT_MAX, ProgressFillTone::Err},
        {"no width", 50, 100, 0, 0, ProgressFillTone::Fill},
        {"negative width", 50, 100, -5, 0, ProgressFillTone::Fill},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double ratio = progressRatio(c.value, c.range);
        EXPECT_EQ(progressFillWidth(ratio, c.width), c.filled);
        EXPECT_EQ(progressFillTone(ratio), c.tone);
    }
}
