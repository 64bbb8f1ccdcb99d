// Paint servers at render time: gradients and patterns set the canvas paint for the element
// being drawn, with missing attributes taken along their href chains.
#include "svgpaintelement.h"
#include "svgrenderstate.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace wxlunasvg {

namespace {

// Patterns are drawn at device resolution, but never into a tile larger than this a side: a
// huge pattern cell then loses detail instead of asking for an impossible surface.
constexpr float kMaxTileSide = 4096.f;

// Text nodes are among the children too, so `isElement()` has to be checked before the cast.
bool hasChildElement(const SVGElement* element, bool stopsOnly)
{
    for (const auto& child : element->children()) {
        if (child->isElement() && (!stopsOnly || static_cast<const SVGElement*>(child.get())->id() == ElementID::Stop))
            return true;
    }
    return false;
}

bool isGradient(const SVGElement* element)
{
    return element->id() == ElementID::LinearGradient || element->id() == ElementID::RadialGradient;
}

bool isPattern(const SVGElement* element)
{
    return element->id() == ElementID::Pattern;
}

// Visits `start` and then each element its href names in turn, as long as `follows` accepts
// the target; ends at a missing target or at the first element met again.
template <typename Element, typename Visit>
void walkHrefChain(const Element* start, bool (*follows)(const SVGElement*), Visit visit)
{
    std::unordered_set<const SVGElement*> visited;
    const Element* current = start;
    while (true) {
        visit(current);
        const SVGElement* target = current->getTargetElement(current->document());
        if (target == nullptr || !follows(target))
            return;
        // `current` goes into the set before the target is tested, so an element that names itself
        // ends the walk after one visit. Where a names b and b names a, the visits are a, then b.
        visited.insert(current);
        if (visited.count(target))
            return;
        // The cast relies on `follows` accepting just those ids whose class is `Element`; a looser
        // predicate would make it undefined behaviour.
        current = static_cast<const Element*>(target);
    }
}

// Keeps the first element that sets the attribute. The walk begins at the referencing element, so
// a nearer value wins over one further along the chain. The slot holds the element, and the caller
// reads the value from it later.
template <typename Slot, typename Element>
void takeIfSet(const Slot*& slot, const Element* element, PropertyID id)
{
    if (slot == nullptr && element->hasAttribute(id))
        slot = element;
}

// The common slots of a gradient's set, completed from the chain; `own` fills the slots of
// the gradient's own kind from each chain element of that kind.
template <typename Attributes, typename Element, typename Own>
Attributes collectGradientChain(const Element* gradient, Own own)
{
    Attributes attributes;
    walkHrefChain<SVGGradientElement>(gradient, isGradient, [&](const SVGGradientElement* current) {
        // `current` has the base type, so this calls the one-argument overload that fills the
        // common slots. Through a derived type, the no-argument function of the same name would
        // hide it.
        current->collectGradientAttributes(attributes);
        // A chain can mix linear and radial gradients, so the ids must match before the downcast.
        // A link of the other kind still contributes its stops and common attributes.
        if (current->id() == gradient->id())
            own(static_cast<const Element*>(current), attributes);
    });
    // Slots that the chain left empty point at the gradient itself, whose property then supplies
    // the value, so callers can dereference these four without a null check. With no stops
    // anywhere, the gradient becomes its own content element and yields an empty stop list.
    for (const SVGGradientElement** slot : {&attributes.gradientTransform, &attributes.spreadMethod,
                                            &attributes.gradientUnits, &attributes.gradientContentElement}) {
        if (*slot == nullptr)
            *slot = gradient;
    }
    return attributes;
}

// The gradient transform, mapped onto the drawn element's box for bounding-box units.
Transform gradientPaintTransform(const SVGGradientAttributes& attributes, const SVGRenderState& state)
{
    Transform transform = attributes.gradientTransform->gradientTransform().value();
    // The box mapping comes after `gradientTransform`, which therefore works in fractions of the
    // box. With no transform of its own and a box at (10, 20) of 100 by 50, the point (0.5, 0.5)
    // lands on (60, 45).
    if (attributes.gradientUnits->gradientUnits().value() == Units::ObjectBoundingBox)
        transform.postMultiply(objectBoundingBoxTransform(state.element()->fillBoundingBox()));
    return transform;
}

// A bounding-box gradient has nothing to map onto when the box has no width or no height (a
// straight line): it is ignored, and the fill or stroke it serves is not drawn. (The canvas would
// otherwise paint such a flattened gradient as its last stop.)
bool objectBoxIsEmpty(const SVGGradientAttributes& attributes, const SVGRenderState& state)
{
    if (attributes.gradientUnits->gradientUnits().value() != Units::ObjectBoundingBox)
        return false;
    const Rect box = state.element()->fillBoundingBox();
    return !(box.w > 0.f) || !(box.h > 0.f);
}

void setLastStopColour(const SVGRenderState& state, const GradientStops& stops)
{
    const GradientStop& stop = stops.back();
    state.canvas()->setColor(stop.r, stop.g, stop.b, stop.a);
}

}  // namespace

