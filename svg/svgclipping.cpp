// Clip paths and masks at render time: a clip path of one plain shape clips the canvas
// directly; any other clip path, and every mask, is drawn into a coverage layer multiplied into
// the element's compositing layer. Also the boxes they leave visible.
#include "svgclippingelement.h"
#include "svggeometryelement.h"
#include "svglayoutstate.h"
#include "svgrenderstate.h"

namespace wxlunasvg {

namespace {

// Content in object-bounding-box units to the element's user space.
Transform objectBoundingBoxTransform(const Rect& box)
{
    return Transform(box.w, 0, 0, box.h, box.x, box.y);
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
    for(const auto& child : element->children()) {
        if(child->isElement())
            return static_cast<const SVGElement*>(child.get());
    }
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// clipPath

bool SVGClipPathElement::requiresMasking() const
{
    if(clipper())
        return true;
    const SVGElement* shape = nullptr;
    for(const auto& node : children()) {
        if(!node->isElement())
            continue;
        const auto* child = static_cast<const SVGElement*>(node.get());
        if(child->isDisplayNone())
            continue;
        if(!child->isGeometryElement()) {
            if(child->id() == ElementID::Text || child->id() == ElementID::Tspan)
                return true;
            if(child->id() != ElementID::Use)
                continue;
            if(child->clipper())
                return true;
            const SVGElement* first = firstChildElement(child);
            if(first == nullptr || !first->isGeometryElement())
                continue;
            child = first;
        }
        if(child->isDisplayNone() || child->visibility() != 0)
            continue;
        if(shape || child->clipper())
            return true;
        shape = child;
    }
    return false;
}

void SVGClipPathElement::applyClipPath(SVGRenderState& state) const
{
    Transform clipTransform = state.currentTransform() * transform().value();
    if(m_clipPathUnits.value() == Units::ObjectBoundingBox)
        clipTransform.multiply(objectBoundingBoxTransform(state.element()->fillBoundingBox()));
    for(const auto& node : children()) {
        if(!node->isElement())
            continue;
        const auto* child = static_cast<const SVGElement*>(node.get());
        if(child->isDisplayNone())
            continue;
        Transform useTransform;
        const SVGElement* candidate = child;
        if(!child->isGeometryElement()) {
            if(child->id() != ElementID::Use)
                continue;
            useTransform = child->localTransform();
            candidate = firstChildElement(child);
            if(candidate == nullptr || !candidate->isGeometryElement())
                continue;
        }
        if(candidate->isDisplayNone() || candidate->visibility() != 0)
            continue;
        const auto* shape = static_cast<const SVGGeometryElement*>(candidate);
        state.canvas()->clipPath(shape->path(), shape->clipRule(),
                                 clipTransform * useTransform * shape->localTransform());
        return;
    }
    // No usable shape: nothing of the element shows.
    state.canvas()->clipRect(Rect::Empty, FillRule::NonZero, Transform::Identity);
}

void SVGClipPathElement::applyClipMask(SVGRenderState& state) const
{
    if(state.hasCycleReference(this))
        return;
    CanvasPtr layer = createCoverageLayer(state);
    Transform clipTransform = state.currentTransform() * transform().value();
    if(m_clipPathUnits.value() == Units::ObjectBoundingBox)
        clipTransform.multiply(objectBoundingBoxTransform(state.element()->fillBoundingBox()));
    SVGRenderState newState(this, &state, clipTransform, SVGRenderMode::Clipping, layer);
    renderChildren(newState);
    if(clipper())
        clipper()->applyClipMask(newState);
    state.canvas()->blendCanvas(*layer, BlendMode::DstIn, 1.f);
}

Rect SVGClipPathElement::clipBoundingBox(const SVGElement* element) const
{
    Rect box = paintBoundingBox();
    if(m_clipPathUnits.value() == Units::ObjectBoundingBox) {
        const Rect fillBox = element->fillBoundingBox();
        box = objectBoundingBoxTransform(fillBox).mapRect(box);
    }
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
    const LengthContext lengthContext(this, m_maskUnits.value());
    Rect rect(lengthContext.valueForLength(m_x.value(), LengthDirection::Horizontal),
              lengthContext.valueForLength(m_y.value(), LengthDirection::Vertical),
              lengthContext.valueForLength(m_width.value(), LengthDirection::Horizontal),
              lengthContext.valueForLength(m_height.value(), LengthDirection::Vertical));
    if(m_maskUnits.value() == Units::ObjectBoundingBox)
        rect = objectBoundingBoxTransform(element->fillBoundingBox()).mapRect(rect);
    return rect;
}

Rect SVGMaskElement::maskBoundingBox(const SVGElement* element) const
{
    Rect box = paintBoundingBox();
    if(m_maskContentUnits.value() == Units::ObjectBoundingBox)
        box = objectBoundingBoxTransform(element->fillBoundingBox()).mapRect(box);
    return box.intersected(maskRect(element));
}

void SVGMaskElement::applyMask(SVGRenderState& state) const
{
    if(state.hasCycleReference(this))
        return;
    CanvasPtr layer = createCoverageLayer(state);
    layer->clipRect(maskRect(state.element()), FillRule::NonZero, state.currentTransform());
    Transform contentTransform = state.currentTransform();
    if(m_maskContentUnits.value() == Units::ObjectBoundingBox)
        contentTransform.multiply(objectBoundingBoxTransform(state.element()->fillBoundingBox()));
    SVGRenderState newState(this, &state, contentTransform, SVGRenderMode::Painting, layer);
    renderChildren(newState);
    if(clipper())
        clipper()->applyClipMask(newState);
    if(masker())
        masker()->applyMask(newState);
    if(m_maskType == static_cast<uint8_t>(MaskType::Luminance))
        layer->convertToLuminanceMask();
    state.canvas()->blendCanvas(*layer, BlendMode::DstIn, 1.f);
}

} // namespace wxlunasvg
