/*
 * Turns a basic shape into a path element: the outline comes from
 * createPathElementFromBasicElement, then the shape's stored attributes are copied onto it, minus
 * the geometry and whatever the caller's flags hold back.
 */
#include "PathFromShape.h"

#include "VectorHelpers.h"

#include "svgelement.h"

#include <vector>

using wxlunasvg::PropertyID;
using wxlunasvg::SVGElement;

namespace {

// D is in the list so that a "d" stored on the shape can't replace the path data just made from
// its geometry.
bool isGeometry(PropertyID id)
{
    switch (id) {
    case PropertyID::X:
    case PropertyID::Y:
    case PropertyID::Width:
    case PropertyID::Height:
    case PropertyID::Rx:
    case PropertyID::Ry:
    case PropertyID::Cx:
    case PropertyID::Cy:
    case PropertyID::R:
    case PropertyID::X1:
    case PropertyID::Y1:
    case PropertyID::X2:
    case PropertyID::Y2:
    case PropertyID::Points:
    case PropertyID::D: return true;
    default: return false;
    }
}

// Geometry is held back whatever the flags say; Transform and Id only when their flag is set, so
// by default both reach the path.
bool isLeft(PropertyID id, const ShapeAttributesLeft& left)
{
    return isGeometry(id) || (left.transform && id == PropertyID::Transform) || (left.id && id == PropertyID::Id);
}

}  // namespace

std::unique_ptr<SVGElement> makePathFromShape(wxlunasvg::Document* document, const SVGElement* shape,
                                              ShapeAttributesLeft left)
{
    std::unique_ptr<SVGElement> path = createPathElementFromBasicElement(document, shape);
    if (!path)
        return nullptr;
    // The list holds the newest entry first; copying from the oldest keeps the stored order.
    std::vector<const wxlunasvg::Attribute*> attributes;
    for (const wxlunasvg::Attribute& attribute : shape->attributes())
        attributes.push_back(&attribute);
    for (auto it = attributes.rbegin(); it != attributes.rend(); ++it)
        if (!isLeft((*it)->id(), left))
            path->setAttribute(**it);
    return path;
}