// True means the canvas now holds a paint for the element, false that none was set. This version
// serves classes that do not supply their own.
bool SVGPaintElement::applyPaint(const SVGRenderState&, float) const
{
    return false;
}

// Copies the colour and opacity out of the layout state, which `gradientStop()` cannot reach when
// painting. Layout therefore has to run before the stop is used.
void SVGStopElement::layoutElement(const SVGLayoutState& state)
{
    m_stopColor = state.stopColor();
    m_stopOpacity = state.stopOpacity();
    SVGElement::layoutElement(state);
}

GradientStop SVGStopElement::gradientStop(float opacity) const
{
    // The paint's opacity is folded into each stop, as the gradient calls on the canvas take no
    // opacity of their own.
    const float stopOpacity = std::clamp(m_stopOpacity * opacity, 0.f, 1.f);
    GradientStop stop;
    stop.offset = m_offset.value();
    stop.r = m_stopColor.red() / 255.f;
    stop.g = m_stopColor.green() / 255.f;
    stop.b = m_stopColor.blue() / 255.f;
    // The alpha is first cut down to a whole step of 255: an opacity of 0.5 on an alpha of 255
    // gives 127.5, then 127, and so about 0.498.
    stop.a = float(int(stopOpacity * m_stopColor.alpha())) / 255.f;
    return stop;
}

// Stops keep their document order. A null element, or one without `stop` children, gives an empty
// list, and both gradients then set no paint.
GradientStops buildGradientStops(const SVGElement* element, float opacity)
{
    GradientStops stops;
    if (element == nullptr)
        return stops;
    for (const auto& child : element->children()) {
        if (!child->isElement())
            continue;
        const auto* stop = static_cast<const SVGElement*>(child.get());
        if (stop->id() == ElementID::Stop)
            stops.push_back(static_cast<const SVGStopElement*>(stop)->gradientStop(opacity));
    }
    return stops;
}

void SVGGradientElement::collectGradientAttributes(SVGGradientAttributes& attributes) const
{
    takeIfSet(attributes.gradientTransform, this, PropertyID::GradientTransform);
    takeIfSet(attributes.spreadMethod, this, PropertyID::SpreadMethod);
    takeIfSet(attributes.gradientUnits, this, PropertyID::GradientUnits);
    // The stops come as a whole from the first element in the chain that has one; lists from two
    // gradients are not merged.
    if (attributes.gradientContentElement == nullptr && hasChildElement(this, true))
        attributes.gradientContentElement = this;
}

// Each coordinate is resolved separately. If this gradient sets `x1` and its target sets `x1` and
// `x2`, then `x1` comes from here, `x2` from the target, and `y1` and `y2` fall back to this
// gradient.
SVGLinearGradientAttributes SVGLinearGradientElement::collectGradientAttributes() const
{
    auto attributes = collectGradientChain<SVGLinearGradientAttributes>(
        this, [](const SVGLinearGradientElement* current, SVGLinearGradientAttributes& slots) {
            takeIfSet(slots.x1, current, PropertyID::X1);
            takeIfSet(slots.y1, current, PropertyID::Y1);
            takeIfSet(slots.x2, current, PropertyID::X2);
            takeIfSet(slots.y2, current, PropertyID::Y2);
        });
    for (const SVGLinearGradientElement** slot : {&attributes.x1, &attributes.y1, &attributes.x2, &attributes.y2}) {
        if (*slot == nullptr)
            *slot = this;
    }
    return attributes;
}

