#include "ElementAttributes.h"

#include "Globals.h"
#include "Utils.h"

#include "svgelement.h"

#include <utility>

using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;

namespace {

float readGeometry(const SVGElement* element, const char* name) {
    double value = 0.0;
    if (readLeadingNumber(element->getAttribute(name), value) == 0)
        return 0.0f;
    return static_cast<float>(value);
}

// The presentation attributes a snapshot carries, with the text that holds each, in the
// order they are read and written.
const std::pair<const char*, std::string ElementAttributes::*> kStyleAttributes[] = {
    {"stroke", &ElementAttributes::stroke},
    {"stroke-width", &ElementAttributes::strokeWidth},
    {"stroke-opacity", &ElementAttributes::strokeOpacity},
    {"stroke-linecap", &ElementAttributes::strokeLinecap},
    {"stroke-dasharray", &ElementAttributes::strokeDasharray},
    {"stroke-linejoin", &ElementAttributes::strokeLinejoin},
    {"fill", &ElementAttributes::fill},
    {"fill-opacity", &ElementAttributes::fillOpacity},
    {"fill-rule", &ElementAttributes::fillRule},
    {"opacity", &ElementAttributes::opacity},
    {"color", &ElementAttributes::color},
};

std::string numberText(float value) {
    return floatToStringClean(value, gDecimalPrecision);
}

std::string colourText(const wxColour& colour) {
    if (isNoneColorMarker(colour))
        return "none";
    if (isCurrentColorMarker(colour))
        return "currentColor";
    return colorToHexString(colour).ToStdString();
}

}  // namespace

ElementAttributes::ElementAttributes() : strokeWidth("1"), fill("none") {}

void ElementAttributes::getAttributesFromElement(const SVGElement* element) {
    if (!element)
        return;
    x = readGeometry(element, "x");
    y = readGeometry(element, "y");
    width = readGeometry(element, "width");
    height = readGeometry(element, "height");
    cx = readGeometry(element, "cx");
    cy = readGeometry(element, "cy");
    r = readGeometry(element, "r");
    rx = readGeometry(element, "rx");
    ry = readGeometry(element, "ry");
    x1 = readGeometry(element, "x1");
    y1 = readGeometry(element, "y1");
    x2 = readGeometry(element, "x2");
    y2 = readGeometry(element, "y2");
    d = element->getAttribute("d");
    points = element->getAttribute("points");
    getStyleAttributesFromElement(element);
}

void ElementAttributes::getStyleAttributesFromElement(const SVGElement* element) {
    if (!element)
        return;
    for (const auto& [name, member] : kStyleAttributes)
        this->*member = element->getAttribute(name);
}

void ElementAttributes::setAttributesToElement(SVGElement* element, WriteMode mode) const {
    if (!element)
        return;
    switch (element->id()) {
    case ElementID::Ellipse:  // parsed circles too
        element->setAttribute("cx", numberText(cx));
        element->setAttribute("cy", numberText(cy));
        element->setAttribute("rx", numberText(rx));
        element->setAttribute("ry", numberText(ry));
        break;
    case ElementID::Line:
        element->setAttribute("x1", numberText(x1));
        element->setAttribute("y1", numberText(y1));
        element->setAttribute("x2", numberText(x2));
        element->setAttribute("y2", numberText(y2));
        break;
    case ElementID::Path:
        element->setAttribute("d", d);
        break;
    case ElementID::Polygon:
    case ElementID::Polyline:
        element->setAttribute("points", points);
        break;
    case ElementID::Rect:
        element->setAttribute("x", numberText(x));
        element->setAttribute("y", numberText(y));
        element->setAttribute("width", numberText(width));
        element->setAttribute("height", numberText(height));
        break;
    default:
        break;
    }
    setStyleAttributesToElement(element, mode);
}

void ElementAttributes::setStyleAttributesToElement(SVGElement* element, WriteMode mode) const {
    if (!element)
        return;
    for (const auto& [name, member] : kStyleAttributes) {
        const std::string& text = this->*member;
        if (!text.empty())
            element->setAttribute(name, text);
        else if (mode == WriteMode::Exact && !element->getAttribute(name).empty())
            element->setAttribute(name, std::string());
    }
}

void ElementAttributes::getGlobalStyleAttributes() {
    fill = colourText(gGlobalFillColor);
    if (isNoneColorMarker(gGlobalStrokeColor)) {
        stroke.clear();
        strokeWidth.clear();
    } else {
        stroke = colourText(gGlobalStrokeColor);
        strokeWidth = numberText(static_cast<float>(gGlobalStrokeWidth));
    }
    opacity = intToOpacity(gGlobalOpacityValue);
    strokeLinecap = lineCapAttributeFromType(gGlobalLineCap).ToStdString();
    strokeLinejoin = lineJoinAttributeFromType(gGlobalLineJoin).ToStdString();
}
