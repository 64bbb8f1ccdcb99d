/*
 * Converts gradient text into an editable value and back, and compares two such values. Reading
 * runs from the attribute scanner through the number reader to FromSvg, which fills a local value
 * and hands it over only once the whole text is accepted. Writing a linear gradient uses its
 * angle, so end points read from text survive only as a direction: a line from (0, 0) to (50, 0)
 * has angle 0 and is written as (0, 50) to (100, 50).
 */
#include "GradientData.h"

#include "TransformParser.h"
#include "Utils.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTolerance = 1e-6;

bool isBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Characters that end an attribute name.
bool endsName(wxUniChar c)
{
    return isBlank(c) || c == '=' || c == '>' || c == '/' || c == '"' || c == '\'';
}

// Angle of the direction (dx, dy) in degrees, folded into [0, 360).
double directionDegrees(double dx, double dy)
{
    // With y growing downwards, (0, 1) gives 90 and (0, -1) gives -90, folded to 270. Coinciding
    // end points give 0.
    double angle = std::atan2(dy, dx) * 180.0 / kPi;
    if (angle < 0.0)
        angle += 360.0;
    // Adding 360 to a tiny negative angle can round to exactly 360, which has to become 0 to stay
    // in the range.
    if (angle >= 360.0)
        angle -= 360.0;
    return angle;
}

// The id goes between double quotes: keep the text well-formed whatever it holds. Other
// entities are left as they were read, so ids round-trip unchanged.
wxString attributeSafe(const wxString& value)
{
    wxString out = value;
    out.Replace("\"", "&quot;");
    out.Replace("<", "&lt;");
    return out;
}

wxString percentText(double value)
{
    return wxString::FromUTF8(doubleToString(value, 2)) + "%";
}

// A colour of exactly six hexadecimal digits, every "#" removed first.
bool readSixDigitColour(wxString text, wxColour& colour)
{
    // A short form such as "#fff" leaves three characters and is refused by the length test.
    text.Replace("#", "");
    if (text.length() != 6)
        return false;
    return colorFromHexString(text, colour);
}

}  // namespace

GradientData::GradientData()
{
    // The values stand in the order offset, opacity, colour.
    stops.push_back({0.0, 1.0, wxColour(0, 0, 0)});
    stops.push_back({1.0, 1.0, wxColour(255, 255, 255)});
}

bool GradientData::extractAttr(const wxString& text, const wxString& name, wxString& value)
{
    if (name.empty())
        return false;
    const std::size_t n = text.length();
    std::size_t pos = 0;
    while (pos < n && isBlank(text[pos]))
        ++pos;
    // Skip the element name of a tag.
    if (pos < n && text[pos] == '<') {
        // Text that does not begin with "<" is read as a bare attribute list from its first
        // character.
        ++pos;
        while (pos < n && !endsName(text[pos]))
            ++pos;
    }
    while (pos < n) {
        while (pos < n && isBlank(text[pos]))
            ++pos;
        // The end of the tag ends the search, so attributes of a following tag are never taken for
        // this one's.
        if (pos >= n || text[pos] == '>' || text[pos] == '/')
            return false;
        const std::size_t nameStart = pos;
        while (pos < n && !endsName(text[pos]))
            ++pos;
        const wxString attrName = text.Mid(nameStart, pos - nameStart);
        while (pos < n && isBlank(text[pos]))
            ++pos;
        if (attrName.empty() || pos >= n || text[pos] != '=')
            return false;  // not an attribute list we understand
        ++pos;
        while (pos < n && isBlank(text[pos]))
            ++pos;
        if (pos >= n || (text[pos] != '"' && text[pos] != '\''))
            return false;
        const wxUniChar quote = text[pos];
        const std::size_t valueStart = ++pos;
        // Only the quote that opened the value closes it, so the other kind of quote may stand
        // inside.
        while (pos < n && text[pos] != quote)
            ++pos;
        if (pos >= n)
            return false;  // unterminated value
        if (attrName == name) {
            // The output is written on a match only, so a caller can put a default in it
            // beforehand, as FromSvg does with the stop colour.
            value = text.Mid(valueStart, pos - valueStart);
            return true;
        }
        ++pos;
    }
    return false;
}

