#include "TransformFlattening.h"

#include "PathFromShape.h"
#include "Utils.h"
#include "VectorHelpers.h"
#include "document.h"
#include "geometry.h"
#include "svgelement.h"

#include <cmath>
#include <string>
#include <vector>

using wxlunasvg::ElementID;
using wxlunasvg::PropertyID;
using wxlunasvg::SVGElement;
using wxlunasvg::Transform;

namespace {

bool isShapeKind(ElementID id)
{
    return id == ElementID::Path || isBasicShapeKind(id);
}

bool isIdentity(const Transform& m)
{
    constexpr float tolerance = 1e-6f;
    return std::fabs(m.a - 1.f) < tolerance && std::fabs(m.b) < tolerance && std::fabs(m.c) < tolerance &&
           std::fabs(m.d - 1.f) < tolerance && std::fabs(m.e) < tolerance && std::fabs(m.f) < tolerance;
}

// Six decimals, then trailing zeros and a bare point removed.
std::string f2s(float value)
{
    return doubleToStringTrimmed(double(value), 6);
}

void appendPoint(std::string& out, const wxlunasvg::Point& p)
{
    out += f2s(p.x);
    out += ',';
    out += f2s(p.y);
}

// Attributes whose values would refer to coordinates that baking changes.
bool hasReferences(const SVGElement* element)
{
    static const PropertyID kRefs[] = {PropertyID::Clip_Path, PropertyID::Mask, PropertyID::Fill, PropertyID::Stroke};
    for (PropertyID id : kRefs) {
        if (element->getAttribute(id).find("url(") != std::string::npos)
            return true;
    }
    return element->hasAttribute("filter");
}

// True when a transform applied to this subtree can be moved into its shapes' path data.
bool canAbsorb(const SVGElement* element)
{
    if (hasReferences(element))
        return false;
    if (isShapeKind(element->id()))
        return true;
    if (element->id() != ElementID::G)
        return false;
    for (const auto& child : element->children()) {
        if (child->isElement() && !canAbsorb(static_cast<const SVGElement*>(child.get())))
            return false;
    }
    return true;
}

void clearTransform(SVGElement* element)
{
    if (element->hasAttribute(PropertyID::Transform))
        element->setAttribute("transform", std::string());
}

// The path data of `path` with every point mapped by `m`; false when a number is not finite.
bool mappedPathData(const wxlunasvg::Path& path, const Transform& m, std::string& out)
{
    out.clear();
    wxlunasvg::Point points[3];
    for (wxlunasvg::PathIterator it(path); !it.isDone(); it.next()) {
        const wxlunasvg::PathCommand command = it.currentSegment(points);
        const int count = command == wxlunasvg::PathCommand::CubicTo ? 3
                          : command == wxlunasvg::PathCommand::Close ? 0
                                                                     : 1;
        for (int i = 0; i < count; ++i) {
            points[i] = m.mapPoint(points[i]);
            if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y))
                return false;
        }
        switch (command) {
        case wxlunasvg::PathCommand::MoveTo:
            out += 'M';
            appendPoint(out, points[0]);
            break;
        case wxlunasvg::PathCommand::LineTo:
            out += 'L';
            appendPoint(out, points[0]);
            break;
        case wxlunasvg::PathCommand::CubicTo:
            out += 'C';
            appendPoint(out, points[0]);
            out += ' ';
            appendPoint(out, points[1]);
            out += ' ';
            appendPoint(out, points[2]);
            break;
        case wxlunasvg::PathCommand::Close: out += 'Z'; break;
        }
    }
    return true;
}

// The nearest stroke-width text on the element or above it ("1" when none), and whether a
// stroke is painted at all.
bool strokeWidthInEffect(const SVGElement* element, std::string& width)
{
    std::string stroke;
    width.clear();
    bool strokeFound = false;
    for (const SVGElement* e = element; e; e = e->parentElement()) {
        if (!strokeFound && e->hasAttribute(PropertyID::Stroke)) {
            stroke = e->getAttribute(PropertyID::Stroke);
            strokeFound = true;
        }
        if (width.empty() && e->hasAttribute(PropertyID::Stroke_Width))
            width = e->getAttribute(PropertyID::Stroke_Width);
    }
    if (width.empty())
        width = "1";
    return strokeFound && !stroke.empty() && stroke != "none";
}

