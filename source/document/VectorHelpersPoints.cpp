// Rewriting points lists and line end points: the numbers of a points list found in one linear
// pass with the shared number reader (points texts come from files and may be long and
// hostile), the pair mapping and the writer.
#include "VectorHelpers.h"
#include "VectorHelpersPointsScan.h"
#include "svgnumber.h"

#include <cmath>
#include <sstream>

#include "Globals.h"

namespace {

// Reads the pairs of a points list. False when a number is outside the float range or the
// count is odd (`unmatched` then set).
bool readPairs(const std::string& points, std::vector<floatPoint>& pairs, bool& unmatched)
{
    const std::vector<std::string_view> numbers = scanPointNumbers(points);
    std::vector<float> values;
    values.reserve(numbers.size());
    for (std::string_view number : numbers) {
        float value = 0.0f;
        if (!wxlunasvg::readNumber(number, value))
            return false;
        values.push_back(value);
    }
    unmatched = values.size() % 2 != 0;
    if (unmatched)
        return false;
    pairs.reserve(values.size() / 2);
    for (std::size_t i = 0; i < values.size(); i += 2)
        pairs.push_back({values[i], values[i + 1]});
    return true;
}

std::string writePairs(const std::vector<floatPoint>& pairs)
{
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

// Maps every pair; false when a mapped number is not finite, which writePairs would turn
// into a silent "0".
bool mapPairs(std::vector<floatPoint>& pairs, const std::function<floatPoint(floatPoint)>& mapping)
{
    for (floatPoint& p : pairs) {
        p = mapping(p);
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return false;
    }
    return true;
}

// One direction of the box mapping; a source of zero extent keeps the scale at 1.
struct AxisMap {
    double from, to, scale;
    AxisMap(float sourceStart, float sourceEnd, float targetStart, float targetEnd)
        : from(sourceStart), to(targetStart), scale(1.0)
    {
        const double extent = double(sourceEnd) - double(sourceStart);
        if (extent != 0.0)
            scale = (double(targetEnd) - double(targetStart)) / extent;
    }
    float operator()(float v) const { return static_cast<float>((double(v) - from) * scale + to); }
};

}  // namespace

std::vector<std::string_view> scanPointNumbers(std::string_view text)
{
    std::vector<std::string_view> numbers;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t length = wxlunasvg::numberLength(text.substr(pos));
        if (length == 0) {
            ++pos;
            continue;
        }
        numbers.push_back(text.substr(pos, length));
        pos += length;
    }
    return numbers;
}

const char* const kUnmatchedPointsFailure = "Invalid points attribute: unmatched coordinate pair.";

Result<std::string> movePolylinePointsV2(const std::string& points, float dx, float dy)
{
    return mapPolylinePoints(points, [dx, dy](floatPoint p) { return floatPoint{p.x + dx, p.y + dy}; });
}

Result<std::string> transformPolylinePoints(const std::string& points, const floatBox& source, const floatBox& target)
{
    const AxisMap mapX(source.x1, source.x2, target.x1, target.x2);
    const AxisMap mapY(source.y1, source.y2, target.y1, target.y2);
    return mapPolylinePoints(points, [&](floatPoint p) { return floatPoint{mapX(p.x), mapY(p.y)}; });
}

Result<std::string> mapPolylinePoints(const std::string& points, const std::function<floatPoint(floatPoint)>& mapping)
{
    std::vector<floatPoint> pairs;
    bool unmatched = false;
    if (!readPairs(points, pairs, unmatched))
        return unmatched ? Result<std::string>(fail(kUnmatchedPointsFailure)) : points;
    if (!mapPairs(pairs, mapping))
        return points;
    return writePairs(pairs);
}

std::string movePolylinePoints(const std::string& points, float dx, float dy)
{
    std::string_view rest = points;
    auto readValue = [&rest](float& value) {
        while (!rest.empty() && std::string_view(" \t\n\r\f\v,").find(rest.front()) != std::string_view::npos)
            rest.remove_prefix(1);
        return wxlunasvg::readNumber(rest, value);
    };
    std::ostringstream out;
    out.imbue(std::locale::classic());
    float x = 0.0f, y = 0.0f;
    bool first = true;
    while (readValue(x) && readValue(y)) {
        if (!first)
            out << ' ';
        first = false;
        out << (x + dx) << ',' << (y + dy);
    }
    return out.str();
}

void transformLinePointsInBoxes(float& x1, float& y1, float& x2, float& y2, const floatBox& source,
                                const floatBox& target)
{
    const AxisMap mapX(source.x1, source.x2, target.x1, target.x2);
    const AxisMap mapY(source.y1, source.y2, target.y1, target.y2);
    x1 = mapX(x1);
    y1 = mapY(y1);
    x2 = mapX(x2);
    y2 = mapY(y2);
}
