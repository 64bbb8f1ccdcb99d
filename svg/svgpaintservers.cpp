// Paint servers at render time: gradients and patterns set the canvas paint for the element
// being drawn, with missing attributes taken along their href chains.
#include "svgpaintelement.h"
#include "svgrenderstate.h"

#include <algorithm>
#include <vector>

namespace wxlunasvg {

namespace {

// Patterns are drawn at device resolution, but never into a tile larger than this a side: a
// huge pattern cell then loses detail instead of asking for an impossible surface.
constexpr float kMaxTileSide = 4096.f;

bool hasChildElement(const SVGElement* element, bool stopsOnly)
{
    for(const auto& child : element->children()) {
        if(child->isElement() && (!stopsOnly || static_cast<const SVGElement*>(child.get())->id() == ElementID::Stop))
            return true;
    }
    return false;
}

// Which element of the href chain gives each attribute; null while not found.
struct GradientAttributes {
    const SVGGradientElement* gradientTransform{nullptr};
    const SVGGradientElement* spreadMethod{nullptr};
    const SVGGradientElement* gradientUnits{nullptr};
    const SVGGradientElement* stops{nullptr};
    const SVGGradientElement* own[5]{};
};

bool isGradient(const SVGElement* element)
{
    return element->id() == ElementID::LinearGradient || element->id() == ElementID::RadialGradient;
}

// Walks the chain from `gradient`; `ownIds` are the geometry attributes of its own kind.
GradientAttributes collectGradientAttributes(const SVGGradientElement* gradient, const PropertyID* ownIds, int ownCount)
{
    GradientAttributes attributes;
    std::vector<const SVGElement*> visited;
    const SVGGradientElement* current = gradient;
    while(true) {
        if(!attributes.gradientTransform && current->hasAttribute(PropertyID::GradientTransform))
            attributes.gradientTransform = current;
        if(!attributes.spreadMethod && current->hasAttribute(PropertyID::SpreadMethod))
            attributes.spreadMethod = current;
        if(!attributes.gradientUnits && current->hasAttribute(PropertyID::GradientUnits))
            attributes.gradientUnits = current;
        if(!attributes.stops && hasChildElement(current, true))
            attributes.stops = current;
        if(current->id() == gradient->id()) {
            for(int i = 0; i < ownCount; ++i) {
                if(!attributes.own[i] && current->hasAttribute(ownIds[i]))
                    attributes.own[i] = current;
            }
        }
        const SVGElement* target = current->getTargetElement(current->document());
        if(target == nullptr || !isGradient(target))
            break;
        visited.push_back(current);
        if(std::find(visited.begin(), visited.end(), target) != visited.end())
            break;
        current = static_cast<const SVGGradientElement*>(target);
    }
    if(!attributes.gradientTransform)
        attributes.gradientTransform = gradient;
    if(!attributes.spreadMethod)
        attributes.spreadMethod = gradient;
    if(!attributes.gradientUnits)
        attributes.gradientUnits = gradient;
    if(!attributes.stops)
        attributes.stops = gradient;
    return attributes;
}

GradientStops buildGradientStops(const SVGElement* element, float opacity)
{
    GradientStops stops;
    for(const auto& child : element->children()) {
        if(!child->isElement())
            continue;
        const auto* stop = static_cast<const SVGElement*>(child.get());
        if(stop->id() != ElementID::Stop)
            continue;
        const auto* stopElement = static_cast<const SVGStopElement*>(stop);
        const Color& color = stopElement->stopColor();
        const float stopOpacity = std::clamp(stopElement->stopOpacity() * opacity, 0.f, 1.f);
        GradientStop value;
        value.offset = stopElement->offset().value();
        value.r = color.red() / 255.f;
        value.g = color.green() / 255.f;
        value.b = color.blue() / 255.f;
        value.a = float(int(stopOpacity * color.alpha())) / 255.f;
        stops.push_back(value);
    }
    return stops;
}

Transform objectBoundingBoxTransform(const Rect& box)
{
    return Transform(box.w, 0, 0, box.h, box.x, box.y);
}

// The gradient transform, mapped onto the drawn element's box for bounding-box units.
Transform gradientPaintTransform(const GradientAttributes& attributes, const SVGRenderState& state)
{
    Transform transform = attributes.gradientTransform->gradientTransform().value();
    if(attributes.gradientUnits->gradientUnits().value() == Units::ObjectBoundingBox)
        transform.postMultiply(objectBoundingBoxTransform(state.element()->fillBoundingBox()));
    return transform;
}

void setLastStopColour(const SVGRenderState& state, const GradientStops& stops)
{
    const GradientStop& stop = stops.back();
    state.canvas()->setColor(stop.r, stop.g, stop.b, stop.a);
}

} // namespace

bool SVGPaintElement::applyPaint(const SVGRenderState&, float) const
{
    return false;
}

void SVGStopElement::layoutElement(const SVGLayoutState& state)
{
    m_stopColor = state.stopColor();
    m_stopOpacity = state.stopOpacity();
    SVGElement::layoutElement(state);
}

bool SVGLinearGradientElement::applyPaint(const SVGRenderState& state, float opacity) const
{
    static const PropertyID ids[] = {PropertyID::X1, PropertyID::Y1, PropertyID::X2, PropertyID::Y2};
    const GradientAttributes attributes = collectGradientAttributes(this, ids, 4);
    const GradientStops stops = buildGradientStops(attributes.stops, opacity);
    if(stops.empty())
        return false;
    auto own = [&](int i) { return static_cast<const SVGLinearGradientElement*>(attributes.own[i] ? attributes.own[i] : this); };
    const LengthContext lengthContext(this, attributes.gradientUnits->gradientUnits().value());
    const float x1 = lengthContext.valueForLength(own(0)->x1().value(), LengthDirection::Horizontal);
    const float y1 = lengthContext.valueForLength(own(1)->y1().value(), LengthDirection::Vertical);
    const float x2 = lengthContext.valueForLength(own(2)->x2().value(), LengthDirection::Horizontal);
    const float y2 = lengthContext.valueForLength(own(3)->y2().value(), LengthDirection::Vertical);
    if(stops.size() == 1 || (x1 == x2 && y1 == y2)) {
        setLastStopColour(state, stops);
        return true;
    }
    const SpreadMethod spread = attributes.spreadMethod->spreadMethod().value();
    state.canvas()->setLinearGradient(x1, y1, x2, y2, spread, stops, gradientPaintTransform(attributes, state));
    return true;
}

bool SVGRadialGradientElement::applyPaint(const SVGRenderState& state, float opacity) const
{
    static const PropertyID ids[] = {PropertyID::Cx, PropertyID::Cy, PropertyID::R, PropertyID::Fx, PropertyID::Fy};
    const GradientAttributes attributes = collectGradientAttributes(this, ids, 5);
    const GradientStops stops = buildGradientStops(attributes.stops, opacity);
    if(stops.empty())
        return false;
    auto own = [&](int i) { return static_cast<const SVGRadialGradientElement*>(attributes.own[i] ? attributes.own[i] : this); };
    const LengthContext lengthContext(this, attributes.gradientUnits->gradientUnits().value());
    const float cx = lengthContext.valueForLength(own(0)->cx().value(), LengthDirection::Horizontal);
    const float cy = lengthContext.valueForLength(own(1)->cy().value(), LengthDirection::Vertical);
    const float r = lengthContext.valueForLength(own(2)->r().value(), LengthDirection::Diagonal);
    // Without its own focal point the gradient is centred.
    const float fx = attributes.own[3] ? lengthContext.valueForLength(own(3)->fx().value(), LengthDirection::Horizontal) : cx;
    const float fy = attributes.own[4] ? lengthContext.valueForLength(own(4)->fy().value(), LengthDirection::Vertical) : cy;
    if(r == 0.f || stops.size() == 1) {
        setLastStopColour(state, stops);
        return true;
    }
    const SpreadMethod spread = attributes.spreadMethod->spreadMethod().value();
    state.canvas()->setRadialGradient(cx, cy, r, fx, fy, spread, stops, gradientPaintTransform(attributes, state));
    return true;
}

bool SVGPatternElement::applyPaint(const SVGRenderState& state, float opacity) const
{
    if(state.hasCycleReference(this))
        return false;

    // Which pattern of the href chain gives each attribute.
    enum Slot { X, Y, Width, Height, Transform_, Units_, ContentUnits, ViewBox, AspectRatio, SlotCount };
    static const PropertyID ids[SlotCount] = {PropertyID::X, PropertyID::Y, PropertyID::Width, PropertyID::Height,
                                              PropertyID::PatternTransform, PropertyID::PatternUnits,
                                              PropertyID::PatternContentUnits, PropertyID::ViewBox,
                                              PropertyID::PreserveAspectRatio};
    const SVGPatternElement* slots[SlotCount]{};
    const SVGPatternElement* content = nullptr;
    std::vector<const SVGElement*> visited;
    for(const SVGPatternElement* current = this; current;) {
        for(int i = 0; i < SlotCount; ++i) {
            if(!slots[i] && current->hasAttribute(ids[i]))
                slots[i] = current;
        }
        if(!content && hasChildElement(current, false))
            content = current;
        const SVGElement* target = current->getTargetElement(current->document());
        if(target == nullptr || target->id() != ElementID::Pattern)
            break;
        visited.push_back(current);
        if(std::find(visited.begin(), visited.end(), target) != visited.end())
            break;
        current = static_cast<const SVGPatternElement*>(target);
    }
    if(content == nullptr)
        return false;
    for(auto& slot : slots) {
        if(slot == nullptr)
            slot = this;
    }

    const Rect box = state.element()->fillBoundingBox();
    const Units units = slots[Units_]->patternUnits().value();
    const LengthContext lengthContext(this, units);
    float x = lengthContext.valueForLength(slots[X]->x().value(), LengthDirection::Horizontal);
    float y = lengthContext.valueForLength(slots[Y]->y().value(), LengthDirection::Vertical);
    float width = lengthContext.valueForLength(slots[Width]->width().value(), LengthDirection::Horizontal);
    float height = lengthContext.valueForLength(slots[Height]->height().value(), LengthDirection::Vertical);
    if(units == Units::ObjectBoundingBox) {
        x = x * box.w + box.x;
        y = y * box.h + box.y;
        width *= box.w;
        height *= box.h;
    }

    const Transform& patternTransform = slots[Transform_]->patternTransform().value();
    const Transform combined = patternTransform * state.currentTransform();
    float xScale = combined.xScale();
    float yScale = combined.yScale();
    float tileWidth = width * xScale;
    float tileHeight = height * yScale;
    // An empty cell paints nothing visible.
    if(!(tileWidth > 0.f) || !(tileHeight > 0.f))
        return false;
    if(tileWidth > kMaxTileSide) {
        xScale *= kMaxTileSide / tileWidth;
        tileWidth = kMaxTileSide;
    }
    if(tileHeight > kMaxTileSide) {
        yScale *= kMaxTileSide / tileHeight;
        tileHeight = kMaxTileSide;
    }
    const CanvasPtr tile = Canvas::create(0, 0, tileWidth, tileHeight);

    Transform contentTransform = Transform::scaled(xScale, yScale);
    const Rect& viewBoxRect = slots[ViewBox]->viewBox().value();
    if(viewBoxRect.isValid()) {
        if(viewBoxRect.w > 0.f && viewBoxRect.h > 0.f)
            contentTransform.multiply(slots[AspectRatio]->preserveAspectRatio().getTransform(viewBoxRect, Size(width, height)));
    } else if(slots[ContentUnits]->patternContentUnits().value() == Units::ObjectBoundingBox) {
        contentTransform.multiply(Transform::scaled(box.w, box.h));
    }
    const SVGRenderState tileState(this, &state, contentTransform, SVGRenderMode::Painting, tile);
    content->renderChildren(tileState);

    Transform textureTransform = patternTransform;
    textureTransform.multiply(Transform::translated(x, y));
    textureTransform.multiply(Transform::scaled(1.f / xScale, 1.f / yScale));
    state.canvas()->setTexture(*tile, TextureType::Tiled, opacity, textureTransform);
    return true;
}

} // namespace wxlunasvg