bool GradientData::attrToDouble(const wxString& text, const wxString& name, double& number, bool* isPercent)
{
    wxString value;
    if (!extractAttr(text, name, value))
        return false;
    const bool percent = value.Contains("%");
    value.Replace("%", "");
    double parsed = 0.0;
    if (!readWholeNumber(value.ToStdString(), parsed))
        return false;
    // Both forms end up on the percent scale: "40%" stays 40 and "0.4" becomes 40. The number is
    // assigned only after parsing succeeded, so a preset default survives a missing or unreadable
    // attribute.
    number = percent ? parsed : parsed * 100.0;
    if (isPercent)
        *isPercent = percent;
    return true;
}

bool GradientData::FromSvg(const wxString& text, GradientData& result)
{
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    // Cutting at the first ">" keeps the attributes of the stop children out of the gradient's own
    // lookups.
    const wxString startTag = trimmed.BeforeFirst('>');

    auto startsElement = [&](const wxString& element) {
        if (!trimmed.StartsWith(element))
            return false;
        if (trimmed.length() == element.length())
            return true;
        // The character after the name must end it, otherwise a longer element name with the same
        // beginning would be accepted.
        const wxUniChar next = trimmed[element.length()];
        return isBlank(next) || next == '>' || next == '/';
    };

    GradientData parsed;
    if (startsElement("<linearGradient")) {
        parsed.type = Linear;
        if (!attrToDouble(startTag, "x1", parsed.x1) || !attrToDouble(startTag, "y1", parsed.y1) ||
            !attrToDouble(startTag, "x2", parsed.x2) || !attrToDouble(startTag, "y2", parsed.y2))
            return false;
        parsed.angle = directionDegrees(parsed.x2 - parsed.x1, parsed.y2 - parsed.y1);
    } else if (startsElement("<radialGradient")) {
        parsed.type = Radial;
        if (!attrToDouble(startTag, "cx", parsed.cx) || !attrToDouble(startTag, "cy", parsed.cy) ||
            !attrToDouble(startTag, "r", parsed.r))
            return false;
    } else {
        return false;
    }

    extractAttr(startTag, "id", parsed.id);

    wxString transform;
    if (parsed.type == Linear && extractAttr(startTag, "gradientTransform", transform)) {
        // A transform that does not parse is ignored and the end points stay as read. As an
        // example, a shift by 0.5 of the box becomes 50 here, so an end point at 0 moves to 50.
        qbMatrix m;
        if (ParseTransform(transform, m)) {
            // The end points are percentages of the box while the matrix works on box
            // fractions: its translation is scaled to match.
            m.e *= 100.0;
            m.f *= 100.0;
            double nx1, ny1, nx2, ny2;
            mapPoint(m, parsed.x1, parsed.y1, nx1, ny1);
            mapPoint(m, parsed.x2, parsed.y2, nx2, ny2);
            // All four mapped coordinates are taken or none, so an overflow in the mapping leaves
            // the original points and their angle in agreement.
            if (std::isfinite(nx1) && std::isfinite(ny1) && std::isfinite(nx2) && std::isfinite(ny2)) {
                parsed.x1 = nx1;
                parsed.y1 = ny1;
                parsed.x2 = nx2;
                parsed.y2 = ny2;
                // The mapped end points already give the painted direction.
                parsed.angle = directionDegrees(nx2 - nx1, ny2 - ny1);
            }
        }
    }

    // The constructor's two default stops must go, or they would count towards the two that the
    // text has to supply.
    parsed.stops.clear();
    std::size_t searchFrom = 0;
    const std::size_t n = trimmed.length();
    while (searchFrom < n) {
        const std::size_t tagStart = trimmed.find("<stop", searchFrom);
        if (tagStart == wxString::npos)
            break;
        const std::size_t afterName = tagStart + 5;
        // A bare "<stop>" is passed over and does not count. "<stop/>" does count, with the
        // defaults below: offset 0, opaque black.
        if (afterName >= n || trimmed[afterName] == '>') {
            searchFrom = afterName;
            continue;
        }
        const std::size_t tagEnd = trimmed.find('>', afterName);
        if (tagEnd == wxString::npos)
            break;
        const wxString tag = trimmed.Mid(tagStart, tagEnd - tagStart + 1);
        searchFrom = tagEnd + 1;

        GradientStop stop;
        double offset = 0.0, opacity = 100.0;
        // The results are not checked because the presets stand in for a missing attribute: offset
        // 0 and opacity 100, both in percent.
        attrToDouble(tag, "offset", offset);
        attrToDouble(tag, "stop-opacity", opacity);
        wxString colourText = "000000";
        extractAttr(tag, "stop-color", colourText);
        // One unreadable colour rejects the whole gradient, not just its stop.
        if (!readSixDigitColour(colourText, stop.color))
            return false;
        // Back from percent to the 0 to 1 scale of GradientStop: "50%" and "0.5" both arrive as 50
        // and are stored as 0.5.
        stop.offset = offset / 100.0;
        stop.opacity = opacity / 100.0;
        parsed.stops.push_back(stop);
    }
    if (parsed.stops.size() < 2)
        return false;
    // The sort is stable so that two stops at the same offset keep their order in the text; that
    // order decides which colour lies on which side of a hard edge.
    std::stable_sort(parsed.stops.begin(), parsed.stops.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });
    result = parsed;
    return true;
}

