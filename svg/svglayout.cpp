// The layout and render passes of the structural elements (every element's base, svg, the
// document root, g), container boxes and the paint box cache, and the paint and stroke data
// graphics elements take from their computed style.
#include "document.h"
#include "svgclippingelement.h"
#include "svgelement.h"
#include "svglayoutstate.h"
#include "svgpaintelement.h"
#include "svgrenderstate.h"

namespace wxlunasvg {

namespace {

using ChildBox = Rect (SVGElement::*)() const;

// The union of the children's boxes, each mapped into this element's user space; elements
// that only draw through references do not count.
Rect unitedChildBoxes(const SVGElement& element, ChildBox box)
{
    // Invalid stands for "no child counted yet" and is turned into Empty at the end, so callers
    // get a valid box even for an element without children.
    Rect result = Rect::Invalid;
    for (const auto& node : element.children()) {
        if (!node->isElement())
            continue;
        const auto* child = static_cast<const SVGElement*>(node.get());
        if (child->isHiddenElement())
            continue;
        // The child's box is in the child's own space: one from x 10 to 15 under a translation by
        // 20 counts here as 30 to 35.
        result = result.united(child->localTransform().mapRect((child->*box)()));
    }
    return result.isValid() ? result : Rect::Empty;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Every element

void SVGElement::layoutElement(const SVGLayoutState& state)
{
    // Copies the computed style into the element, so that rendering and the box functions can work
    // later without the layout state.
    m_fontSize = state.fontSize();
    m_display = static_cast<uint8_t>(state.display());
    m_overflow = static_cast<uint8_t>(state.overflow());
    m_visibility = static_cast<uint8_t>(state.visibility());
    m_opacity = state.opacity();
    // Drops the cached box, because paintBoundingBox recomputes only when it finds an invalid one.
    m_paintBoundingBox = Rect::Invalid;
    // No reference means no lookup and a null pointer, which paintBoundingBox takes as "nothing to
    // cut away".
    m_clipper = state.clipPath().empty() ? nullptr : getClipper(state.clipPath());
    m_masker = state.mask().empty() ? nullptr : getMasker(state.mask());
}

void SVGElement::layoutChildren(SVGLayoutState& state)
{
    // The list also holds nodes that are no elements; the cast is valid only after isElement.
    for (const auto& child : m_children) {
        if (child->isElement())
            static_cast<SVGElement*>(child.get())->layout(state);
    }
}

// By default nothing is drawn, the children included, so a container that wants them drawn has to
// call renderChildren itself.
void SVGElement::render(const SVGRenderState&) const {}

void SVGElement::renderChildren(const SVGRenderState& state) const
{
    // Children are drawn in document order, so later ones cover earlier ones, and all of them
    // start from the same state and transform.
    for (const auto& child : m_children) {
        if (child->isElement())
            static_cast<const SVGElement*>(child.get())->render(state);
    }
}

// Visibility is not tested: an element with visibility hidden still counts in its parent's box,
// while one with display none does not.
bool SVGElement::isHiddenElement() const
{
    if (isDisplayNone())
        return true;
    switch (m_id) {
    case ElementID::ClipPath:
    case ElementID::Defs:
    case ElementID::LinearGradient:
    case ElementID::RadialGradient:
    case ElementID::Marker:
    case ElementID::Mask:
    case ElementID::Pattern:
    case ElementID::Stop:
    case ElementID::Symbol: return true;
    default: return false;
    }
}

Rect SVGElement::fillBoundingBox() const
{
    return unitedChildBoxes(*this, &SVGElement::fillBoundingBox);
}

Rect SVGElement::strokeBoundingBox() const
{
    return unitedChildBoxes(*this, &SVGElement::strokeBoundingBox);
}

Rect SVGElement::paintBoundingBox() const
{
    // The box is computed at the first call after a layout and then reused, although the function
    // is const.
    if (m_paintBoundingBox.isValid())
        return m_paintBoundingBox;
    // A clip path or mask that leads back here while the box is computed gets the empty box
    // instead of recursing.
    m_paintBoundingBox = Rect::Empty;
    // The default stroke box unites the children's stroke boxes, not their paint boxes, so a clip
    // path or mask on a child does not shrink it.
    Rect box = strokeBoundingBox();
    if (m_clipper)
        box = box.intersected(m_clipper->clipBoundingBox(this));
    if (m_masker)
        box = box.intersected(m_masker->maskBoundingBox(this));
    m_paintBoundingBox = box;
    return box;
}

// ---------------------------------------------------------------------------------------------
// Graphics elements: paints and strokes

SVGPaintServer SVGGraphicsElement::getPaintServer(const Paint& paint, float opacity) const
{
    if (!paint.hasReference() && paint.color().alpha() == 0)
        return SVGPaintServer(nullptr, Color::Transparent, 0.f);
    // The colour goes along even with a reference: it is the fallback written after url(), or
    // Transparent when parsePaint found none.
    const SVGPaintElement* element = paint.hasReference() ? getPainter(paint.id()) : nullptr;
    return SVGPaintServer(element, paint.color(), opacity);
}

StrokeData SVGGraphicsElement::getStrokeData(const SVGLayoutState& state) const
{
    const LengthContext lengthContext(this);
    StrokeData strokeData;
    // SVG measures percentages of stroke lengths against the viewport's normalised diagonal,
    // sqrt((w² + h²) / 2): 10% of a 300 by 400 viewport is about 35.4.
    strokeData.lineWidth = lengthContext.valueForLength(state.strokeWidth(), LengthDirection::Diagonal);
    strokeData.miterLimit = state.strokeMiterlimit();
    strokeData.lineCap = state.strokeLinecap();
    strokeData.lineJoin = state.strokeLinejoin();
    strokeData.dashOffset = lengthContext.valueForLength(state.strokeDashoffset(), LengthDirection::Diagonal);
    const auto& dashes = state.strokeDasharray();
    strokeData.dashArray.reserve(dashes.size());
    for (const Length& dash : dashes) {
        strokeData.dashArray.push_back(lengthContext.valueForLength(dash, LengthDirection::Diagonal));
    }
    return strokeData;
}

// ---------------------------------------------------------------------------------------------
// svg, the root and g

void SVGSVGElement::render(const SVGRenderState& state) const
{
    if (isDisplayNone())
        return;
    const LengthContext lengthContext(this);
    const Size size(lengthContext.valueForLength(width().value(), LengthDirection::Horizontal),
                    lengthContext.valueForLength(height().value(), LengthDirection::Vertical));
    // Written as a negated comparison so that a size that is not a number is turned away along
    // with zero and negative ones.
    if (!(size.w > 0.f) || !(size.h > 0.f))
        return;
    const SVGBlendInfo blendInfo(this);
    SVGRenderState newState(this, state, state.currentTransform() * localTransform());
    newState.beginGroup(blendInfo);
    // Clips after beginGroup and before the children are drawn, so the clip lies inside the group.
    // The layout state presets Hidden for an svg with a parent element and Visible for the
    // outermost one.
    if (overflow() == static_cast<uint8_t>(Overflow::Hidden))
        newState.canvas()->clipRect(getClipRect(size), FillRule::NonZero, newState.currentTransform());
    renderChildren(newState);
    newState.endGroup(blendInfo);
}

void SVGRootElement::layout(SVGLayoutState& state)
{
    // Must come first: the last fallback below needs paintBoundingBox, which reads what layout
    // stores in the whole tree.
    SVGElement::layout(state);

    const LengthContext lengthContext(this);
    const Length& widthLength = width().value();
    const Length& heightLength = height().value();
    // A percentage says nothing about the document's own size.
    float intrinsicWidth = widthLength.units() == LengthUnits::Percent
                               ? 0.f
                               : lengthContext.valueForLength(widthLength, LengthDirection::Horizontal);
    float intrinsicHeight = heightLength.units() == LengthUnits::Percent
                                ? 0.f
                                : lengthContext.valueForLength(heightLength, LengthDirection::Vertical);

    const Rect& viewBoxRect = viewBox().value();
    if (viewBoxRect.w > 0.f && viewBoxRect.h > 0.f) {
        // One known side gives the other. With a viewBox of 200 by 100 the ratio is 2, so a width
        // of 50 gives a height of 25, and a height of 50 gives a width of 100.
        const float ratio = viewBoxRect.w / viewBoxRect.h;
        if (intrinsicWidth != 0.f && intrinsicHeight == 0.f)
            intrinsicHeight = intrinsicWidth / ratio;
        else if (intrinsicWidth == 0.f && intrinsicHeight != 0.f)
            intrinsicWidth = ratio * intrinsicHeight;
    }

    // With a usable ratio this is reached when neither side is known: 100% by 100% with a viewBox
    // of 24 by 24 becomes 24 by 24.
    if (viewBoxRect.isValid() && (intrinsicWidth == 0.f || intrinsicHeight == 0.f)) {
        intrinsicWidth = viewBoxRect.w;
        intrinsicHeight = viewBoxRect.h;
    }

    if (intrinsicWidth == 0.f || intrinsicHeight == 0.f) {
        const Rect box = paintBoundingBox();
        // Takes the right edge, not the box's width, because the document starts at 0: content
        // from x 10 to 60 needs a width of 60.
        if (intrinsicWidth == 0.f)
            intrinsicWidth = box.right();
        if (intrinsicHeight == 0.f)
            intrinsicHeight = box.bottom();
    }

    setIntrinsicSize(intrinsicWidth, intrinsicHeight);
}

// Unlike svg, a g has no size to test and never clips, whatever its overflow value says. The group
// is opened and closed with the same blendInfo around the children.
void SVGGElement::render(const SVGRenderState& state) const
{
    if (isDisplayNone())
        return;
    const SVGBlendInfo blendInfo(this);
    SVGRenderState newState(this, state, state.currentTransform() * transform().value());
    newState.beginGroup(blendInfo);
    renderChildren(newState);
    newState.endGroup(blendInfo);
}

}  // namespace wxlunasvg
