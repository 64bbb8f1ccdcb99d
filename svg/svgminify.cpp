#include "svgminify.h"

#include "svgnumber.h"

#include "plutovg-readers.h"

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
    plutovg_path_scanner_t scanner;
    plutovg_path_scanner_init(&scanner, data.data(), data.size(), PLUTOVG_PATH_DATA_SVG);
    plutovg_path_token_t token;
    const char* previousEnd = data.data();
    bool lastWasNumber = false;
    for (;;) {
        const plutovg_path_token_type_t type = plutovg_path_scanner_next(&scanner, &token);
        const bool separated = token.begin != previousEnd;
        previousEnd = token.end;
        if (type == PLUTOVG_PATH_TOKEN_END)
            break;
        if (type == PLUTOVG_PATH_TOKEN_ERROR) {
            // From the first thing the reader cannot read on, the rest is kept as written.
            const char* const end = data.data() + data.size();
            if (token.begin < end && !out.empty())
                out += ' ';
            appendCollapsed(out, token.begin, end);
            break;
        }
        if (type == PLUTOVG_PATH_TOKEN_COMMAND) {
            if (separated && !out.empty())
                out += ' ';
            out += *token.begin;
            lastWasNumber = false;
            continue;
        }
        std::string text;
        if (type == PLUTOVG_PATH_TOKEN_FLAG)
            text.assign(1, *token.begin);
        else if (token.in_range)
            text = floatToStringMinified(float(token.value), precision);
        else
            text.assign(token.begin, token.end); // beyond the float range: copied as written
        if (lastWasNumber && text[0] != '-')
            out += ' ';
        out += text;
        lastWasNumber = true;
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
