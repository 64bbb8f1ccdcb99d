// use elements (a copy of the referenced element hung under the use at build time) and image
// elements (a raster picture from a data URL or a file, decoded at every layout).
#include "svgrenderstate.h"
#include "svguseelement.h"

#include <plutovg.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace wxlunasvg {

namespace {

// Nodes use elements may copy while one document is built. Chains of uses that each copy
// several uses of the next level grow exponentially; past this the copies stop, so that a
// hostile file costs bounded memory instead of all of it.
constexpr size_t kCloneBudget = 100000;
// Levels of elements a copy may reach in the tree. Chains of single uses each nest their copy
// one level deeper than the last; the passes that walk the tree recurse, so the depth stays
// within what the parser allows for written elements, doubled.
constexpr size_t kMaxCloneDepth = 512;

// What copying an element for a use costs: its nodes and its levels. A use inside the copy
// is copied alone; it makes its own copy when it is built.
struct CopyExtent {
    size_t nodes{0};
    size_t levels{0};
};

struct CloneAllowance {
    size_t clonedNodes{0};
    // Targets are measured once per build: uses of the same element all cost the same.
    std::unordered_map<const SVGElement*, CopyExtent> extents;
};
thread_local CloneAllowance t_allowance;

bool copiesChildren(const SVGNode& node)
{
    return node.isElement() && static_cast<const SVGElement&>(node).id() != ElementID::Use;
}

CopyExtent measureCopy(const SVGElement* target)
{
    const auto cached = t_allowance.extents.find(target);
    if (cached != t_allowance.extents.end())
        return cached->second;
    CopyExtent extent;
    // Iterative, so that measuring never recurses deeper than copying is allowed to.
    std::vector<std::pair<const SVGNode*, size_t>> pending{{target, 1}};
    while (!pending.empty()) {
        const auto [node, level] = pending.back();
        pending.pop_back();
        ++extent.nodes;
        extent.levels = std::max(extent.levels, level);
        if (!copiesChildren(*node))
            continue;
        for (const auto& child : static_cast<const SVGElement*>(node)->children())
            pending.emplace_back(child.get(), level + 1);
    }
    t_allowance.extents.emplace(target, extent);
    return extent;
}

// A copy of `node` and its children, where a use is copied without the copy it made of its
// own target (otherwise the use's build would add a second one, drawn over the first).
std::unique_ptr<SVGNode> copyForUse(const SVGNode& node)
{
    std::unique_ptr<SVGNode> copy = node.clone(false);
    if (copiesChildren(node)) {
        auto* element = static_cast<SVGElement*>(copy.get());
        for (const auto& child : static_cast<const SVGElement&>(node).children())
            element->addChild(copyForUse(*child));
    }
    return copy;
}

bool canBeUsed(ElementID id)
{
    switch (id) {
    case ElementID::Circle:
    case ElementID::Ellipse:
    case ElementID::G:
    case ElementID::Image:
    case ElementID::Line:
    case ElementID::Path:
    case ElementID::Polygon:
    case ElementID::Polyline:
    case ElementID::Rect:
    case ElementID::Svg:
    case ElementID::Symbol:
    case ElementID::Text:
    case ElementID::Tspan:
    case ElementID::Use: return true;
    default: return false;
    }
}

}  // namespace

void SVGRootElement::build()
{
    t_allowance = CloneAllowance();
    SVGElement::build();
    t_allowance = CloneAllowance();
}

// ---------------------------------------------------------------------------------------------
// use

Transform SVGUseElement::localTransform() const
{
    const Rect box = resolvedBox(LengthContext(this));
    return SVGGraphicsElement::localTransform() * Transform::translated(box.x, box.y);
}

