// use elements (a copy of the referenced element hung under the use at build time) and image
// elements (a raster picture from a data URL or a file, decoded at every layout).
#include "svgrenderstate.h"
#include "svguseelement.h"

#include <plutovg.h>

#include <cstdint>
#include <vector>

namespace wxlunasvg {

namespace {

// Nodes use elements may copy while one document is built. Chains of uses that each copy
// several uses of the next level grow exponentially; past this the copies stop, so that a
// hostile file costs bounded memory instead of all of it.
constexpr size_t kCloneBudget = 200000;
thread_local size_t t_clonedNodes = 0;

size_t subtreeSize(const SVGNode* node)
{
    size_t count = 1;
    if(node->isElement()) {
        for(const auto& child : static_cast<const SVGElement*>(node)->children())
            count += subtreeSize(child.get());
    }
    return count;
}

bool canBeUsed(ElementID id)
{
    switch(id) {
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
    case ElementID::Use:
        return true;
    default:
        return false;
    }
}

} // namespace

void SVGRootElement::build()
{
    t_clonedNodes = 0;
    SVGElement::build();
}

// ---------------------------------------------------------------------------------------------
// use

Transform SVGUseElement::localTransform() const
{
    const LengthContext lengthContext(this);
    const float x = lengthContext.valueForLength(m_x.value(), LengthDirection::Horizontal);
    const float y = lengthContext.valueForLength(m_y.value(), LengthDirection::Vertical);
    return SVGGraphicsElement::localTransform() * Transform::translated(x, y);
}

std::unique_ptr<SVGElement> SVGUseElement::cloneTargetElement(const SVGElement* targetElement) const
{
    if(targetElement == this || !canBeUsed(targetElement->id()))
        return nullptr;
    const std::string& id = targetElement->getAttribute(PropertyID::Id);
    for(const SVGElement* ancestor = parentElement(); ancestor; ancestor = ancestor->parentElement()) {
        // A use inside what it shows would show itself without end.
        if(ancestor == targetElement || (ancestor->hasAttribute(PropertyID::Id) && ancestor->getAttribute(PropertyID::Id) == id))
            return nullptr;
    }
    const size_t size = subtreeSize(targetElement);
    if(size > kCloneBudget - t_clonedNodes)
        return nullptr;
    t_clonedNodes += size;

    const ElementID kind = targetElement->id() == ElementID::Symbol ? ElementID::Svg : targetElement->id();
    std::unique_ptr<SVGElement> clone = SVGElement::create(document(), kind);
    if(clone == nullptr)
        return nullptr;
    // Oldest first, so that the stored order matches the target's.
    std::vector<const Attribute*> attributes;
    for(const Attribute& attribute : targetElement->attributes())
        attributes.push_back(&attribute);
    for(auto it = attributes.rbegin(); it != attributes.rend(); ++it)
        clone->setAttribute((*it)->specificity(), (*it)->id(), (*it)->value());
    if(clone->id() == ElementID::Svg) {
        for(PropertyID size : {PropertyID::Width, PropertyID::Height}) {
            if(const Attribute* attribute = findAttribute(size))
                clone->setAttribute(attribute->specificity(), size, attribute->value());
        }
    }
    if(clone->id() == ElementID::Use)
        return clone;
    for(const auto& child : targetElement->children())
        clone->addChild(child->clone(true));
    return clone;
}

void SVGUseElement::build()
{
    const std::string& reference = href().value();
    if(!reference.empty() && reference.front() == '#') {
        const SVGRootElement* root = rootElement();
        const SVGElement* target = root ? root->getElementById(std::string_view(reference).substr(1)) : nullptr;
        if(target) {
            if(std::unique_ptr<SVGElement> clone = cloneTargetElement(target))
                addChild(std::move(clone));
        }
    }
    SVGElement::build();
}

void SVGUseElement::render(const SVGRenderState& state) const
{
    if(isDisplayNone())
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
    if(m_imageLoaded && reference == m_imageReference) {
        SVGGraphicsElement::layoutElement(state);
        return;
    }
    m_imageReference = reference;
    m_imageLoaded = true;
    plutovg_surface* surface = nullptr;
    if(reference.compare(0, 5, "data:") == 0) {
        const size_t comma = reference.find(',', 5);
        if(reference.size() >= 6 && comma != std::string::npos) {
            const size_t length = reference.size() - comma - 1;
            if(length > 0 && length < size_t(INT32_MAX))
                surface = plutovg_surface_load_from_image_base64(reference.data() + comma + 1, int(length));
        }
    } else if(!reference.empty()) {
        // Never fetched: anything else, web addresses included, is a local file name.
        surface = plutovg_surface_load_from_image_file(reference.c_str());
    }
    m_image = Bitmap(surface);
    SVGGraphicsElement::layoutElement(state);
}

Rect SVGImageElement::fillBoundingBox() const
{
    const LengthContext lengthContext(this);
    return Rect(lengthContext.valueForLength(m_x.value(), LengthDirection::Horizontal),
                lengthContext.valueForLength(m_y.value(), LengthDirection::Vertical),
                lengthContext.valueForLength(m_width.value(), LengthDirection::Horizontal),
                lengthContext.valueForLength(m_height.value(), LengthDirection::Vertical));
}

void SVGImageElement::render(const SVGRenderState& state) const
{
    if(m_image.isNull() || isDisplayNone() || visibility() != 0)
        return;
    Rect dstRect = fillBoundingBox();
    Rect srcRect(0, 0, float(m_image.width()), float(m_image.height()));
    if(!(dstRect.w > 0.f) || !(dstRect.h > 0.f) || srcRect.w < 1.f || srcRect.h < 1.f)
        return;
    m_preserveAspectRatio.transformRect(dstRect, srcRect);
    const SVGBlendInfo blendInfo(this);
    SVGRenderState newState(this, state, state.currentTransform() * transform().value());
    newState.beginGroup(blendInfo);
    newState.canvas()->drawImage(m_image, dstRect, srcRect, newState.currentTransform());
    newState.endGroup(blendInfo);
}

} // namespace wxlunasvg