SVGRadialGradientAttributes SVGRadialGradientElement::collectGradientAttributes() const
{
    auto attributes = collectGradientChain<SVGRadialGradientAttributes>(
        this, [](const SVGRadialGradientElement* current, SVGRadialGradientAttributes& slots) {
            takeIfSet(slots.cx, current, PropertyID::Cx);
            takeIfSet(slots.cy, current, PropertyID::Cy);
            takeIfSet(slots.r, current, PropertyID::R);
            takeIfSet(slots.fx, current, PropertyID::Fx);
            takeIfSet(slots.fy, current, PropertyID::Fy);
        });
    // `fx` and `fy` stay out of this fallback: a null slot tells `applyPaint()` that the chain
    // names no focal point, so it can use the resolved centre instead.
    for (const SVGRadialGradientElement** slot : {&attributes.cx, &attributes.cy, &attributes.r}) {
        if (*slot == nullptr)
            *slot = this;
    }
    return attributes;
}

SVGPatternAttributes SVGPatternElement::collectPatternAttributes() const
{
    SVGPatternAttributes attributes;
    const std::pair<const SVGPatternElement**, PropertyID> slots[] = {
        {&attributes.x, PropertyID::X},
        {&attributes.y, PropertyID::Y},
        {&attributes.width, PropertyID::Width},
        {&attributes.height, PropertyID::Height},
        {&attributes.patternTransform, PropertyID::PatternTransform},
        {&attributes.patternUnits, PropertyID::PatternUnits},
        {&attributes.patternContentUnits, PropertyID::PatternContentUnits},
        {&attributes.viewBox, PropertyID::ViewBox},
        {&attributes.preserveAspectRatio, PropertyID::PreserveAspectRatio},
    };
    walkHrefChain<SVGPatternElement>(this, isPattern, [&](const SVGPatternElement* current) {
        for (const auto& [slot, id] : slots)
            takeIfSet(*slot, current, id);
        // Any child element counts as content. This slot has no fallback and stays null when the
        // whole chain is empty, which `applyPaint()` tests for.
        if (attributes.patternContentElement == nullptr && hasChildElement(current, false))
            attributes.patternContentElement = current;
    });
    for (const auto& slot : slots) {
        if (*slot.first == nullptr)
            *slot.first = this;
    }
    return attributes;
}

bool SVGLinearGradientElement::applyPaint(const SVGRenderState& state, float opacity) const
{
    const SVGLinearGradientAttributes attributes = collectGradientAttributes();
    const GradientStops stops = buildGradientStops(attributes.gradientContentElement, opacity);
    if (stops.empty())
        return false;
    const LengthContext lengthContext(this, attributes.gradientUnits->gradientUnits().value());
    const float x1 = lengthContext.valueForLength(attributes.x1->x1().value(), LengthDirection::Horizontal);
    const float y1 = lengthContext.valueForLength(attributes.y1->y1().value(), LengthDirection::Vertical);
    const float x2 = lengthContext.valueForLength(attributes.x2->x2().value(), LengthDirection::Horizontal);
    const float y2 = lengthContext.valueForLength(attributes.y2->y2().value(), LengthDirection::Vertical);
    // One stop, or two end points that coincide, leave no colour run to spread, so the area gets
    // the last stop's solid colour. That needs no mapping onto the box, hence the box test comes
    // later.
    if (stops.size() == 1 || (x1 == x2 && y1 == y2)) {
        setLastStopColour(state, stops);
        return true;
    }
    if (objectBoxIsEmpty(attributes, state))
        return false;
    const SpreadMethod spread = attributes.spreadMethod->spreadMethod().value();
    state.canvas()->setLinearGradient(x1, y1, x2, y2, spread, stops, gradientPaintTransform(attributes, state));
    return true;
}

bool SVGRadialGradientElement::applyPaint(const SVGRenderState& state, float opacity) const
{
    const SVGRadialGradientAttributes attributes = collectGradientAttributes();
    const GradientStops stops = buildGradientStops(attributes.gradientContentElement, opacity);
    if (stops.empty())
        return false;
    const LengthContext lengthContext(this, attributes.gradientUnits->gradientUnits().value());
    const float cx = lengthContext.valueForLength(attributes.cx->cx().value(), LengthDirection::Horizontal);
    const float cy = lengthContext.valueForLength(attributes.cy->cy().value(), LengthDirection::Vertical);
    const float r = lengthContext.valueForLength(attributes.r->r().value(), LengthDirection::Diagonal);
    // Without its own focal point the gradient is centred.
    const float fx =
        attributes.fx ? lengthContext.valueForLength(attributes.fx->fx().value(), LengthDirection::Horizontal) : cx;
    const float fy =
        attributes.fy ? lengthContext.valueForLength(attributes.fy->fy().value(), LengthDirection::Vertical) : cy;
    if (r == 0.f || stops.size() == 1) {
        setLastStopColour(state, stops);
        return true;
    }
    if (objectBoxIsEmpty(attributes, state))
        return false;
    const SpreadMethod spread = attributes.spreadMethod->spreadMethod().value();
    state.canvas()->setRadialGradient(cx, cy, r, fx, fy, spread, stops, gradientPaintTransform(attributes, state));
    return true;
}

