#include "SvgCanvasChangedArea.h"

#include "SvgDocument.h"
#include "document.h"
#include "svgelement.h"

#include <cmath>

namespace {

using wxlunasvg::ElementID;

// Whether the element and every element inside it draw only within their boxes: the kinds
// the editor edits (the root, groups and shapes) do; text, images and uses do not.
bool boundedSubtree(const wxlunasvg::SVGElement& element)
{
    if (!isEditableElementKind(element.id()))
        return false;
    for (const auto& node : element.children()) {
        if (node->isElement() && !boundedSubtree(static_cast<const wxlunasvg::SVGElement&>(*node)))
            return false;
    }
    return true;
}

// Whether the element is drawn where it stands in the tree: under groups and the root only,
// not as the content of a clip path, mask, marker, pattern or symbol, which draws elsewhere.
bool drawnInPlace(const wxlunasvg::SVGElement& element)
{
    for (const wxlunasvg::SVGElement* parent = element.parentElement(); parent; parent = parent->parentElement()) {
        if (parent->id() != ElementID::G && parent->id() != ElementID::Svg)
            return false;
    }
    return true;
}

// Whether the tree draws an element a second time elsewhere.
bool holdsUse(const wxlunasvg::SVGElement& element)
{
    if (element.id() == ElementID::Use)
        return true;
    for (const auto& node : element.children()) {
        if (node->isElement() && holdsUse(static_cast<const wxlunasvg::SVGElement&>(*node)))
            return true;
    }
    return false;
}

// Smoothing reaches one pixel past an edge; one more covers the rounding of the box itself.
constexpr int kSmoothingReach = 2;

}  // namespace

std::optional<wxRect> drawnAreaOfElements(const qbSvgDocument& document,
                                          const std::vector<wxlunasvg::Element>& elements, float zoom)
{
    const wxlunasvg::Document* tree = document.getLunaDocument();
    if (tree == nullptr || tree->rootElement() == nullptr || !(zoom > 0) || !std::isfinite(zoom))
        return std::nullopt;
    if (holdsUse(*tree->rootElement()))
        return std::nullopt;
    wxRect area;
    for (const wxlunasvg::Element& element : elements) {
        const wxlunasvg::SVGElement* node = element.element();
        if (node == nullptr || !drawnInPlace(*node) || !boundedSubtree(*node))
            return std::nullopt;
        if (node->isDisplayNone())
            continue;
        const wxlunasvg::Box box = element.getGlobalBoundingBox();
        if (!(box.w >= 0) || !(box.h >= 0))
            return std::nullopt;
        const double left = std::floor(double(box.x) * zoom) - kSmoothingReach;
        const double top = std::floor(double(box.y) * zoom) - kSmoothingReach;
        const double right = std::ceil(double(box.x + box.w) * zoom) + kSmoothingReach;
        const double bottom = std::ceil(double(box.y + box.h) * zoom) + kSmoothingReach;
        // Past what the canvas can count in pixels the area says nothing useful.
        constexpr double limit = 1 << 29;
        if (!(left > -limit) || !(top > -limit) || !(right < limit) || !(bottom < limit))
            return std::nullopt;
        area.Union(wxRect(wxPoint(int(left), int(top)), wxPoint(int(right) - 1, int(bottom) - 1)));
    }
    return area;
}
