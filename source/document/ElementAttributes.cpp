/*
 * Copies an element's geometry and presentation attributes into a snapshot and writes them back.
 * Two tables pair attribute names with members, so reading and writing loop over the same entries.
 * Geometry is held twice: as numbers, which setAttributesToElement formats for a changed or new
 * shape, and as the original texts, which restoreToElement uses for undo. Changing a number
 * therefore does not affect what a restore writes. The snapshot keeps no pointer to the element,
 * and each method that takes an element does nothing when it is null.
 */
#include "ElementAttributes.h"

#include "Globals.h"
#include "Utils.h"

#include "svgelement.h"

#include <initializer_list>
#include <iterator>
#include <utility>

using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;

namespace {

using Geometry = ElementAttributes::Geometry;
using StoredText = ElementAttributes::StoredText;

// The geometry attributes with the number that holds each, in the order of Geometry.
const std::pair<const char*, float ElementAttributes::*> kGeometryAttributes[] = {
    {"x", &ElementAttributes::x},           {"y", &ElementAttributes::y},   {"width", &ElementAttributes::width},
    {"height", &ElementAttributes::height}, {"cx", &ElementAttributes::cx}, {"cy", &ElementAttributes::cy},
    {"r", &ElementAttributes::r},           {"rx", &ElementAttributes::rx}, {"ry", &ElementAttributes::ry},
    {"x1", &ElementAttributes::x1},         {"y1", &ElementAttributes::y1}, {"x2", &ElementAttributes::x2},
    {"y2", &ElementAttributes::y2},
};
// The enum value is used as an index into this table and into geometryTexts. The check catches a
// missing or surplus entry, but not two entries in the wrong order.
static_assert(std::size(kGeometryAttributes) == static_cast<std::size_t>(Geometry::Count));

// A result of 0 from readLeadingNumber means no number was found, as with an absent attribute's
// empty text; the geometry is then 0.
float readGeometry(const std::string& text)
{
    double value = 0.0;
    if (readLeadingNumber(text, value) == 0)
        return 0.0f;
    return static_cast<float>(value);
}

// Writes `stored` back unless the element already holds it.
void restoreText(SVGElement* element, const char* name, const StoredText& stored)
{
    // This may refer to the element's own string, so it is used only before the first setAttribute
    // below.
    const std::string& current = element->getAttribute(name);
    if (!stored.present) {
        if (!current.empty())
            element->setAttribute(name, std::string());
        return;
    }
    // The text alone is not enough: an absent attribute also reads as empty, so hasAttribute tells
    // it apart from one that was stored with an empty text.
    if (element->hasAttribute(name) && current == stored.text)
        return;
    // Cleared first: a text that the element cannot read then leaves the attribute's default
    // in the tree, as it did after loading, instead of the value the command wrote.
    element->setAttribute(name, std::string());
    element->setAttribute(name, stored.text);
}

// Takes the texts from the snapshot's stored geometry, not from its numbers, so the current
// decimal precision has no influence.
void restoreGeometry(SVGElement* element, const ElementAttributes& snapshot, std::initializer_list<Geometry> kind)
{
    for (Geometry attribute : kind)
        restoreText(element, kGeometryAttributes[static_cast<std::size_t>(attribute)].first,
                    snapshot.storedGeometry(attribute));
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

// The precision is read at the time of writing, so the same snapshot can give different text after
// the option changes.
std::string numberText(float value)
{
    return floatToStringClean(value, gDecimalPrecision);
}

}  // namespace

// Because these two texts are not empty, even an otherwise untouched snapshot writes stroke-width
// and fill to an element in KeepOthers mode.
ElementAttributes::ElementAttributes() : strokeWidth("1"), fill("none") {}

// Reads the whole geometry table whatever the element's kind; the kind matters only when writing.
// Attributes that do not belong to the element are recorded as absent with the number 0.
void ElementAttributes::getAttributesFromElement(const SVGElement* element)
{
    if (!element)
        return;
    for (std::size_t i = 0; i < std::size(kGeometryAttributes); ++i) {
        const auto& [name, member] = kGeometryAttributes[i];
        // The same index serves both arrays, which is why their order must stay that of Geometry.
        StoredText& stored = geometryTexts[i];
        stored.present = element->hasAttribute(name);
        stored.text = element->getAttribute(name);
        this->*member = readGeometry(stored.text);
    }
    d = element->getAttribute("d");
    points = element->getAttribute("points");
    getStyleAttributesFromElement(element);
}

void ElementAttributes::getStyleAttributesFromElement(const SVGElement* element)
{
    if (!element)
        return;
    for (const auto& [name, member] : kStyleAttributes)
        this->*member = element->getAttribute(name);
}

// The mode affects only the presentation attributes. The geometry of the element's kind is written
// in both modes, so a snapshot with an empty d or points empties that attribute.
void ElementAttributes::setAttributesToElement(SVGElement* element, WriteMode mode) const
{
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
    case ElementID::Path: element->setAttribute("d", d); break;
    case ElementID::Polygon:
    case ElementID::Polyline: element->setAttribute("points", points); break;
    // The corner radii rx and ry are left as the element has them; only restoreGeometryToElement
    // writes them for a rect.
    case ElementID::Rect:
        element->setAttribute("x", numberText(x));
        element->setAttribute("y", numberText(y));
        element->setAttribute("width", numberText(width));
        element->setAttribute("height", numberText(height));
        break;
    default: break;
    }
    setStyleAttributesToElement(element, mode);
}

