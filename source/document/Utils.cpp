/*
 * Converts numbers, colours, line styles and opacities between the program's values and attribute
 * text, snaps and measures points, and keeps the lists of recent colours and gradients. Number
 * text is built in layers: doubleToString formats, doubleToStringTrimmed drops trailing zeros, and
 * floatToStringClean also drops the leading zero. Hex colours are read by readHexColor into a
 * packed 32-bit value, which uint32ToWxColor unpacks. Snapping of points, the colour markers, the
 * recent lists and the precision of opacity text depend on global state or the editor host, so
 * their results can change between equal calls.
 */
#include "Utils.h"

#include "EditorHost.h"
#include "GradientData.h"
#include "Globals.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

// Wide enough for the largest double in fixed notation with the most decimals we allow.
constexpr std::size_t kNumberBufferSize = 400;
// The largest double has 309 digits before the point; with a sign, the point and 20 decimals that
// makes 331 characters, within the buffer's 400. Check that sum again before raising this.
constexpr int kMaxDecimals = 20;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Past the leading blanks and one sign, which sets `negative`.
std::size_t skipBlanksAndSign(std::string_view text, bool& negative)
{
    // The result may equal the text's size when nothing follows, so callers must test it before
    // reading a character. For "  -5" it is 3.
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    return pos;
}

// Puts `item` first in `recents`, dropping an earlier equal entry and whatever lies beyond
// `limit`.
template <typename T, typename Same>
void putFirst(std::vector<T>& recents, const T& item, Same same, std::size_t limit)
{
    // `item` must not refer to an entry of `recents`: the erase would shift or destroy it before
    // the insert copies it. Removing the first match is enough as long as the list held no
    // duplicates before.
    auto found = std::find_if(recents.begin(), recents.end(), [&](const T& entry) { return same(entry, item); });
    if (found != recents.end())
        recents.erase(found);
    recents.insert(recents.begin(), item);
    if (recents.size() > limit)
        recents.resize(limit);
}

int hexDigitValue(wxUniChar c)
{
    const wxUniChar::value_type v = c.GetValue();
    if (v >= '0' && v <= '9')
        return static_cast<int>(v - '0');
    if (v >= 'a' && v <= 'f')
        return static_cast<int>(v - 'a' + 10);
    if (v >= 'A' && v <= 'F')
        return static_cast<int>(v - 'A' + 10);
    return -1;  // anything else, every code beyond ASCII included
}

// The white space that wxString::Trim removes.
bool isTrimmedBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

std::string doubleToString(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    // Infinity and NaN would come out as words that no number attribute accepts, so they are
    // written as zero.
    if (!std::isfinite(value))
        value = 0.0;
    char buffer[kNumberBufferSize];
    // to_chars ignores the locale, so the decimal mark is a point on every desktop.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return "0";
    return std::string(buffer, result.ptr);
}

std::string floatToString(float value, int decimals)
{
    return doubleToString(static_cast<double>(value), decimals);
}

std::string doubleToStringTrimmed(double value, int decimals)
{
    std::string text = doubleToString(value, decimals);
    // Without a point the zeros are significant: "100" must stay, while "100.00" becomes "100" and
    // "1.50" becomes "1.5".
    if (text.find('.') != std::string::npos) {
        std::size_t end = text.size();
        while (end > 0 && text[end - 1] == '0')
            --end;
        if (end > 0 && text[end - 1] == '.')
            --end;
        text.resize(end);
    }
    return text;
}

std::string floatToStringClean(float value, int decimals)
{
    // Trimming has to come first, since the tests below rely on it: 0.5 gives ".5", -0.5 gives
    // "-.5", and -0.001 with two decimals goes from "-0.00" through "-0" to "0".
    std::string text = doubleToStringTrimmed(static_cast<double>(value), decimals);
    if (text.size() >= 2 && text.compare(0, 2, "0.") == 0)
        text.erase(0, 1);
    else if (text.size() >= 3 && text.compare(0, 3, "-0.") == 0)
        text.erase(1, 1);
    else if (text == "-0")
        text = "0";  // a negative too small for the decimals kept is zero, with no sign to show
    return text;
}

uint32_t wxColorToUint32(const wxColour& colour)
{
    // Red sits in the top byte and alpha in the lowest, so opaque red is 0xFF0000FF.
    // uint32ToWxColor and readHexColor rely on the same layout.
    return (static_cast<uint32_t>(colour.Red()) << 24) | (static_cast<uint32_t>(colour.Green()) << 16) |
           (static_cast<uint32_t>(colour.Blue()) << 8) | static_cast<uint32_t>(colour.Alpha());
}

