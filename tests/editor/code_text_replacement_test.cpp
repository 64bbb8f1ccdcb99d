// The one replacement that brings a code page from the text it shows to its new text: only the
// middle that differs, never cutting a character of UTF-8 text in two.
#include "CodeTextReplacement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CodeTextReplacement, ReplacesOnlyTheMiddleThatDiffers)
{
    struct Row {
        const char* shown;
        const char* wanted;
        CodeTextReplacement change;
    };
    const Row rows[] = {
        {"", "", {0, 0, 0}},
        {"<svg x=\"4\"/>", "<svg x=\"4\"/>", {12, 0, 0}},
        {"", "<svg/>", {0, 0, 6}},
        {"<svg/>", "", {0, 6, 0}},
        {"<rect x=\"4\"/>", "<rect x=\"8\"/>", {9, 1, 1}},
        {"<rect x=\"4\"/>", "<rect x=\"12\"/>", {9, 1, 2}},
        {"<rect x=\"12\"/>", "<rect x=\"4\"/>", {9, 2, 1}},
        // Repeated letters: the shared start and the shared end never overlap.
        {"aaa", "aaaa", {3, 0, 1}},
        {"aaaa", "aa", {2, 2, 0}},
        {"abab", "ab", {2, 2, 0}},
        // Characters that share their first byte (é, è) or their last byte (é, ©) are replaced
        // whole.
        {"x\xC3\xA9y", "x\xC3\xA8y", {1, 2, 2}},
        {"\xC3\xA9", "\xC2\xA9", {0, 2, 2}},
        {"a\xC3\xA9", "a\xE2\x9C\x93", {1, 2, 3}},
        {"\xE2\x9C\x93z", "\xE2\x9C\x94z", {0, 3, 3}},
    };
    for (const Row& row : rows) {
        const std::string shown = row.shown;
        const std::string wanted = row.wanted;
        SCOPED_TRACE(shown + " -> " + wanted);
        const CodeTextReplacement change = codeTextReplacement(shown, wanted);
        EXPECT_EQ(change.start, row.change.start);
        EXPECT_EQ(change.removed, row.change.removed);
        EXPECT_EQ(change.inserted, row.change.inserted);
        EXPECT_EQ(change.changesNothing(), shown == wanted);
        // Applied to the shown text, it gives the new text.
        std::string applied = shown;
        applied.replace(change.start, change.removed, wanted.substr(change.start, change.inserted));
        EXPECT_EQ(applied, wanted);
    }
}

TEST(CodeTextReplacement, AChangeInALargeTextTouchesItsOwnBytes)
{
    std::string shown;
    for (int i = 0; i < 5000; ++i)
        shown += "<path d=\"M" + std::to_string(i) + " 2h3\"/>\n";
    std::string wanted = shown;
    const size_t at = wanted.find("M2500 ");
    wanted.replace(at, 5, "M2501.5");
    const CodeTextReplacement change = codeTextReplacement(shown, wanted);
    EXPECT_GE(change.start, at);
    EXPECT_LE(change.removed, 5u);
    EXPECT_LE(change.inserted, 7u);
}

}  // namespace
