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

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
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

// The value rounded to `precision` decimals, shortened as floatToStringMinified promises. A
// result that rounds to zero is written "0", never "-0": the sign of a zero means nothing in
// SVG and only costs a character.
std::string printMinified(double value, int precision)
{
    if (!std::isfinite(value))
        return "0";
    const int decimals = std::clamp(precision, 0, kMaxPrecision);
    char buffer[128];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return "0";
    std::string text(buffer, ptr);
    if (decimals > 0 && text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        return "0";
    if (text.size() >= 2 && text[0] == '0' && text[1] == '.')
        text.erase(0, 1);
    else if (text.size() >= 3 && text[0] == '-' && text[1] == '0' && text[2] == '.')
        text.erase(1, 1);
    return text;
}

// What one number argument of a path command is: a coordinate on the x axis (0) or the y
// axis (1), or neither (-1: arc radii and rotation); whether it belongs to the command's end
// point; whether it is the last argument of its group.
struct ArgumentRole {
    int axis = -1;
    bool endPoint = false;
    bool last = false;
};

ArgumentRole argumentRole(char command, int index)
{
    switch (command) {
    case 'M':
    case 'm':
    case 'L':
    case 'l':
    case 'T':
    case 't': return {index % 2, true, index == 1};
    case 'H':
    case 'h': return {0, true, true};
    case 'V':
    case 'v': return {1, true, true};
    case 'C':
    case 'c': return {index % 2, index >= 4, index == 5};
    case 'S':
    case 's':
    case 'Q':
    case 'q': return {index % 2, index >= 2, index == 3};
    case 'A':
    case 'a':
        if (index >= 5)
            return {index - 5, true, index == 6};
        return {-1, false, false};
    default: return {};
    }
}

bool isRelative(char command)
{
    return command >= 'a' && command <= 'z';
}

// Positions on the grid of the last written decimal, counted in whole units of it (at
// precision 1, 7.25 is 72.5 units and rounds to 72). Whole units are exact in a double up to
// kExactUnits; beyond it (absurd coordinates or precisions) the grid cannot be held.
class DecimalGrid {
public:
    explicit DecimalGrid(int precision)
        : m_precision(std::clamp(precision, 0, kMaxPrecision)), m_unit(std::pow(10.0, m_precision))
    {}

    // The unit nearest to `value`; false when the grid cannot hold it.
    bool nearestUnit(double value, double& unit) const
    {
        const double scaled = value * m_unit;
        if (!std::isfinite(scaled) || std::fabs(scaled) >= kExactUnits)
            return false;
        // A sum of decimal steps carries binary noise (7.25 may arrive as 7.2500000000001):
        // settle it first, so that one position always rounds the same way whichever steps
        // led to it. A sub-path that returns to its start must land on the same unit.
        const double settled = std::fabs(scaled) < kSettledUnits ? std::nearbyint(scaled * kSettle) / kSettle : scaled;
        unit = std::nearbyint(settled);
        return true;
    }

    std::string text(double units) const { return printMinified(units / m_unit, m_precision); }

private:
    static constexpr double kExactUnits = 4503599627370496.0;  // 2^52
    // Noise below a millionth of a unit is dropped; that keeps the product within kExactUnits.
    static constexpr double kSettle = 1e6;
    static constexpr double kSettledUnits = kExactUnits / kSettle;

    int m_precision;
    double m_unit;
};

// Where the pen stands in the original data and in the minified text. Every coordinate is
// written so that the text puts its point at the true absolute position rounded to the
// precision: an absolute one as that rounded position, a relative one as the step from the
// rounded position the text has reached so far. Rounding each relative step on its own would
// add the errors up along a run of short steps (l.096 .063 l.093 .078 becoming l.1 .1 l.1 .1),
// until sub-paths drift and their closing segments no longer meet.
class RoundedPen {
public:
    explicit RoundedPen(int precision) : m_precision(precision), m_grid(precision) {}

    // The text of the number argument `value` at `index` of `command`'s group.
    std::string argument(char command, int index, double value)
    {
        if (m_lost)
            return printMinified(value, m_precision);
        const ArgumentRole role = argumentRole(command, index);
        if (index == 0)
            m_next = m_current;
        double units = 0.0;
        if (role.axis < 0) {
            if (!m_grid.nearestUnit(value, units))
                return lose(value);
            return m_grid.text(units);
        }
        const bool relative = isRelative(command);
        const double position = (relative ? m_current.exact[role.axis] : 0.0) + value;
        if (!m_grid.nearestUnit(position, units))
            return lose(value);
        const std::string text = m_grid.text(relative ? units - m_current.units[role.axis] : units);
        if (role.endPoint) {
            m_next.exact[role.axis] = position;
            m_next.units[role.axis] = units;
        }
        if (role.last) {
            m_current = m_next;
            if (command == 'M' || command == 'm')
                m_start = m_current;
        }
        return text;
    }

    // A close puts the pen back at the start of its sub-path.
    void close() { m_current = m_start; }

    // From here on the positions are unknown (a number beyond the float range, which also
    // stops a renderer): every further number is rounded on its own.
    void lose() { m_lost = true; }

private:
    struct Position {
        double exact[2] = {0.0, 0.0};  // in the original data
        double units[2] = {0.0, 0.0};  // in the minified text, on the grid
    };

    std::string lose(double value)
    {
        lose();
        return printMinified(value, m_precision);
    }

    int m_precision;
    DecimalGrid m_grid;
    bool m_lost = false;
    Position m_current;
    Position m_start;  // of the current sub-path
    Position m_next;   // end point of the group being read
};

}  // namespace

std::string floatToStringMinified(float value, int precision)
{
    return printMinified(double(value), precision);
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
    RoundedPen pen(precision);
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
            if (*token.begin == 'Z' || *token.begin == 'z')
                pen.close();
            lastWasNumber = false;
            continue;
        }
        std::string text;
        if (type == PLUTOVG_PATH_TOKEN_FLAG)
            text.assign(1, *token.begin);
        else if (!token.in_range) {
            text.assign(token.begin, token.end);  // beyond the float range: copied as written
            pen.lose();
        } else
            text = pen.argument(token.command, token.index, token.value);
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

}  // namespace wxlunasvg
