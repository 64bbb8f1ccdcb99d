#pragma once
// Lines a window built against the fixture that lists them. On a difference the message first
// marks where the two part: the fixture's lines and the built ones between what they share at
// the start and at the end, each with its line number, so that a line missing, added or worded
// otherwise stands out of a list of ninety. Then it holds all the built lines as the fixture
// writes them (a tab as "\t"), ready to be copied into it, instead of a quoted string with every
// backslash and line end escaped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

namespace listed_lines {

inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The differing run of one side, from index `from` up to (not including) `to`, marked with
// `mark` and numbered from 1; at most `shown` lines of it, and how many more there are.
inline void markRun(std::ostream& out, const std::vector<std::string>& lines, std::size_t from, std::size_t to,
                    const char* mark)
{
    constexpr std::size_t shown = 12;
    if (from == to)
        out << "  " << mark << " (no line at " << from + 1 << ")\n";
    for (std::size_t i = from; i < to && i < from + shown; ++i)
        out << "  " << mark << " " << i + 1 << ": " << lines[i] << "\n";
    if (to - from > shown)
        out << "  " << mark << " ... and " << to - from - shown << " more\n";
}

// Where the built lines part from the expected ones, as the message shows it; empty when they
// are the same.
inline std::string differenceOf(const std::string& built, const std::string& expected)
{
    const std::vector<std::string> made = linesOf(built), listed = linesOf(expected);
    std::size_t head = 0;
    while (head < made.size() && head < listed.size() && made[head] == listed[head])
        ++head;
    std::size_t tail = 0;
    while (tail < made.size() - head && tail < listed.size() - head &&
           made[made.size() - 1 - tail] == listed[listed.size() - 1 - tail])
        ++tail;
    if (head == made.size() && head == listed.size())
        return built == expected ? std::string() : "  (the same lines; the end of the text differs)\n";
    std::ostringstream out;
    markRun(out, listed, head, listed.size() - tail, "expected");
    markRun(out, made, head, made.size() - tail, "built   ");
    return out.str();
}

}  // namespace listed_lines

inline ::testing::AssertionResult listedAs(const std::string& built, const std::string& expected,
                                           const std::string& fixtureName)
{
    if (built == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fixtureName << " differs from what the window built:\n"
                                         << listed_lines::differenceOf(built, expected) << "The window built, whole:\n"
                                         << built;
}