wxString colorToHexString(const wxColour& colour)
{
    if (!colour.IsOk())
        return wxString();
    if (colour.Alpha() == wxALPHA_OPAQUE)
        return wxString::Format("#%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue());
    return wxString::Format("#%02X%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue(), colour.Alpha());
}

std::string colorToAttributeText(const wxColour& colour)
{
    // The markers are colour values themselves, so they must be tested before the hex form, which
    // would write them out as plain colours.
    if (isNoneColorMarker(colour))
        return "none";
    if (isCurrentColorMarker(colour))
        return "currentColor";
    return colorToHexString(colour).ToStdString();
}

wxColour uint32ToWxColor(uint32_t rgba)
{
    return wxColour(static_cast<unsigned char>(rgba >> 24), static_cast<unsigned char>(rgba >> 16),
                    static_cast<unsigned char>(rgba >> 8), static_cast<unsigned char>(rgba));
}

std::optional<uint32_t> readHexColor(const wxString& text, HexColorText form)
{
    // Works on the characters in place: the colour picker reads every keystroke, and its tests
    // read the whole 8-bit cube.
    wxString::const_iterator begin = text.begin(), end = text.end();
    // Typed text is taken as it stands and must begin with '#'; the other forms allow blanks
    // around the colour and may omit the '#'.
    if (form != HexColorText::Typed) {
        while (begin != end && isTrimmedBlank(*begin))
            ++begin;
        while (end != begin && isTrimmedBlank(*(end - 1)))
            --end;
    }
    const bool hash = begin != end && *begin == '#';
    if (hash)
        ++begin;
    else if (form == HexColorText::Typed)
        return std::nullopt;
    const auto count = end - begin;
    // Four or eight digits carry alpha and pass just for HexColorText::WithAlpha.
    const bool withAlpha = count == 4 || count == 8;
    if (count != 3 && count != 6 && !(withAlpha && form == HexColorText::WithAlpha))
        return std::nullopt;
    const bool shortForm = count == 3 || count == 4;
    uint32_t value = 0;
    for (wxString::const_iterator p = begin; p != end; ++p) {
        const int digit = hexDigitValue(*p);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(digit);
        // A short form doubles its digits: "#f80" is read as ff8800 and, with opaque alpha added
        // below, returned as 0xFF8800FF. At most eight digits go in, which fills the 32 bits
        // exactly.
        if (shortForm)
            value = value * 16 + static_cast<uint32_t>(digit);
    }
    return withAlpha ? value : (value << 8) | 0xFFu;
}

bool colorFromHexString(const wxString& text, wxColour& colour)
{
    const std::optional<uint32_t> rgba = readHexColor(text, HexColorText::WithAlpha);
    // On failure `colour` keeps its earlier value.
    if (!rgba)
        return false;
    colour = uint32ToWxColor(*rgba);
    return true;
}

bool isSameColor(const wxColour& a, const wxColour& b)
{
    // Two invalid colours count as equal, an invalid and a valid one do not; the channels are
    // compared just when both are valid.
    if (!a.IsOk() || !b.IsOk())
        return a.IsOk() == b.IsOk();
    return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue() && a.Alpha() == b.Alpha();
}

bool isNoneColorMarker(const wxColour& colour)
{
    // The match is by value, alpha included, so a colour equal to the marker is taken for it
    // wherever it came from.
    return isSameColor(colour, gColorMarkerNone);
}

bool isCurrentColorMarker(const wxColour& colour)
{
    return isSameColor(colour, gColorMarkerCurrentColor);
}

bool isGradientColorMarker(const wxColour& colour)
{
    return isSameColor(colour, gColorMarkerGradient);
}

float SnapTo(float value)
{
    // Rounds to tenths, halves away from zero: 2.34 becomes 2.3.
    return std::roundf(value * 10.0f) / 10.0f;
}

float roundToOneDecimal(float value)
{
    return SnapTo(value);
}

floatPoint roundToOneDecimal(floatPoint point)
{
    return {SnapTo(point.x), SnapTo(point.y)};
}

float SnapToOne(float value)
{
    return std::roundf(value);
}

// Gives the middle of the unit cell that holds the value: 2.9 becomes 2.5 and -0.3 becomes -0.5.
float SnapToHalf(float value)
{
    // The floor, not the truncation: cells left of zero must be as wide as the others.
    return std::floor(value) + 0.5f;
}

floatPoint SnapTo(floatPoint point)
{
    // Without a host there is no grid setting to ask, so the point is rounded to tenths as when
    // the grid is off.
    const EditorHost* host = getEditorHost();
    if (!host || !host->isSnapToGridOn())
        return roundToOneDecimal(point);
    // A stroke reaches half its width to either side, so widths 1 and 3 need a centre line at a
    // half for their edges to fall on whole units: around 2.5 they cover 2 to 3 and 1 to 4. Other
    // widths, and shapes without a stroke, go to whole units.
    if (!isNoneColorMarker(gGlobalStrokeColor) && (gGlobalStrokeWidth == 1.0 || gGlobalStrokeWidth == 3.0))
        return {SnapToHalf(point.x), SnapToHalf(point.y)};
    return {SnapToOne(point.x), SnapToOne(point.y)};
}

floatPoint makeFloatPoint(float x, float y)
{
    return {x, y};
}

float floatDistance(const floatPoint& a, const floatPoint& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool isPointInsideRect(const floatPoint& point, const floatBox& box)
{
    // Points on the edges count as inside. The box must be ordered, x1 <= x2 and y1 <= y2; a
    // reversed one contains nothing.
    return box.x1 <= point.x && point.x <= box.x2 && box.y1 <= point.y && point.y <= box.y2;
}

float calculateAngleFromPoints(const floatPoint& from, const floatPoint& to)
{
    // Degrees from 0 up to, but not including, 360, growing from the x axis towards positive y.
    // From (0, 0) to (0, -1) atan2 gives -90, returned as 270; coincident points give 0.
    float angle = std::atan2(to.y - from.y, to.x - from.x) * 180.0f / 3.1415927f;
    if (angle < 0.0f)
        angle += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself.
    if (angle >= 360.0f)
        angle -= 360.0f;
    return angle;
}

std::optional<LineCap> lineCapFromInt(int value)
{
    // A number that matches no enumerator yields nullopt, where a plain cast would produce an
    // invalid LineCap.
    switch (value) {
    case int(LineCap::butt): return LineCap::butt;
    case int(LineCap::round): return LineCap::round;
    case int(LineCap::square): return LineCap::square;
    default: return std::nullopt;
    }
}

std::optional<LineJoin> lineJoinFromInt(int value)
{
    switch (value) {
    case int(LineJoin::miter): return LineJoin::miter;
    case int(LineJoin::round): return LineJoin::round;
    case int(LineJoin::bevel): return LineJoin::bevel;
    default: return std::nullopt;
    }
}

wxString lineCapAttributeFromType(LineCap cap)
{
    // Butt is SVG's initial value, so it is expressed by empty text; miter is treated alike for
    // joins.
    switch (cap) {
    case LineCap::round: return "round";
    case LineCap::square: return "square";
    case LineCap::butt: break;
    }
    return wxString();
}

wxString lineJoinAttributeFromType(LineJoin join)
{
    switch (join) {
    case LineJoin::round: return "round";
    case LineJoin::bevel: return "bevel";
    case LineJoin::miter: break;
    }
    return wxString();
}

wxString lineCapAttributeFromType(int type)
{
    // An unknown number falls back to butt and so gives empty text as well.
    return lineCapAttributeFromType(lineCapFromInt(type).value_or(LineCap::butt));
}

wxString lineJoinAttributeFromType(int type)
{
    return lineJoinAttributeFromType(lineJoinFromInt(type).value_or(LineJoin::miter));
}

std::string intToOpacity(int percent)
{
    // Full opacity is the SVG default and is written as empty text, which opacityToInt reads back
    // as 100. Below that, 50 gives ".5" when the precision allows a decimal, and negative values
    // give "0".
    if (percent >= 100)
        return std::string();
    percent = std::max(percent, 0);
    return floatToStringClean(static_cast<float>(percent) / 100.0f, gDecimalPrecision);
}

int opacityToInt(const wxString& text)
{
    if (text.empty())
        return 100;
    const std::string narrow = text.ToStdString();
    if (narrow.back() == '%') {
        // A whole number of percent; reading stops at the first character that is no digit.
        bool negative = false;
        std::size_t pos = skipBlanksAndSign(narrow, negative);
        long long value = 0;
        std::size_t digits = 0;
        for (; pos < narrow.size() && std::isdigit(static_cast<unsigned char>(narrow[pos])); ++pos, ++digits) {
            value = value * 10 + (narrow[pos] - '0');
            // Checked after every digit, so a long run of digits cannot overflow `value`.
            if (value > INT_MAX)
                return 100;
        }
        // A lone "%" has no number in it and counts as fully opaque, like other unreadable text.
        if (digits == 0)
            return 100;
        if (negative)
            value = -value;
        return static_cast<int>(std::clamp<long long>(value, 0, 100));
    }
    double value = 0.0;
    if (readLeadingNumber(narrow, value) == 0)
        return 100;
    // Without a percent sign, values from 0 to 1 are fractions and larger ones are taken as
    // percentages already: "0.5" and "50" both give 50, and "1" gives 100.
    if (value >= 0.0 && value <= 1.0)
        value *= 100.0;
    value = std::trunc(value + 0.5);
    // The clamp is done on the double, before the cast, because a huge value would not fit an int.
    return static_cast<int>(std::clamp(value, 0.0, 100.0));
}

void AddColorToRecents(const wxColour& colour)
{
    constexpr std::size_t kMaxRecentColors = 44;
    // Using a colour again moves it to the front; a new one pushes out the oldest once 44 are
    // held.
    putFirst(
        gRecentColors, colour, [](const wxColour& a, const wxColour& b) { return isSameColor(a, b); },
        kMaxRecentColors);
}

void AddGradientToRecents(const GradientData& gradient)
{
    constexpr std::size_t kMaxRecentGradients = 20;
    putFirst(
        gRecentGradients, gradient, [](const GradientData& a, const GradientData& b) { return a.isSameAs(b); },
        kMaxRecentGradients);
}
