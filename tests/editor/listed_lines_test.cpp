// The message of a built list that differs from its fixture marks the lines where the two part,
// numbered, before the whole built list: a line left out, one added and one worded otherwise.
#include "listed_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ListedLines, TheMessageMarksWhereTheBuiltLinesPartFromTheFixture)
{
    const std::string listed = "File\n  6001 New\n  6002 Open\n  6003 Save\nEdit\n  6024 Redo\n";
    const struct {
        const char* name;
        std::string built;
        std::string marked;
    } cases[] = {
        {"a line left out", "File\n  6001 New\n  6003 Save\nEdit\n  6024 Redo\n",
         "  expected 3:   6002 Open\n  built    (no line at 3)\n"},
        {"a line added", "File\n  6001 New\n  6002 Open\n  6003 Save\n  6099 Foo\nEdit\n  6024 Redo\n",
         "  expected (no line at 5)\n  built    5:   6099 Foo\n"},
        {"a line worded otherwise", "File\n  6001 New\n  6002 Open\n  6003 Save\nEdit\n  6024 Redo\tCtrl+Y\n",
         "  expected 6:   6024 Redo\n  built    6:   6024 Redo\tCtrl+Y\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listed_lines::differenceOf(c.built, listed), c.marked);
        const ::testing::AssertionResult result = listedAs(c.built, listed, "menu-bar.txt");
        ASSERT_FALSE(result);
        const std::string message = result.message();
        EXPECT_NE(message.find(c.marked), std::string::npos) << message;
        // The whole built list follows, ready to be copied.
        EXPECT_EQ(message.substr(message.size() - c.built.size()), c.built) << message;
    }
    EXPECT_TRUE(listedAs(listed, listed, "menu-bar.txt"));
}

}  // namespace
