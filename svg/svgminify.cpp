#include "svgminify.h"

#include "svgnumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace wxlunasvg {

namespace {

// Enough for the 39 integer digits of the largest float, a sign, a point and the
// decimals below; more decimals than this only print digits a float never holds.
constexpr int kMaxPrecision = 40;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Number of arguments of one group of a path command, 0 for closepath and -1 for a
// byte that is not a command.
int argumentCount(char c)
{
    switch (c) {
    case 'M': case 'm': case 'L': case 'l': case 'T': case 't': return 2;
    case 'H': case 'h': case 'V': case 'v': return 1;
    case 'C': case 'c': return 6;
    case 'S': case 's': case 'Q': case 'q': return 4;
    case 'A': case 'a': return 7;
    case 'Z': case 'z': return 0;
    default: return -1;
    }
}

// Appends text with every run of white space turned into one blank and none at the end.
void appendCollapsed(std::string& out, const char* p, const char* end)
{
    bool pendingBlank = false;
    for (; p < end; ++p) {
        if (isSpace(*p)) {
            pendingBlank = true;
            continue;
        }
        if (pendingBlank && !out.empty())
            out += ' ';
        pendingBlank = false;
        out += *p;
    }
}

} // namespace

std::string floatToStringMinified(float value, int precision)
{
    if (!std::isfinite(value))
        return "0";
    const int decimals = std::clamp(precision, 0, kMaxPrecision);
    char buffer[128];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), double(value),
                                   std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return "0";
    std::string text(buffer, ptr);
    if (decimals > 0 && text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    if (text.size() >= 2 && text[0] == '0' && text[1] == '.')
        text.erase(0, 1);
    else if (text.size() >= 3 && text[0] == '-' && text[1] == '0' && text[2] == '.')
        text.erase(1, 1);
    return text;
}

std::string minifyColor(std::string color)
{
    if ((color.size() != 7 && color.size() != 9) || color[0] != '#')
        return color;
    for (char& c : color)
        c = asciiLower(c);
    for (size_t i = 1; i < color.size(); i += 2) {
        if (color[i] != color[i + 1])
            return color;
    }
    std::string shortForm = "#";
    for (size_t i = 1; i < color.size(); i += 2)
        shortForm += color[i];
    return shortForm;
}

std::string minifyPathData(const std::string& data, int precision)
{
    std::string out;
    out.reserve(data.size());
    const char* p = data.data();
    const char* const end = p + data.size();

    char command = 0;
    int arguments = 0;     // per group of the current command
    int argumentIndex = 0; // position inside the current group
    bool separated = false; // white space or a comma since the last token
    bool lastWasNumber = false;

    while (p < end) {
        const char c = *p;
        if (isSpace(c) || c == ',') {
            separated = true;
            ++p;
            continue;
        }
        const int count = argumentCount(c);
        if (count >= 0) {
            if (separated && !out.empty())
                out += ' ';
            out += c;
            command = c;
            arguments = count;
            argumentIndex = 0;
            separated = false;
            lastWasNumber = false;
            ++p;
            continue;
        }

        // An argument: a number, or a single-character flag in an arc.
        if (arguments <= 0)
            break; // numbers before any command or after a closepath
        std::string token;
        const bool isFlag = (command == 'A' || command == 'a') && (argumentIndex == 3 || argumentIndex == 4);
        if (isFlag) {
            if (c != '0' && c != '1')
                break;
            token.assign(1, c);
            ++p;
        } else {
            const std::size_t length = numberLength(std::string_view(p, std::size_t(end - p)));
            if (length == 0)
                break;
            std::string_view number(p, length);
            float value = 0.0f;
            if (readNumber(number, value))
                token = floatToStringMinified(value, precision);
            else
                token.assign(p, length); // beyond the float range: copied as written
            p += length;
        }
        if (lastWasNumber && token[0] != '-')
            out += ' ';
        out += token;
        lastWasNumber = true;
        separated = false;
        argumentIndex = (argumentIndex + 1) % arguments;
    }

    if (p < end) {
        if (!out.empty())
            out += ' ';
        appendCollapsed(out, p, end);
    }
    return out;
}

std::string minifyNumberText(std::string_view text, int precision)
{
    float value = 0.0f;
    if (readLeadingNumber(text, value) == 0)
        return std::string(text);
    return floatToStringMinified(value, precision);
}

} // namespace wxlunasvg
