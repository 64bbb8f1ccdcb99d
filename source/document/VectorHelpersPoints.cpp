// Rewriting points lists and line end points: a linear number scanner (points texts come from
// files and may be long and hostile), the pair mapping and the writer.
#include "VectorHelpers.h"
#include "VectorHelpersPointsScan.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "Globals.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && isDigit(text[pos]))
        ++pos;
    return pos;
}

// Length of the SVG number starting at `pos`, 0 when none starts there.
std::size_t numberLengthAt(std::string_view text, std::size_t pos) {
    std::size_t p = pos;
    if (p < text.size() && (text[p] == '+' || text[p] == '-'))
        ++p;
    const std::size_t intEnd = skipDigits(text, p);
    bool digits = intEnd > p;
    p = intEnd;
    if (p < text.size() && text[p] == '.') {
        const std::size_t fracEnd = skipDigits(text, p + 1);
        if (fracEnd > p + 1 || digits) {
            digits = digits || fracEnd > p + 1;
            p = fracEnd;
        }
    }
    if (!digits)
        return 0;
    // An exponent belongs to the number only when digits follow it.
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        std::size_t q = p + 1;
        if (q < text.size() && (text[q] == '+' || text[q] == '-'))
            ++q;
        const std::size_t expEnd = skipDigits(text, q);
        if (expEnd > q)
            p = expEnd;
    }
    return p - pos;
}

// A scanned number as a float; false when it lies outside the float range.
bool toFloat(std::string_view number, float& value) {
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    double parsed = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), parsed,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; only overflow is outside the range.
        bool nonZeroDigit = false;
        for (char c : number) {
            if (c == 'e' || c == 'E')
                break;
            if (c >= '1' && c <= '9')
                nonZeroDigit = true;
        }
        const std::size_t e = number.find_first_of("eE");
        const bool negativeExponent = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
        if (!nonZeroDigit || negativeExponent)
            parsed = 0.0;
        else
            return false;
    } else if (result.ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(parsed) || std::fabs(parsed) > FLT_MAX)
        return false;
    value = static_cast<float>(negative ? -parsed : parsed);
    return true;
}

// Reads the pairs of a points list. False when a number is outside the float range; throws
// for an odd count.
bool readPairs(const std::string& points, std::vector<floatPoint>& pairs) {
    const std::vector<std::string_view> numbers = scanPointNumbers(points);
    std::vector<float> values;
    values.reserve(numbers.size());
    for (std::string_view number : numbers) {
        float value = 0.0f;
        if (!toFloat(number, value))
            return false;
        values.push_back(value);
    }
    if (values.size() % 2 != 0)
        throw InvalidPointsError();
    pairs.reserve(values.size() / 2);
    for (std::size_t i = 0; i < values.size(); i += 2)
        pairs.push_back({values[i], values[i + 1]});
    return true;
}

std::string writePairs(const std::vector<floatPoint>& pairs) {
    std::string text;
    for (const floatPoint& p : pairs) {
        if (!text.empty())
            text += ' ';
        text += floatToStringClean(p.x, gDecimalPrecision);
        text += ',';
        text += floatToStringClean(p.y, gDecimalPrecision);
    }
    return text;
}

// One direction of the box mapping; a source of zero extent keeps the scale at 1.
struct AxisMap {
    double from, to, scale;
    AxisMap(float sourceStart, float sourceEnd, float targetStart, float targetEnd)
        : from(sourceStart), to(targetStart), scale(1.0) {
        const double extent = double(sourceEnd) - double(sourceStart);
        if (extent != 0.0)
            scale = (double(targetEnd) - double(targetStart)) / extent;
    }
    float operator()(float v) const { return static_cast<float>((double(v) - from) * scale + to); }
};

}  // namespace

std::vector<std::string_view> scanPointNumbers(std::string_view text) {
    std::vector<std::string_view> numbers;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t length = numberLengthAt(text, pos);
        if (length == 0) {
            ++pos;
            continue;
        }
        numbers.push_back(text.substr(pos, length));
        pos += length;
    }
    return numbers;
}

InvalidPointsError::InvalidPointsError()
    : std::runtime_error("Invalid points attribute: unmatched coordinate pair.") {}

std::string movePolylinePointsV2(const std::string& points, float dx, float dy) {
    std::vector<floatPoint> pairs;
    if (!readPairs(points, pairs))
        return points;
    for (floatPoint& p : pairs) {
        p.x += dx;
        p.y += dy;
    }
    return writePairs(pairs);
}

std::string transformPolylinePoints(const std::string& points, const floatBox& source, const floatBox& target) {
    std::vector<floatPoint> pairs;
    if (!readPairs(points, pairs))
        return points;
    const AxisMap mapX(source.x1, source.x2, target.x1, target.x2);
    const AxisMap mapY(source.y1, source.y2, target.y1, target.y2);
    for (floatPoint& p : pairs)
        p = {mapX(p.x), mapY(p.y)};
    return writePairs(pairs);
}

std::string movePolylinePoints(const std::string& points, float dx, float dy) {
    std::string spaced = points;
    for (char& c : spaced)
        if (c == ',')
            c = ' ';
    std::istringstream in(spaced);
    in.imbue(std::locale::classic());
    std::ostringstream out;
    out.imbue(std::locale::classic());
    float x = 0.0f, y = 0.0f;
    bool first = true;
    while (in >> x >> y) {
        if (!first)
            out << ' ';
        first = false;
        out << (x + dx) << ',' << (y + dy);
    }
    return out.str();
}

void transformLinePointsInBoxes(float& x1, float& y1, float& x2, float& y2, const floatBox& source,
                                const floatBox& target) {
    const AxisMap mapX(source.x1, source.x2, target.x1, target.x2);
    const AxisMap mapY(source.y1, source.y2, target.y1, target.y2);
    x1 = mapX(x1);
    y1 = mapY(y1);
    x2 = mapX(x2);
    y2 = mapY(y2);
}
