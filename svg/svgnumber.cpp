/*
 * Puts plutovg's pointer-based number parsers behind string views. The float and double overloads
 * share two templates: one moves the view past the number, the other skips blanks first and
 * returns a count. The whole-text check builds on that count.
 */
#include "svgnumber.h"

#include "plutovg-readers.h"

namespace wxlunasvg {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::size_t blanksAt(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    return pos;
}

// The view moves only after the parser succeeds, so a failed read leaves the caller's input where
// it was.
template <typename Number>
bool readWith(bool (*parse)(const char**, const char*, Number*), std::string_view& input, Number& value)
{
    const char* it = input.data();
    if (!parse(&it, input.data() + input.size(), &value))
        return false;
    input.remove_prefix(std::size_t(it - input.data()));
    return true;
}

// The count includes the leading blanks: " 10px" gives 5 - 2 = 3.
template <typename Number>
std::size_t readLeading(std::string_view text, Number& value)
{
    const std::size_t blanks = blanksAt(text);
    std::string_view rest = text.substr(blanks);
    if (!readNumber(rest, value))
        return 0;
    return text.size() - rest.size();
}

}  // namespace

std::size_t numberLength(std::string_view text)
{
    return plutovg_number_length(text.data(), text.data() + text.size());
}

bool readNumber(std::string_view& input, double& value)
{
    return readWith(plutovg_parse_double, input, value);
}

bool readNumber(std::string_view& input, float& value)
{
    return readWith(plutovg_parse_number, input, value);
}

std::size_t readLeadingNumber(std::string_view text, double& value)
{
    return readLeading(text, value);
}

std::size_t readLeadingNumber(std::string_view text, float& value)
{
    return readLeading(text, value);
}

bool readWholeNumber(std::string_view text, double& value)
{
    double parsed = 0.0;
    const std::size_t used = readLeadingNumber(text, parsed);
    // Zero needs its own test, because a text of blanks alone would otherwise add up to its full
    // size and pass.
    if (used == 0 || used + blanksAt(text.substr(used)) != text.size())
        return false;
    value = parsed;
    return true;
}

}  // namespace wxlunasvg