bool SVGPatternElement::applyPaint(const SVGRenderState& state, float opacity) const
{
    // Content painted with the very pattern it belongs to would recurse without end. The tile's
    // render state below links back to the outer one, so the nested call finds this pattern there
    // and sets no paint.
    if (state.hasCycleReference(this))
        return false;
    const SVGPatternAttributes attributes = collectPatternAttributes();
    if (attributes.patternContentElement == nullptr)
        return false;

    const Rect box = state.element()->fillBoundingBox();
    const Units units = attributes.patternUnits->patternUnits().value();
    const LengthContext lengthContext(this, units);
    float x = lengthContext.valueForLength(attributes.x->x().value(), LengthDirection::Horizontal);
    float y = lengthContext.valueForLength(attributes.y->y().value(), LengthDirection::Vertical);
    float width = lengthContext.valueForLength(attributes.width->width().value(), LengthDirection::Horizontal);
    float height = lengthContext.valueForLength(attributes.height->height().value(), LengthDirection::Vertical);
    // Box units arrive as fractions of the drawn element's box. With a box at (50, 20) of 200 by
    // 100, an `x` of 0.1 becomes 70 and a `width` of 0.25 becomes 50.
    if (units == Units::ObjectBoundingBox) {
        x = x * box.w + box.x;
        y = y * box.h + box.y;
        width *= box.w;
        height *= box.h;
    }

    const Transform& patternTransform = attributes.patternTransform->patternTransform().value();
    const Transform combined = patternTransform * state.currentTransform();
    float xScale = combined.xScale();
    float yScale = combined.yScale();
    float tileWidth = width * xScale;
    float tileHeight = height * yScale;
    // An empty cell paints nothing visible.
    if (!(tileWidth > 0.f) || !(tileHeight > 0.f))
        return false;
    // The scale shrinks together with the tile, so the whole cell still fits. A width of 100 at
    // scale 80 asks for 8000; the factor 0.512 brings the scale to 40.96 and the side to 4096. The
    // texture transform divides by this smaller scale, so the cell keeps its size on the canvas.
    if (tileWidth > kMaxTileSide) {
        xScale *= kMaxTileSide / tileWidth;
        tileWidth = kMaxTileSide;
    }
    if (tileHeight > kMaxTileSide) {
        yScale *= kMaxTileSide / tileHeight;
        tileHeight = kMaxTileSide;
    }
    const CanvasPtr tile = Canvas::create(0, 0, tileWidth, tileHeight);

    // Content is drawn with the cell's corner at the tile's origin; the cell's position `x`, `y`
    // enters later, through the texture transform.
    Transform contentTransform = Transform::scaled(xScale, yScale);
    const Rect& viewBoxRect = attributes.viewBox->viewBox().value();
    // A valid `viewBox` takes precedence: `patternContentUnits` is read only when there is none.
    if (viewBoxRect.isValid()) {
        if (viewBoxRect.w > 0.f && viewBoxRect.h > 0.f)
            contentTransform.multiply(
                attributes.preserveAspectRatio->preserveAspectRatio().getTransform(viewBoxRect, Size(width, height)));
    } else if (attributes.patternContentUnits->patternContentUnits().value() == Units::ObjectBoundingBox) {
        contentTransform.multiply(Transform::scaled(box.w, box.h));
    }
    // Drawing goes to the tile's canvas. The children may belong to another pattern in the chain,
    // while the state is tied to this one.
    const SVGRenderState tileState(this, &state, contentTransform, SVGRenderMode::Painting, tile);
    attributes.patternContentElement->renderChildren(tileState);

    // Read the steps from the last one back: tile pixels are divided by the drawing scale, moved
    // to the cell's corner, then put through the pattern's transform. At scale 2 with `x` at 70,
    // pixel 40 becomes 20 and then 90. The size test above has ruled out a zero scale, so the
    // divisions are defined.
    Transform textureTransform = patternTransform;
    textureTransform.multiply(Transform::translated(x, y));
    textureTransform.multiply(Transform::scaled(1.f / xScale, 1.f / yScale));
    state.canvas()->setTexture(*tile, TextureType::Tiled, opacity, textureTransform);
    return true;
}

}  // namespace wxlunasvg