void scaleStroke(SVGElement* element, const Transform& m)
{
    const double factor = std::sqrt(std::fabs(double(m.a) * m.d - double(m.b) * m.c));
    if (!std::isfinite(factor) || std::fabs(factor - 1.0) < 1e-6)
        return;
    std::string width;
    if (!strokeWidthInEffect(element, width))
        return;
    double value = 0.0;
    const std::size_t used = readLeadingNumber(width, value);
    if (used == 0)
        return;
    const std::string unit = width.substr(used);
    if (unit.find('%') != std::string::npos)
        return;
    element->setAttribute("stroke-width", f2s(float(value * factor)) + unit);
}

// Replaces a basic shape by a path with the same attributes; the new element, or null when
// the shape has no path form (it then stays as it was).
SVGElement* replaceByPath(wxlunasvg::Document& document, SVGElement* shape)
{
    SVGElement* parent = shape->parentElement();
    // The transform goes into the path data.
    ShapeAttributesLeft left;
    left.transform = true;
    std::unique_ptr<SVGElement> path = makePathFromShape(&document, shape, left);
    if (!path || parent == nullptr)
        return nullptr;
    const std::string id = shape->getAttribute(PropertyID::Id);
    SVGElement* inserted = static_cast<SVGElement*>(parent->insertChildBefore(shape, std::move(path)));
    parent->removeChild(shape).reset();
    if (!id.empty() && document.rootElement())
        document.rootElement()->addElementById(id, inserted);
    return inserted;
}

void flattenShape(wxlunasvg::Document& document, SVGElement* shape, const Transform& inherited)
{
    Transform global = shape->localTransform();
    global.postMultiply(inherited);
    if (isIdentity(global)) {
        clearTransform(shape);
        return;
    }
    if (shape->id() != ElementID::Path) {
        SVGElement* path = replaceByPath(document, shape);
        if (path == nullptr)
            return;
        shape = path;
    }
    const std::string& data = shape->getAttribute(PropertyID::D);
    wxlunasvg::Path parsed;
    if (!parsed.parse(data.data(), data.size()))
        return;
    std::string mapped;
    if (!mappedPathData(parsed, global, mapped))
        return;
    shape->setAttribute("d", mapped);
    scaleStroke(shape, global);
    clearTransform(shape);
}

void flattenChildren(wxlunasvg::Document& document, SVGElement* parent, const Transform& inherited);

void flattenElement(wxlunasvg::Document& document, SVGElement* element, const Transform& inherited)
{
    const ElementID kind = element->id();
    if (isShapeKind(kind)) {
        // Only shapes in a subtree that absorbs transforms ever see a non-identity
        // `inherited`; a shape with references keeps its own transform.
        if (hasReferences(element))
            return;
        flattenShape(document, element, inherited);
        return;
    }
    if (kind == ElementID::G) {
        if (canAbsorb(element)) {
            Transform global = element->localTransform();
            global.postMultiply(inherited);
            clearTransform(element);
            flattenChildren(document, element, global);
        } else {
            flattenChildren(document, element, Transform());
        }
        return;
    }
    if (kind == ElementID::Svg) {
        flattenChildren(document, element, Transform());
        return;
    }
    // Definitions and elements that draw text or pictures keep their coordinates.
}

void flattenChildren(wxlunasvg::Document& document, SVGElement* parent, const Transform& inherited)
{
    // Collected first: flattening a shape replaces it in the list.
    std::vector<SVGElement*> children;
    for (const auto& child : parent->children()) {
        if (child->isElement())
            children.push_back(static_cast<SVGElement*>(child.get()));
    }
    for (SVGElement* child : children)
        flattenElement(document, child, inherited);
}

}  // namespace

void flattenTransforms(wxlunasvg::Document& document)
{
    wxlunasvg::Element root = document.documentModifiableElement();
    if (root.isNull() || root.element() == nullptr)
        return;
    flattenChildren(document, root.element(), Transform());
}
