#include "SvgCanvasChangedArea.h"

#include "SvgDocument.h"
#include "document.h"
#include "svgelement.h"
#include "svgtextelement.h"
#include "svguseelement.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

using wxlunasvg::ElementID;
using wxlunasvg::SVGElement;

// The union of boxes in the document's units; unknown once one of them is not a box.
struct Bounds {
    bool any = false;
    bool unknown = false;
    wxlunasvg::Rect box;
    void add(const wxlunasvg::Rect& more)
    {
        if (!(more.w >= 0) || !(more.h >= 0) || !std::isfinite(more.x) || !std::isfinite(more.y) ||
            !std::isfinite(more.w) || !std::isfinite(more.h))
            unknown = true;
        else
            box = any ? box.united(more) : more;
        any = true;
    }
};

void forEachChildElement(const SVGElement& element, const std::function<void(const SVGElement&)>& visit)
{
    for (const auto& node : element.children()) {
        if (node->isElement())
            visit(static_cast<const SVGElement&>(*node));
    }
}

// Whether everything the element and the elements inside it draw can be bounded: the kinds
// the editor edits (the root, groups and shapes), images (they draw within their box), text
// (within its glyphs' boxes) and uses (their copy of what they show, looked at the same way).
bool boundedSubtree(const SVGElement& element)
{
    const ElementID id = element.id();
    if (id == ElementID::Text || id == ElementID::Image)
        return true;
    if (!isEditableElementKind(id) && id != ElementID::Use)
        return false;
    bool bounded = true;
    forEachChildElement(element, [&bounded](const SVGElement& child) { bounded = bounded && boundedSubtree(child); });
    return bounded;
}

// The text elements in the subtree, within uses' copies too, that are drawn.
void collectTexts(const SVGElement& element, std::vector<const wxlunasvg::SVGTextElement*>& texts)
{
    if (element.isDisplayNone())
        return;
    if (element.id() == ElementID::Text) {
        texts.push_back(static_cast<const wxlunasvg::SVGTextElement*>(&element));
        return;
    }
    forEachChildElement(element, [&texts](const SVGElement& child) { collectTexts(child, texts); });
}

// Where drawing the element and its subtree can touch, in the document's units: its paint
// box, and each text's glyph boxes (the paint box holds only the text's line box).
void addDrawnBox(const SVGElement& element, Bounds& bounds)
{
    if (element.isDisplayNone())
        return;
    wxlunasvg::Element handle(const_cast<SVGElement*>(&element));
    const wxlunasvg::Box box = handle.getGlobalBoundingBox();
    bounds.add(wxlunasvg::Rect(box.x, box.y, box.w, box.h));
    std::vector<const wxlunasvg::SVGTextElement*> texts;
    collectTexts(element, texts);
    for (const wxlunasvg::SVGTextElement* text : texts) {
        const wxlunasvg::Transform place(
            wxlunasvg::Element(const_cast<wxlunasvg::SVGTextElement*>(text)).getGlobalMatrix());
        bounds.add(place.mapRect(text->inkBoundingBox()));
    }
}

// How an element's ancestors have it drawn.
enum class Placement {
    inPlace,          // where it stands: under groups and the root only
    throughUsesOnly,  // only as part of what a use shows (inside defs, a symbol or a use's copy)
    elsewhere         // as the content of a clip path, mask, marker or pattern, or unknown
};

Placement placementOf(const SVGElement& element)
{
    Placement placement = Placement::inPlace;
    for (const SVGElement* parent = element.parentElement(); parent; parent = parent->parentElement()) {
        const ElementID id = parent->id();
        if (id == ElementID::Defs || id == ElementID::Symbol || id == ElementID::Use)
            placement = Placement::throughUsesOnly;
        else if (id != ElementID::G && id != ElementID::Svg)
            return Placement::elsewhere;
    }
    return placement;
}

bool isWithin(const SVGElement* element, const SVGElement* ancestor)
{
    for (; element; element = element->parentElement()) {
        if (element == ancestor)
            return true;
    }
    return false;
}

void collectUses(const SVGElement& element, std::vector<const wxlunasvg::SVGUseElement*>& uses)
{
    if (element.id() == ElementID::Use)
        uses.push_back(static_cast<const wxlunasvg::SVGUseElement*>(&element));
    forEachChildElement(element, [&uses](const SVGElement& child) { collectUses(child, uses); });
}

// The uses that show any of `shown` (or what holds them), and the uses that show those in
// turn: what they draw follows those elements whenever their copies are made again.
std::vector<const wxlunasvg::SVGUseElement*> usesShowing(const wxlunasvg::Document& tree,
                                                         std::vector<const SVGElement*> shown)
{
    std::vector<const wxlunasvg::SVGUseElement*> uses;
    collectUses(*tree.rootElement(), uses);
    std::vector<const SVGElement*> targets;
    for (const wxlunasvg::SVGUseElement* use : uses)
        targets.push_back(use->getTargetElement(&tree));
    std::vector<const wxlunasvg::SVGUseElement*> showing;
    std::vector<bool> taken(uses.size(), false);
    // Each use found is itself shown, and looked for in the uses not taken yet.
    for (size_t next = 0; next < shown.size(); ++next) {
        for (size_t i = 0; i < uses.size(); ++i) {
            if (taken[i] || targets[i] == nullptr || !isWithin(shown[next], targets[i]))
                continue;
            taken[i] = true;
            showing.push_back(uses[i]);
            shown.push_back(uses[i]);
        }
    }
    return showing;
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
    Bounds bounds;
    std::vector<const SVGElement*> changed;
    for (const wxlunasvg::Element& element : elements) {
        const SVGElement* node = element.element();
        if (node == nullptr || placementOf(*node) != Placement::inPlace || !boundedSubtree(*node))
            return std::nullopt;
        changed.push_back(node);
        addDrawnBox(*node, bounds);
    }
    for (const wxlunasvg::SVGUseElement* use : usesShowing(*tree, changed)) {
        switch (placementOf(*use)) {
        case Placement::inPlace: addDrawnBox(*use, bounds); break;
        case Placement::throughUsesOnly: break;  // the uses showing it are among those found
        case Placement::elsewhere: return std::nullopt;
        }
    }
    if (bounds.unknown)
        return std::nullopt;
    if (!bounds.any)
        return wxRect();
    const wxlunasvg::Rect& box = bounds.box;
    const double left = std::floor(double(box.x) * zoom) - kSmoothingReach;
    const double top = std::floor(double(box.y) * zoom) - kSmoothingReach;
    const double right = std::ceil(double(box.x + box.w) * zoom) + kSmoothingReach;
    const double bottom = std::ceil(double(box.y + box.h) * zoom) + kSmoothingReach;
    // Past what the canvas can count in pixels the area says nothing useful.
    constexpr double limit = 1 << 29;
    if (!(left > -limit) || !(top > -limit) || !(right < limit) || !(bottom < limit))
        return std::nullopt;
    return wxRect(wxPoint(int(left), int(top)), wxPoint(int(right) - 1, int(bottom) - 1));
}