// Suppose the snapshot holds fill "red" and no stroke, and a command then sets stroke "blue".
// Exact writes the fill and clears the stroke; KeepOthers writes the fill and leaves the stroke
// blue.
void ElementAttributes::setStyleAttributesToElement(SVGElement* element, WriteMode mode) const
{
    if (!element)
        return;
    for (const auto& [name, member] : kStyleAttributes) {
        const std::string& text = this->*member;
        // In Exact mode an attribute that already reads as empty is not written again.
        if (!text.empty())
            element->setAttribute(name, text);
        else if (mode == WriteMode::Exact && !element->getAttribute(name).empty())
            element->setAttribute(name, std::string());
    }
}

// Needs a snapshot filled by getAttributesFromElement. One filled only with style has every stored
// geometry text marked absent, so the restore would clear the element's geometry.
void ElementAttributes::restoreToElement(SVGElement* element) const
{
    if (!element)
        return;
    restoreGeometryToElement(element);
    setStyleAttributesToElement(element, WriteMode::Exact);
}

void ElementAttributes::restoreGeometryToElement(SVGElement* element) const
{
    if (!element)
        return;
    switch (element->id()) {
    case ElementID::Ellipse:  // parsed circles too, which keep their r
        restoreGeometry(element, *this, {Geometry::Cx, Geometry::Cy, Geometry::Rx, Geometry::Ry, Geometry::R});
        break;
    case ElementID::Line:
        restoreGeometry(element, *this, {Geometry::X1, Geometry::Y1, Geometry::X2, Geometry::Y2});
        break;
    case ElementID::Rect:
        restoreGeometry(element, *this,
                        {Geometry::X, Geometry::Y, Geometry::Width, Geometry::Height, Geometry::Rx, Geometry::Ry});
        break;
    // For d and points the snapshot keeps only the text, so presence is derived from it: an
    // attribute that was stored empty is treated like an absent one.
    case ElementID::Path: restoreText(element, "d", {d, !d.empty()}); break;
    case ElementID::Polygon:
    case ElementID::Polyline: restoreText(element, "points", {points, !points.empty()}); break;
    default: break;
    }
}

// Sets only the texts that have a default for new shapes. The dash array, fill rule, fill opacity,
// stroke opacity and color keep what the snapshot already held.
void ElementAttributes::getGlobalStyleAttributes()
{
    fill = colorToAttributeText(gGlobalFillColor);
    // Without a stroke both texts are emptied, including the "1" from the constructor, so a
    // KeepOthers write adds neither stroke nor stroke-width. The fill has no such case and always
    // takes the text of its colour.
    if (isNoneColorMarker(gGlobalStrokeColor)) {
        stroke.clear();
        strokeWidth.clear();
    } else {
        stroke = colorToAttributeText(gGlobalStrokeColor);
        strokeWidth = numberText(static_cast<float>(gGlobalStrokeWidth));
    }
    opacity = intToOpacity(gGlobalOpacityValue);
    strokeLinecap = lineCapAttributeFromType(gGlobalLineCap).ToStdString();
    strokeLinejoin = lineJoinAttributeFromType(gGlobalLineJoin).ToStdString();
}
