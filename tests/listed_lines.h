#pragma once
// Lines a window built against the fixture that lists them. On a difference the message holds
// the built lines as the fixture writes them (a tab as "\t"), ready to be copied into it,
// instead of a quoted string with every backslash and line end escaped.
#include <gtest/gtest.h>

#include <string>

inline ::testing::AssertionResult listedAs(const std::string& built, const std::string& expected,
                                           const std::string& fixtureName)
{
    if (built == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fixtureName << " differs; the window built:\n" << built;
}
