// Clip paths and masks at render time: a clip path of one plain shape clips the canvas
// directly; any other clip path, and every mask, is drawn into a coverage layer multiplied into
// the element's compositing layer. Also the boxes they leave visible.
#include "svgclippingelement.h"
#include "svggeometryelement.h"
#include "svglayoutstate.h"
#include "svgrenderstate.h"

namespace wxlunasvg {

namespace {

// `transform` followed, for content in object-bounding-box units, by the map onto the
// element's fill box.
Transform contentTransform(Transform transform, Units units, const SVGElement* element)
{
    if (units == Units::ObjectBoundingBox)
        transform.multiply(objectBoundingBoxTransform(element->fillBoundingBox()));
    return transform;
}

// `rect` in the element's user space: mapped onto its fill box for object-bounding-box units.
Rect userSpaceRect(const Rect& rect, Units units, const SVGElement* element)
{
    if (units != Units::ObjectBoundingBox)
        return rect;
    return objectBoundingBoxTransform(element->fillBoundingBox()).mapRect(rect);
}

// A coverage layer over the element's box, never larger than the canvas it is blended into.
CanvasPtr createCoverageLayer(const SVGRenderState& state)
{
    const Rect box = state.currentTransform().mapRect(state.element()->paintBoundingBox());
    const Rect extents = state.canvas()->extents();
    const Rect area = box.isValid() ? extents.intersected(box) : extents;
    return Canvas::create(area.isValid() ? area : Rect::Empty);
}

const SVGElement* firstChildElement(const SVGElement* element)
{
    for (const auto& child : element->children()) {
        if (child->isElement())
            return static_cast<const SVGElement*>(child.get());
    }
    return nullptr;
}

// The node as an element that shows, or null for text and for display none.
const SVGElement* displayedElement(const SVGNode& node)
{
    if (!node.isElement())
        return nullptr;
    const auto* element = static_cast<const SVGElement*>(&node);
    return element->isDisplayNone() ? nullptr : element;
}

// The shape a displayed child of a clip path clips by: the child itself when it is a shape,
// or the first child element of a use when that is a shape, with the use's own transform in
// `useTransform` (left alone otherwise). Null when there is none or it does not show.
const SVGGeometryElement* clipShapeOf(const SVGElement* child, Transform* useTransform = nullptr)
{
    const SVGElement* candidate = child;
    if (!child->isGeometryElement()) {
        if (child->id() != ElementID::Use)
            return nullptr;
        candidate = firstChildElement(child);
        if (candidate == nullptr || !candidate->isGeometryElement())
            return nullptr;
        if (useTransform)
            *useTransform = child->localTransform();
    }
    if (candidate->isDisplayNone() || candidate->visibility() != 0)
        return nullptr;
    return static_cast<const SVGGeometryElement*>(candidate);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// clipPath

bool SVGClipPathElement::requiresMasking() const
{
    if (clipper())
        return true;
    const SVGElement* shape = nullptr;
    for (const auto& node : children()) {
        const SVGElement* child = displayedElement(*node);
        if (child == nullptr)
            continue;
        if (child->id() == ElementID::Text || child->id() == ElementID::Tspan)
            return true;
        if (child->id() == ElementID::Use && child->clipper())
            return true;
        const SVGGeometryElement* candidate = clipShapeOf(child);
        if (candidate == nullptr)
            continue;
        if (shape || candidate->clipper())
            return true;
        shape = candidate;
    }
    return false;
}

void SVGClipPathElement::applyClipPath(SVGRenderState& state) const
{
    const Transform clipTransform =
        contentTransform(state.currentTransform() * transform().value(), m_clipPathUnits.value(), state.element());
    for (const auto& node : children()) {
        const SVGElement* child = displayedElement(*node);
        if (child == nullptr)
            continue;
        Transform useTransform;
        const SVGGeometryElement* shape = clipShapeOf(child, &useTransform);
        if (shape == nullptr)
            continue;
        state.canvas()->clipPath(shape->path(), shape->clipRule(),
                                 clipTransform * useTransform * shape->localTransform());
        return;
    }
    // No usable shape: nothing of the element shows.
    state.canvas()->clipRect(Rect::Empty, FillRule::NonZero, Transform::Identity);
}

void SVGClipPathElement::applyClipMask(SVGRenderState& state) const
{
    if (state.hasCycleReference(this))
        return;
    CanvasPtr layer = createCoverageLayer(state);
    const Transform clipTransform =
        contentTransform(state.currentTransform() * transform().value(), m_clipPathUnits.value(), state.element());
    SVGRenderState newState(this, &state, clipTransform, SVGRenderMode::Clipping, layer);
    renderChildren(newState);
    if (clipper())
        clipper()->applyClipMask(newState);
    state.canvas()->blendCanvas(*layer, BlendMode::DstIn, 1.f);
}

Rect SVGClipPathElement::clipBoundingBox(const SVGElement* element) const
{
    const Rect box = userSpaceRect(paintBoundingBox(), m_clipPathUnits.value(), element);
    return transform().value().mapRect(box);
}

// ---------------------------------------------------------------------------------------------
// mask

void SVGMaskElement::layoutElement(const SVGLayoutState& state)
{
    m_maskType = static_cast<uint8_t>(state.maskType());
    SVGElement::layoutElement(state);
}

Rect SVGMaskElement::maskRect(const SVGElement* element) const
{
    const Rect rect = resolvedBox(LengthContext(this, m_maskUnits.value()));
    return userSpaceRect(rect, m_maskUnits.value(), element);
}

Rect SVGMaskElement::maskBoundingBox(const SVGElement* element) const
{
    const Rect box = userSpaceRect(paintBoundingBox(), m_maskContentUnits.value(), element);
    return box.intersected(maskRect(element));
}

void SVGMaskElement::applyMask(SVGRenderState& state) const
{
    if (state.hasCycleReference(this))
        return;
    CanvasPtr layer = createCoverageLayer(state);
    layer->clipRect(maskRect(state.element()), FillRule::NonZero, state.currentTransform());
    const Transform maskContentTransform =
        contentTransform(state.currentTransform(), m_maskContentUnits.value(), state.element());
    SVGRenderState newState(this, &state, maskContentTransform, SVGRenderMode::Painting, layer);
    renderChildren(newState);
    if (clipper())
        clipper()->applyClipMask(newState);
    if (masker())
        masker()->applyMask(newState);
    if (m_maskType == static_cast<uint8_t>(MaskType::Luminance))
        layer->convertToLuminanceMask();
    state.canvas()->blendCanvas(*layer, BlendMode::DstIn, 1.f);
}

}  // namespace wxlunasvg
