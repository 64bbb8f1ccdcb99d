#pragma once
// A path element that takes the place of a basic shape: the shape's outline as path data
// (createPathElementFromBasicElement) and every attribute the shape stores besides its
// geometry, so that the path looks like the shape: style, visibility, display, class, id...
#include <memory>

namespace wxlunasvg {
class Document;
class SVGElement;
}

// Which of the shape's non-geometry attributes the path leaves behind.
struct ShapeAttributesLeft {
    // A transform that the caller bakes into the path data itself.
    bool transform = false;
    // The id, for a path that stands beside the shape rather than replacing it.
    bool id = false;
};

// The new path, owned by the caller and not in the tree; the attributes are copied in the
// shape's stored order, each with its own specificity. Null when the shape has no path form
// (the reason goes to the log).
std::unique_ptr<wxlunasvg::SVGElement> makePathFromShape(wxlunasvg::Document* document,
                                                         const wxlunasvg::SVGElement* shape,
                                                         ShapeAttributesLeft left = ShapeAttributesLeft());
