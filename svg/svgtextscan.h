// Small forward scanners over attribute and style text shared by the style-sheet reader and
// the computed-style readers. White space is space, tab, line feed and carriage return.
#ifndef WXLUNASVG_SVGTEXTSCAN_H
#define WXLUNASVG_SVGTEXTSCAN_H

#include <string_view>

namespace wxlunasvg {

inline bool isSvgSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

inline void skipSvgSpaces(std::string_view& input)
{
    size_t n = 0;
    while (n < input.size() && isSvgSpace(input[n]))
        ++n;
    input.remove_prefix(n);
}

inline std::string_view trimSvgSpaces(std::string_view text)
{
    skipSvgSpaces(text);
    while (!text.empty() && isSvgSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Consumes `delimiter` when the input starts with it.
inline bool skipSvgDelimiter(std::string_view& input, char delimiter)
{
    if (input.empty() || input.front() != delimiter)
        return false;
    input.remove_prefix(1);
    return true;
}

}  // namespace wxlunasvg

#endif  // WXLUNASVG_SVGTEXTSCAN_H