wxString GradientData::ToSvg() const
{
    wxString out;
    if (type == Radial) {
        out << "<radialGradient id=\"" << attributeSafe(id) << "\" cx=\"" << percentText(cx) << "\" cy=\""
            << percentText(cy) << "\" r=\"" << percentText(r) << "\">";
    } else {
        double ex1, ey1, ex2, ey2;
        endPointsFromAngle(angle, ex1, ey1, ex2, ey2);
        out << "<linearGradient id=\"" << attributeSafe(id) << "\" x1=\"" << percentText(ex1) << "\" y1=\""
            << percentText(ey1) << "\" x2=\"" << percentText(ex2) << "\" y2=\"" << percentText(ey2) << "\">";
    }
    for (const GradientStop& stop : stops) {
        // A stop whose colour was never set is written as black, so the text still has the six
        // digits that FromSvg demands.
        const wxColour colour = stop.color.IsOk() ? stop.color : wxColour(0, 0, 0);
        out << "<stop offset=\"" << wxString::FromUTF8(doubleToString(stop.offset * 100.0, 0)) << "%\" stop-color=\""
            << wxString::Format("#%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue()) << "\"";
        // Left out at exactly 1, which is what FromSvg assumes when the attribute is missing.
        if (stop.opacity != 1.0)
            out << " stop-opacity=\"" << wxString::FromUTF8(doubleToString(stop.opacity, 2)) << "\"";
        out << "/>";
    }
    out << (type == Radial ? "</radialGradient>" : "</linearGradient>");
    return out;
}

void GradientData::endPointsFromAngle(double angle, double& x1, double& y1, double& x2, double& y2)
{
    const double a = (std::isfinite(angle) ? angle : 0.0) * kPi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    // At 90 degrees the cosine is 0 and the sine 1, giving (50, 0) to (50, 100). At 45 degrees the
    // ends are near (14.6, 14.6) and (85.4, 85.4), short of the box corners.
    x1 = 50.0 - 50.0 * c;
    y1 = 50.0 - 50.0 * s;
    x2 = 50.0 + 50.0 * c;
    y2 = 50.0 + 50.0 * s;
}

bool GradientData::isSameAs(const GradientData& other) const
{
    // The difference is absolute, so angles of 0 and 360 count as different. A value that is not
    // finite is close to nothing, not even to itself.
    auto close = [](double a, double b) { return std::fabs(a - b) < kTolerance; };
    if (type != other.type || !close(angle, other.angle) || !close(cx, other.cx) || !close(cy, other.cy) ||
        !close(r, other.r) || stops.size() != other.stops.size())
        return false;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const GradientStop& a = stops[i];
        const GradientStop& b = other.stops[i];
        if (!close(a.offset, b.offset) || !close(a.opacity, b.opacity))
            return false;
        // Validity is compared first because the channels are read only when both colours are
        // valid; two unset colours count as equal.
        if (a.color.IsOk() != b.color.IsOk())
            return false;
        if (a.color.IsOk() &&
            (a.color.Red() != b.color.Red() || a.color.Green() != b.color.Green() || a.color.Blue() != b.color.Blue()))
            return false;
    }
    return true;
}
