/*
 * Turns attribute text into typed values and later resolves some of them to numbers a renderer can
 * use. Most parsers trim white space, read numbers through parseNumber, which advances a view past
 * what it read, and then judge whatever text is left as a unit, a separator or an error. Single
 * values are built in locals and stored once the text is accepted, whereas the lists clear
 * themselves first and keep the items read before an error. Relative lengths keep their unit until
 * LengthContext resolves them, and SVGPreserveAspectRatio turns a viewBox and a viewport into a
 * transform, a clip or a pair of fitted rectangles.
 */
#include "svgproperty.h"
#include "svgelement.h"
#include "svgnumber.h"
#include "svgtextscan.h"

#include <algorithm>
#include <cmath>

namespace wxlunasvg {

namespace {

// A plain range test, so the result depends neither on the locale nor on the signedness of char.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool skipString(std::string_view& input, std::string_view text)
{
    // substr clamps at the end of the view, so an input shorter than the text compares unequal
    // instead of reading past the end.
    if (input.substr(0, text.size()) == text) {
        input.remove_prefix(text.size());
        return true;
    }
    return false;
}

// Whitespace, at most one comma, whitespace; true when anything was skipped.
bool skipSeparator(std::string_view& input)
{
    // The size before skipping is the only record kept; callers that require a separator test the
    // result, the others ignore it.
    const size_t before = input.size();
    skipSvgSpaces(input);
    if (skipSvgDelimiter(input, ','))
        skipSvgSpaces(input);
    return input.size() != before;
}

}  // namespace

bool parseNumber(std::string_view& input, float& number)
{
    // Reading happens on a copy, so a failure at any later check leaves both the caller's view and
    // its number untouched.
    std::string_view rest = input;
    float value = 0.f;
    if (!readNumber(rest, value))
        return false;
    // CSS is stricter than path data: a point needs digits after it ("5.", "5.e1"), and an
    // exponent that was begun must be finished ("1e+", "1ea"); "em" and "ex" are units.
    const std::string_view text = input.substr(0, input.size() - rest.size());
    // `text` is just the part that was consumed: for "12.5px" it is "12.5" and `rest` is "px".
    const size_t point = text.find('.');
    if (point != std::string_view::npos && (point + 1 == text.size() || !isDigit(text[point + 1])))
        return false;
    // A lone trailing "e" passes here and stays in the input, where the caller meets it as an
    // unknown unit or a bad next item. "1em" passes with "em" left over.
    if (rest.size() >= 2 && (rest[0] == 'e' || rest[0] == 'E') && rest[1] != 'm' && rest[1] != 'x')
        return false;
    number = value;
    input = rest;
    return true;
}

// White space inside the text is kept, only the ends are trimmed. The characters are copied, so
// the value does not depend on the lifetime of the input, and parsing cannot fail.
bool SVGString::parse(std::string_view input)
{
    input = trimSvgSpaces(input);
    m_value.assign(input);
    return true;
}

namespace {

template <typename Enum>
struct Keyword {
    std::string_view name;
    Enum value;
};

// Linear search with an exact, case-sensitive match on the whole trimmed text. `value` is written
// only on a match, so the enumeration members passed in directly keep their old value on failure.
template <typename Enum, size_t N>
bool parseKeyword(std::string_view input, const Keyword<Enum> (&keywords)[N], Enum& value)
{
    input = trimSvgSpaces(input);
    for (const auto& keyword : keywords) {
        if (keyword.name == input) {
            value = keyword.value;
            return true;
        }
    }
    return false;
}

constexpr Keyword<SpreadMethod> kSpreadMethods[] = {
    {"pad", SpreadMethod::Pad}, {"reflect", SpreadMethod::Reflect}, {"repeat", SpreadMethod::Repeat}};
constexpr Keyword<Units> kUnits[] = {{"userSpaceOnUse", Units::UserSpaceOnUse},
                                     {"objectBoundingBox", Units::ObjectBoundingBox}};
constexpr Keyword<MarkerUnits> kMarkerUnits[] = {{"strokeWidth", MarkerUnits::StrokeWidth},
                                                 {"userSpaceOnUse", MarkerUnits::UserSpaceOnUse}};

}  // namespace

// The header only declares parse() for the template, so each enumeration type used with it needs a
// keyword table and a specialisation like this one.
template <>
bool SVGEnumeration<SpreadMethod>::parse(std::string_view input)
{
    return parseKeyword(input, kSpreadMethods, m_value);
}

template <>
bool SVGEnumeration<Units>::parse(std::string_view input)
{
    return parseKeyword(input, kUnits, m_value);
}

template <>
bool SVGEnumeration<MarkerUnits>::parse(std::string_view input)
{
    return parseKeyword(input, kMarkerUnits, m_value);
}

// Stores degrees whatever the unit. The two keywords set the value to 0 and are told apart from a
// real angle of 0 by the orient type alone, so readers must check that type first.
bool SVGAngle::parse(std::string_view input)
{
    input = trimSvgSpaces(input);
    if (input == "auto") {
        m_value = 0.f;
        m_orientType = OrientType::Auto;
        return true;
    }
    if (input == "auto-start-reverse") {
        m_value = 0.f;
        m_orientType = OrientType::AutoStartReverse;
        return true;
    }

    float value = 0.f;
    if (!parseNumber(input, value))
        return false;
    // parseNumber has moved `input` to the unit, which must match exactly. 100grad gives 100 * 0.9
    // = 90, and 0.25turn gives 0.25 * 360 = 90.
    if (input.empty() || input == "deg") {
    } else if (input == "grad") {
        value *= 0.9f;
    } else if (input == "rad") {
        value *= 57.2957763671875f;
    } else if (input == "turn") {
        value *= 360.f;
    } else {
        return false;
    }

    m_value = value;
    m_orientType = OrientType::Angle;
    return true;
}

bool Length::parse(std::string_view input, LengthNegativeMode mode)
{
    input = trimSvgSpaces(input);
    float value = 0.f;
    if (!parseNumber(input, value))
        return false;
    // Tested before any conversion, which is enough because all the unit factors are positive.
    // "-0" passes, since it does not compare below zero.
    if (value < 0.f && mode == LengthNegativeMode::Forbid)
        return false;

    // Px is the starting unit because every absolute unit is scaled to pixels and keeps it: 12pt
    // becomes 12 * 96 / 72 = 16. Percent, em and ex keep their raw number, as they depend on an
    // element not known here.
    LengthUnits units = LengthUnits::Px;
    if (input.empty()) {
        units = LengthUnits::None;
    } else if (input == "%") {
        units = LengthUnits::Percent;
    } else if (input == "px") {
    } else if (input == "in") {
        value *= 96.f;
    } else if (input == "cm") {
        value *= 96.f / 2.54f;
    } else if (input == "mm") {
        value *= 96.f / 25.4f;
    } else if (input == "pt") {
        value *= 96.f / 72.f;
    } else if (input == "pc") {
        value *= 96.f / 6.f;
    } else if (input == "em") {
        units = LengthUnits::Em;
    } else if (input == "ex") {
        units = LengthUnits::Ex;
    } else {
        return false;
    }

    // A unit conversion can push a huge number past the float range.
    if (!std::isfinite(value))
        return false;
    m_value = value;
    m_units = units;
    return true;
}

// Without an element the font size is taken as 12, and an ex counts as half an em, so 2ex then
// gives 12.
float LengthContext::valueForLength(const Length& length, LengthDirection direction) const
{
    switch (length.units()) {
    case LengthUnits::None:
    case LengthUnits::Px: return length.value();
    case LengthUnits::Em: return length.value() * (m_element ? m_element->fontSize() : 12.f);
    case LengthUnits::Ex: return length.value() * (m_element ? m_element->fontSize() : 12.f) * 0.5f;
    case LengthUnits::Percent:
        // In bounding-box units a percentage is a plain fraction, 50% giving 0.5, and the viewport
        // plays no part; the caller's mapping onto the box supplies the scale.
        if (m_units == Units::ObjectBoundingBox)
            return length.value() / 100.f;
        return length.value() * viewportDimension(direction) / 100.f;
    }
    return length.value();
}

// Without an element the viewport is 300 by 150. The diagonal is divided by the square root of 2,
// so that a square viewport yields its own side: 100 by 100 gives 141.42 / 1.41421 = 100.
float LengthContext::viewportDimension(LengthDirection direction) const
{
    const Size viewport = m_element ? m_element->currentViewportSize() : Size(300, 150);
    switch (direction) {
    case LengthDirection::Horizontal: return viewport.w;
    case LengthDirection::Vertical: return viewport.h;
    case LengthDirection::Diagonal: break;
    }
    return std::sqrt(viewport.w * viewport.w + viewport.h * viewport.h) / 1.4142135f;
}

bool SVGLengthList::parse(std::string_view input)
{
    m_values.clear();
    while (!input.empty()) {
        size_t count = 0;
        // Each item is cut out before parsing because Length::parse accepts nothing after the
        // unit: "10px,5%" is handed over as "10px" and then "5%".
        while (count < input.size() && input[count] != ',' && !isSvgSpace(input[count]))
            ++count;
        if (count == 0)
            break;
        Length value;
        if (!value.parse(input.substr(0, count), m_negativeMode))
            return false;
        input.remove_prefix(count);
        skipSeparator(input);
        m_values.push_back(value);
    }
    return true;
}

// Text left over after the number is an error, so "5px" fails and the old value stays.
bool SVGNumber::parse(std::string_view input)
{
    input = trimSvgSpaces(input);
    float value = 0.f;
    if (!parseNumber(input, value) || !input.empty())
        return false;
    m_value = value;
    return true;
}

bool SVGNumberPercentage::parse(std::string_view input)
{
    input = trimSvgSpaces(input);
    float value = 0.f;
    if (!parseNumber(input, value))
        return false;
    // The division comes before the clamp, so 150% becomes 1.5 and is stored as 1, while a plain
    // -0.2 is stored as 0.
    if (skipSvgDelimiter(input, '%'))
        value /= 100.f;
    if (!input.empty())
        return false;
    m_value = std::clamp(value, 0.f, 1.f);
    return true;
}

// On an error the numbers already read remain: "1 2 x" returns false with 1 and 2 in the list. The
// separator takes one comma at most, so a second one in a row stops the reading.
bool SVGNumberList::parse(std::string_view input)
{
    m_values.clear();
    skipSvgSpaces(input);
    while (!input.empty()) {
        float value = 0.f;
        if (!parseNumber(input, value))
            return false;
        skipSeparator(input);
        m_values.push_back(value);
    }
    return true;
}

// The result reports whether the whole text was valid, not whether the value changed: the old path
// is replaced even when false is returned.
bool SVGPath::parse(std::string_view input)
{
    // Unlike other single-valued properties, path data with an error is not dropped: SVG draws
    // what came before the error, and so do the editable path and the renderer.
    Path value;
    const bool whole = value.parse(input.data(), input.size());
    if (whole || !value.isEmpty())
        m_value = std::move(value);
    else
        m_value = Path();  // an error before the first segment: nothing is drawn
    return whole;
}

bool SVGPoint::parse(std::string_view input)
{
    input = trimSvgSpaces(input);
    Point value;
    // An empty rest means the y coordinate is absent. Only white space is skipped before y, so a
    // comma between the two coordinates is rejected.
    if (!parseNumber(input, value.x) || input.empty())
        return false;
    skipSvgSpaces(input);
    if (!parseNumber(input, value.y) || !input.empty())
        return false;
    m_value = value;
    return true;
}

bool SVGPointList::parse(std::string_view input)
{
    m_values.clear();
    skipSvgSpaces(input);
    while (!input.empty()) {
        Point value;
        if (!parseNumber(input, value.x))
            return false;
        // Within a pair a separator is required, so "10-5" is rejected, while the one after y is
        // optional. A missing last y also ends here: "1,2 3" returns false and keeps the point (1,
        // 2).
        if (input.empty() || !(isSvgSpace(input.front()) || input.front() == ','))
            return false;
        skipSeparator(input);
        if (!parseNumber(input, value.y))
            return false;
        m_values.push_back(value);
        skipSeparator(input);
    }
    return true;
}

bool SVGRect::parse(std::string_view input)
{
    input = trimSvgSpaces(input);
    float values[4];
    for (int i = 0; i < 4; ++i) {
        // The separator is required between numbers but not before the first; "0 0-10 5" therefore
        // fails at the third number.
        if (i > 0 && !skipSeparator(input))
            return false;
        if (!parseNumber(input, values[i]))
            return false;
    }
    // Zero sizes are accepted here although getTransform divides by them, so callers have to
    // exclude them before fitting.
    if (!input.empty() || values[2] < 0.f || values[3] < 0.f)
        return false;
    m_value = Rect(values[0], values[1], values[2], values[3]);
    return true;
}

bool SVGTransform::parse(std::string_view input)
{
    Transform value;
    // A failed list leaves the transform as it was.
    if (!value.parse(input.data(), input.size()))
        return false;
    m_value = value;
    return true;
}

bool SVGPreserveAspectRatio::parse(std::string_view input)
{
    static constexpr Keyword<AlignType> kAligns[] = {
        {"none", AlignType::None},         {"xMinYMin", AlignType::xMinYMin}, {"xMidYMin", AlignType::xMidYMin},
        {"xMaxYMin", AlignType::xMaxYMin}, {"xMinYMid", AlignType::xMinYMid}, {"xMidYMid", AlignType::xMidYMid},
        {"xMaxYMid", AlignType::xMaxYMid}, {"xMinYMax", AlignType::xMinYMax}, {"xMidYMax", AlignType::xMidYMax},
        {"xMaxYMax", AlignType::xMaxYMax}};

    skipSvgSpaces(input);
    if (input.empty())
        return false;

    AlignType align = AlignType::xMidYMid;
    bool found = false;
    // The check on the following character keeps a longer word from matching by its prefix. It
    // also leaves `input` at the white space before an optional "meet" or "slice".
    for (const auto& keyword : kAligns) {
        // The keyword must end here: followed by nothing or whitespace.
        if (input.substr(0, keyword.name.size()) == keyword.name &&
            (input.size() == keyword.name.size() || isSvgSpace(input[keyword.name.size()]))) {
            align = keyword.value;
            input.remove_prefix(keyword.name.size());
            found = true;
            break;
        }
    }
    if (!found)
        return false;

    skipSvgSpaces(input);
    MeetOrSlice scale = MeetOrSlice::Meet;
    if (skipString(input, "meet")) {
        scale = MeetOrSlice::Meet;
    } else if (skipString(input, "slice")) {
        scale = MeetOrSlice::Slice;
    }
    // Anything still left is an error, which also rejects a run-on such as "meetslice". Nothing
    // has been stored up to this point.
    skipSvgSpaces(input);
    if (!input.empty())
        return false;

    // "none slice" is stored as None with Meet. getClipRect relies on this, since it looks at the
    // scale mode alone.
    if (align == AlignType::None)
        scale = MeetOrSlice::Meet;
    m_alignType = align;
    m_meetOrSlice = scale;
    return true;
}

namespace {

// These four helpers cover the middle and far alignments on each axis. Near alignment has no
// helper because it needs no offset.
bool alignsXMid(SVGPreserveAspectRatio::AlignType a)
{
    using A = SVGPreserveAspectRatio::AlignType;
    return a == A::xMidYMin || a == A::xMidYMid || a == A::xMidYMax;
}

bool alignsXMax(SVGPreserveAspectRatio::AlignType a)
{
    using A = SVGPreserveAspectRatio::AlignType;
    return a == A::xMaxYMin || a == A::xMaxYMid || a == A::xMaxYMax;
}

bool alignsYMid(SVGPreserveAspectRatio::AlignType a)
{
    using A = SVGPreserveAspectRatio::AlignType;
    return a == A::xMinYMid || a == A::xMidYMid || a == A::xMaxYMid;
}

bool alignsYMax(SVGPreserveAspectRatio::AlignType a)
{
    using A = SVGPreserveAspectRatio::AlignType;
    return a == A::xMinYMax || a == A::xMidYMax || a == A::xMaxYMax;
}

}  // namespace

// For a viewBox "0 0 100 50" in a 200 by 200 viewport the ratios are 2 and 4. Meet scales by 2 and
// leaves dy = 100, so xMidYMid shifts down by 50.
Transform SVGPreserveAspectRatio::getTransform(const Rect& viewBoxRect, const Size& viewportSize) const
{
    const float sx = viewportSize.w / viewBoxRect.w;
    const float sy = viewportSize.h / viewBoxRect.h;
    if (m_alignType == AlignType::None)
        return Transform(sx, 0, 0, sy, -viewBoxRect.x * sx, -viewBoxRect.y * sy);

    const float scale = m_meetOrSlice == MeetOrSlice::Meet ? std::min(sx, sy) : std::max(sx, sy);
    float tx = -viewBoxRect.x * scale;
    float ty = -viewBoxRect.y * scale;
    // The leftover space is negative on an overflowing axis under Slice: in the same example the
    // scale is 4, dx = 200 - 400 = -200, and centring shifts by -100.
    const float dx = viewportSize.w - viewBoxRect.w * scale;
    const float dy = viewportSize.h - viewBoxRect.h * scale;
    if (alignsXMid(m_alignType))
        tx += dx / 2.f;
    else if (alignsXMax(m_alignType))
        tx += dx;
    if (alignsYMid(m_alignType))
        ty += dy / 2.f;
    else if (alignsYMax(m_alignType))
        ty += dy;
    return Transform(scale, 0, 0, scale, tx, ty);
}

// For Slice the viewport is mapped back into viewBox coordinates by inverting scale and shift.
// With scale 4 and shift -100 in a 200 by 200 viewport, the visible part is x 25, y 0, 50 by 50.
Rect SVGPreserveAspectRatio::getClipRect(const Rect& viewBoxRect, const Size& viewportSize) const
{
    if (m_meetOrSlice == MeetOrSlice::Meet)
        return viewBoxRect;
    const Transform transform = getTransform(viewBoxRect, viewportSize);
    const float scale = transform.a;
    return Rect(-transform.e / scale, -transform.f / scale, viewportSize.w / scale, viewportSize.h / scale);
}

// Meet shrinks the destination and leaves the source whole; Slice crops the source and leaves the
// destination whole. None changes neither, so the image stretches. Source and destination sizes
// must be positive, as they are used as divisors.
void SVGPreserveAspectRatio::transformRect(Rect& dstRect, Rect& srcRect) const
{
    if (m_alignType == AlignType::None)
        return;

    const float width = dstRect.w;
    const float height = dstRect.h;
    const float ratio = srcRect.h / srcRect.w;
    if (m_meetOrSlice == MeetOrSlice::Meet) {
        // At most one of the two tests holds, since they compare the same proportions from
        // opposite sides. A 100 by 50 image in a 200 by 200 box gets height 100 and, centred,
        // moves down by 50.
        if (height > width * ratio) {
            dstRect.h = width * ratio;
            const float freed = height - dstRect.h;
            if (alignsYMid(m_alignType))
                dstRect.y += freed / 2.f;
            else if (alignsYMax(m_alignType))
                dstRect.y += freed;
        }
        if (width > height / ratio) {
            dstRect.w = height / ratio;
            const float freed = width - dstRect.w;
            if (alignsXMid(m_alignType))
                dstRect.x += freed / 2.f;
            else if (alignsXMax(m_alignType))
                dstRect.x += freed;
        }
    } else {
        // The crop is measured in source units. The same 100 by 50 image in a 200 by 200 box takes
        // the second branch: its width becomes 200 * 50 / 200 = 50 and, centred, x moves by 25.
        if (height < width * ratio) {
            const float oldHeight = srcRect.h;
            srcRect.h = height * srcRect.w / width;
            const float cut = oldHeight - srcRect.h;
            if (alignsYMid(m_alignType))
                srcRect.y += cut / 2.f;
            else if (alignsYMax(m_alignType))
                srcRect.y += cut;
        }
        if (width < height / ratio) {
            const float oldWidth = srcRect.w;
            srcRect.w = width * srcRect.h / height;
            const float cut = oldWidth - srcRect.w;
            if (alignsXMid(m_alignType))
                srcRect.x += cut / 2.f;
            else if (alignsXMax(m_alignType))
                srcRect.x += cut;
        }
    }
}

}  // namespace wxlunasvg
