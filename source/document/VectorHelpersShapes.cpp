// Basic shapes as path data and path elements, stroke-width scaling, group attributes pushed
// down to the children, and box fractions.
#include "VectorHelpers.h"
#include "VectorHelpersPointsScan.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <wx/log.h>

#include "Globals.h"

namespace {

using wxlunasvg::ElementID;
using wxlunasvg::PropertyID;
using wxlunasvg::SVGElement;

// A geometry attribute as a number: the leading number counts, a unit behind it is ignored,
// and an absent, unreadable or non-finite text gives 0.
double readNumber(const SVGElement* element, PropertyID id)
{
    double value = 0.0;
    if (readLeadingNumber(element->getAttribute(id), value) == 0)
        return 0.0;
    return value;
}

// Path data is written with two fixed decimals, as the other path-data readers expect.
std::string n2(double value)
{
    return doubleToString(value, 2);
}

std::string rectPathData(const SVGElement* element)
{
    const double x = readNumber(element, PropertyID::X);
    const double y = readNumber(element, PropertyID::Y);
    const double w = readNumber(element, PropertyID::Width);
    const double h = readNumber(element, PropertyID::Height);
    if (!element->hasAttribute(PropertyID::Rx) && !element->hasAttribute(PropertyID::Ry))
        return "M" + n2(x) + "," + n2(y) + "H" + n2(x + w) + "V" + n2(y + h) + "H" + n2(x) + "z";

    // The same radius rules the renderer applies: a missing (or not positive) radius takes
    // the other one, and neither may exceed half the side, so the outline never runs back.
    double rx = readNumber(element, PropertyID::Rx);
    double ry = readNumber(element, PropertyID::Ry);
    if (!(rx > 0.0))
        rx = ry;
    if (!(ry > 0.0))
        ry = rx;
    rx = std::max(0.0, std::min(rx, std::fabs(w) / 2.0));
    ry = std::max(0.0, std::min(ry, std::fabs(h) / 2.0));
    const std::string arc = "A" + n2(rx) + "," + n2(ry) + ",0,0,1,";
    std::string d;
    d += "M" + n2(x + rx) + "," + n2(y);
    d += "H" + n2(x + w - rx);
    d += arc + n2(x + w) + "," + n2(y + ry);
    d += "V" + n2(y + h - ry);
    d += arc + n2(x + w - rx) + "," + n2(y + h);
    d += "H" + n2(x + rx);
    d += arc + n2(x) + "," + n2(y + h - ry);
    d += "V" + n2(y + ry);
    d += arc + n2(x + rx) + "," + n2(y);
    d += "z";
    return d;
}

std::string ellipsePathData(const SVGElement* element)
{
    constexpr double k = 0.5522847498;
    const double cx = readNumber(element, PropertyID::Cx);
    const double cy = readNumber(element, PropertyID::Cy);
    double rx = readNumber(element, PropertyID::Rx);
    double ry = readNumber(element, PropertyID::Ry);
    // A parsed circle is an ellipse element that keeps its r; the renderer draws it with r
    // when neither radius is set, and so does the conversion.
    if (rx == 0.0 && ry == 0.0)
        rx = ry = readNumber(element, PropertyID::R);
    auto pt = [](double px, double py) { return n2(px) + "," + n2(py); };
    auto curve = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
        return " C" + pt(x1, y1) + "," + pt(x2, y2) + "," + pt(x3, y3);
    };
    std::string d = "M" + pt(cx - rx, cy);
    d += curve(cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
    d += curve(cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
    d += curve(cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
    d += curve(cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
    d += "z";
    return d;
}

// No comma around the L: standard path-data readers, the renderer's among them, reject a
// comma before a command letter.
std::string linePathData(const SVGElement* element)
{
    return "M" + n2(readNumber(element, PropertyID::X1)) + "," + n2(readNumber(element, PropertyID::Y1)) + "L" +
           n2(readNumber(element, PropertyID::X2)) + "," + n2(readNumber(element, PropertyID::Y2));
}

// The numbers of the points list are copied as they stand; a last lone number is dropped.
std::string polyPathData(const SVGElement* element, bool closed)
{
    const std::vector<std::string_view> numbers = scanPointNumbers(element->getAttribute(PropertyID::Points));
    if (numbers.size() < 2)
        return std::string();
    std::string d;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        d += i == 0 ? "M" : "L";
        d.append(numbers[i]);
        d += ',';
        d.append(numbers[i + 1]);
    }
    if (closed)
        d += "Z";
    return d;
}

// ---- Group attributes ----

// Presentation properties that children inherit: a child's own value wins over the group's.
bool isInherited(PropertyID id)
{
    switch (id) {
    case PropertyID::Clip_Rule:
    case PropertyID::Color:
    case PropertyID::Direction:
    case PropertyID::Fill:
    case PropertyID::Fill_Opacity:
    case PropertyID::Fill_Rule:
    case PropertyID::Font_Family:
    case PropertyID::Font_Size:
    case PropertyID::Font_Style:
    case PropertyID::Font_Weight:
    case PropertyID::Marker_End:
    case PropertyID::Marker_Mid:
    case PropertyID::Marker_Start:
    case PropertyID::Stroke:
    case PropertyID::Stroke_Dasharray:
    case PropertyID::Stroke_Dashoffset:
    case PropertyID::Stroke_Linecap:
    case PropertyID::Stroke_Linejoin:
    case PropertyID::Stroke_Miterlimit:
    case PropertyID::Stroke_Opacity:
    case PropertyID::Stroke_Width:
    case PropertyID::Text_Anchor:
    case PropertyID::Visibility:
    case PropertyID::White_Space:
    case PropertyID::Class: return true;
    default: return false;
    }
}

// The child's own stored value; an empty text stands for an absent attribute.
const wxlunasvg::Attribute* ownValue(const SVGElement* element, PropertyID id)
{
    const wxlunasvg::Attribute* attribute = element->findAttribute(id);
    return attribute && !attribute->value().empty() ? attribute : nullptr;
}

// Stores a value whatever the specificity of an entry already there.
void store(SVGElement* element, int specificity, PropertyID id, const std::string& value)
{
    if (const wxlunasvg::Attribute* existing = element->findAttribute(id))
        specificity = std::max(specificity, existing->specificity());
    element->setAttribute(specificity, id, value);
}

double readOpacity(const std::string& text)
{
    double value = 1.0;
    const std::size_t used = readLeadingNumber(text, value);
    if (used == 0)
        return 1.0;
    if (text.find('%', used) != std::string::npos)
        value /= 100.0;
    return std::clamp(value, 0.0, 1.0);
}

// Pushes the group's attributes into its element children and clears them on the group. An
// attribute that cannot be moved without changing the drawing stays on the group.
void pushDown(SVGElement* group)
{
    std::vector<wxlunasvg::Attribute> entries;
    for (const wxlunasvg::Attribute& attribute : group->attributes())
        if (attribute.id() != PropertyID::Id && !attribute.value().empty())
            entries.push_back(attribute);
    if (entries.empty())
        return;

    std::vector<SVGElement*> children;
    for (const auto& node : group->children())
        if (node->isElement())
            children.push_back(static_cast<SVGElement*>(node.get()));

    // A clip or mask works in the user space and on the box of the element that names it:
    // on a child with a transform or box of its own it would cut elsewhere, and two of them
    // cannot share one attribute. It stays on the group, and so does the group's transform,
    // which defines the space the clip or mask is read in.
    const bool keepsClip = ownValue(group, PropertyID::Clip_Path) || ownValue(group, PropertyID::Mask);

    for (const wxlunasvg::Attribute& entry : entries) {
        const PropertyID id = entry.id();
        const std::string& value = entry.value();
        bool keepOnGroup = false;
        if (isInherited(id)) {
            for (SVGElement* child : children)
                if (!ownValue(child, id))
                    store(child, entry.specificity(), id, value);
        } else if (id == PropertyID::Clip_Path || id == PropertyID::Mask ||
                   (id == PropertyID::Transform && keepsClip)) {
            keepOnGroup = true;
        } else if (id == PropertyID::Transform) {
            // The group's transform acts after the child's own.
            for (SVGElement* child : children) {
                const wxlunasvg::Attribute* own = ownValue(child, id);
                store(child, entry.specificity(), id, own ? value + " " + own->value() : value);
            }
        } else if (id == PropertyID::Opacity && children.size() > 1) {
            // A group is made transparent as one picture: pushed onto several children, their
            // overlaps would show through each other.
            keepOnGroup = true;
        } else if (id == PropertyID::Opacity) {
            for (SVGElement* child : children)
                multiplyOpacityInto(child, value, entry.specificity());
        } else if (id == PropertyID::Display) {
            // A hidden group hides every child whatever the child says; other values of a
            // group's display change nothing for the children.
            if (value.find("none") != std::string::npos)
                for (SVGElement* child : children)
                    store(child, entry.specificity(), id, value);
        }
        // Any other attribute (geometry and the like) means nothing on a group: it is
        // cleared without being pushed, so that it cannot move or resize the children.
        if (!keepOnGroup)
            group->setAttribute(entry.specificity(), id, std::string());
    }
}

}  // namespace

bool isBasicShapeKind(wxlunasvg::ElementID id)
{
    switch (id) {
    case ElementID::Circle:
    case ElementID::Ellipse:
    case ElementID::Line:
    case ElementID::Polygon:
    case ElementID::Polyline:
    case ElementID::Rect: return true;
    default: return false;
    }
}

wxString makePathDataFromBasicElement(const wxlunasvg::SVGElement* element)
{
    if (element == nullptr)
        return wxString();
    std::string d;
    switch (element->id()) {
    case ElementID::Rect: d = rectPathData(element); break;
    case ElementID::Circle:
    case ElementID::Ellipse: d = ellipsePathData(element); break;
    case ElementID::Line: d = linePathData(element); break;
    case ElementID::Polyline: d = polyPathData(element, false); break;
    case ElementID::Polygon: d = polyPathData(element, true); break;
    default: break;
    }
    return wxString::FromUTF8(d.data(), d.size());
}

std::unique_ptr<wxlunasvg::SVGElement> createPathElementFromBasicElement(wxlunasvg::Document* document,
                                                                         const wxlunasvg::SVGElement* element)
{
    if (element == nullptr)
        return nullptr;
    const wxString d = makePathDataFromBasicElement(element);
    if (d.empty()) {
        wxLogWarning("Element type not supported for conversion to path.");
        return nullptr;
    }
    std::unique_ptr<SVGElement> path = SVGElement::create(document, ElementID::Path);
    if (path)
        path->setAttribute("d", d.utf8_string());
    return path;
}

void multiplyOpacityInto(SVGElement* element, const std::string& opacity, int specificity)
{
    if (element == nullptr || opacity.empty())
        return;
    const wxlunasvg::Attribute* own = ownValue(element, PropertyID::Opacity);
    if (!own) {
        store(element, specificity, PropertyID::Opacity, opacity);
        return;
    }
    const double combined = readOpacity(opacity) * readOpacity(own->value());
    store(element, own->specificity(), PropertyID::Opacity,
          floatToStringClean(static_cast<float>(combined), std::max(gDecimalPrecision, 3)));
}

void resizeElementStrokeWidth(wxlunasvg::Element element, float factor)
{
    if (element.isNull() || !std::isfinite(factor))
        return;
    const std::string text = element.getAttribute("stroke-width");
    if (text.empty())
        return;
    double value = 0.0;
    const std::size_t used = readLeadingNumber(text, value);
    if (used == 0 || value == 0.0)
        return;
    // A unit after the number scales with it; "2mm" must not turn into user units.
    std::string unit = text.substr(used);
    unit.erase(std::remove_if(unit.begin(), unit.end(),
                              [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }),
               unit.end());
    static const char* const kUnits[] = {"px", "pt", "pc", "mm", "cm", "in", "em", "ex", "%"};
    if (std::find(std::begin(kUnits), std::end(kUnits), unit) == std::end(kUnits))
        unit.clear();
    // A mirrored resize passes a negative factor; a stroke width is a length.
    const float scaled = static_cast<float>(value) * std::fabs(factor);
    element.setAttribute("stroke-width", floatToString(scaled, gDecimalPrecision) + unit);
}

void propagateGroupAttributes(wxlunasvg::SVGElement* element)
{
    if (element == nullptr)
        return;
    // Outer groups first, so that what an outer group hands to an inner group travels on to
    // the leaves in the same call. An explicit stack keeps deep trees off the call stack.
    std::vector<SVGElement*> pending{element};
    while (!pending.empty()) {
        SVGElement* current = pending.back();
        pending.pop_back();
        if (current->id() == ElementID::G)
            pushDown(current);
        const auto& children = current->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->isElement())
                pending.push_back(static_cast<SVGElement*>(it->get()));
    }
}

std::array<double, 4> ConvertToPercentCoords(double x1, double y1, double x2, double y2, double boxX, double boxY,
                                             double boxWidth, double boxHeight)
{
    if (!(boxWidth > 0.0) || !(boxHeight > 0.0))
        return {0.0, 0.0, 0.0, 0.0};
    auto fraction = [](double v, double start, double extent) { return std::clamp((v - start) / extent, 0.0, 1.0); };
    return {fraction(x1, boxX, boxWidth), fraction(y1, boxY, boxHeight), fraction(x2, boxX, boxWidth),
            fraction(y2, boxY, boxHeight)};
}