std::unique_ptr<SVGElement> SVGUseElement::cloneTargetElement(const SVGElement* targetElement) const
{
    if (targetElement == this || !canBeUsed(targetElement->id()))
        return nullptr;
    const std::string& id = targetElement->getAttribute(PropertyID::Id);
    size_t depth = 1;
    for (const SVGElement* ancestor = parentElement(); ancestor; ancestor = ancestor->parentElement()) {
        // A use inside what it shows would show itself without end.
        if (ancestor == targetElement ||
            (ancestor->hasAttribute(PropertyID::Id) && ancestor->getAttribute(PropertyID::Id) == id))
            return nullptr;
        ++depth;
    }
    const CopyExtent extent = measureCopy(targetElement);
    if (depth + extent.levels > kMaxCloneDepth || extent.nodes > kCloneBudget - t_allowance.clonedNodes)
        return nullptr;
    t_allowance.clonedNodes += extent.nodes;

    const ElementID kind = targetElement->id() == ElementID::Symbol ? ElementID::Svg : targetElement->id();
    std::unique_ptr<SVGElement> clone = SVGElement::create(document(), kind);
    if (clone == nullptr)
        return nullptr;
    // Oldest first, so that the stored order matches the target's.
    std::vector<const Attribute*> attributes;
    for (const Attribute& attribute : targetElement->attributes())
        attributes.push_back(&attribute);
    for (auto it = attributes.rbegin(); it != attributes.rend(); ++it)
        clone->setAttribute((*it)->specificity(), (*it)->id(), (*it)->value());
    if (clone->id() == ElementID::Svg) {
        for (PropertyID size : {PropertyID::Width, PropertyID::Height}) {
            if (const Attribute* attribute = findAttribute(size))
                clone->setAttribute(attribute->specificity(), size, attribute->value());
        }
    }
    if (clone->id() == ElementID::Use)
        return clone;
    for (const auto& child : targetElement->children())
        clone->addChild(copyForUse(*child));
    return clone;
}

void SVGUseElement::build()
{
    const std::string& reference = href().value();
    if (!reference.empty() && reference.front() == '#') {
        const SVGRootElement* root = rootElement();
        const SVGElement* target = root ? root->getElementById(std::string_view(reference).substr(1)) : nullptr;
        if (target) {
            if (std::unique_ptr<SVGElement> clone = cloneTargetElement(target))
                addChild(std::move(clone));
        }
    }
    SVGElement::build();
}

void SVGUseElement::render(const SVGRenderState& state) const
{
    if (isDisplayNone())
        return;
    const SVGBlendInfo blendInfo(this);
    SVGRenderState newState(this, state, state.currentTransform() * localTransform());
    newState.beginGroup(blendInfo);
    renderChildren(newState);
    newState.endGroup(blendInfo);
}

// ---------------------------------------------------------------------------------------------
// image

void SVGImageElement::layoutElement(const SVGLayoutState& state)
{
    const std::string& reference = href().value();
    if (m_imageLoaded && reference == m_imageReference) {
        SVGGraphicsElement::layoutElement(state);
        return;
    }
    m_imageReference = reference;
    m_imageLoaded = true;
    plutovg_surface* surface = nullptr;
    if (reference.compare(0, 5, "data:") == 0) {
        const size_t comma = reference.find(',', 5);
        if (reference.size() >= 6 && comma != std::string::npos) {
            const size_t length = reference.size() - comma - 1;
            if (length > 0 && length < size_t(INT32_MAX))
                surface = plutovg_surface_load_from_image_base64(reference.data() + comma + 1, int(length));
        }
    } else if (!reference.empty()) {
        // Never fetched: anything else, web addresses included, is a local file name.
        surface = plutovg_surface_load_from_image_file(reference.c_str());
    }
    m_image = Bitmap(surface);
    SVGGraphicsElement::layoutElement(state);
}

Rect SVGImageElement::fillBoundingBox() const
{
    return resolvedBox(LengthContext(this));
}

void SVGImageElement::render(const SVGRenderState& state) const
{
    if (m_image.isNull() || isDisplayNone() || visibility() != 0)
        return;
    Rect dstRect = fillBoundingBox();
    Rect srcRect(0, 0, float(m_image.width()), float(m_image.height()));
    if (!(dstRect.w > 0.f) || !(dstRect.h > 0.f) || srcRect.w < 1.f || srcRect.h < 1.f)
        return;
    m_preserveAspectRatio.transformRect(dstRect, srcRect);
    const SVGBlendInfo blendInfo(this);
    SVGRenderState newState(this, state, state.currentTransform() * transform().value());
    newState.beginGroup(blendInfo);
    newState.canvas()->drawImage(m_image, dstRect, srcRect, newState.currentTransform());
    newState.endGroup(blendInfo);
}

}  // namespace wxlunasvg
