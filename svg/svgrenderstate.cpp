/*
 * Prepares the canvas for drawing an element and combines the result with what lies beneath it.
 * beginGroup either saves the shared canvas or swaps in a separate layer, and endGroup must follow
 * on the same state with the same blend info. The choice is not stored: endGroup recognises a
 * layer by its canvas differing from the parent's. Parent links also let a reference be checked
 * against the elements being drawn.
 */
#include "svgrenderstate.h"
#include "svgclippingelement.h"
#include "svgelement.h"
#include "svgpaintelement.h"

#include <algorithm>

namespace wxlunasvg {

// With a box at (10, 20) sized 100 by 50, the point (0.5, 0.5) maps to (60, 45), its centre.
Transform objectBoundingBoxTransform(const Rect& box)
{
    return Transform(box.w, 0, 0, box.h, box.x, box.y);
}

bool SVGPaintServer::applyPaint(const SVGRenderState& state) const
{
    // Written as a negated comparison so that NaN is rejected too.
    if (!(m_opacity > 0.f))
        return false;
    if (m_element)
        return m_element->applyPaint(state, m_opacity);
    if (m_color.alpha() == 0)
        return false;
    const float opacity = std::clamp(m_opacity, 0.f, 1.f);
    // The fraction is cut off: half of alpha 255 is stored as 127.
    const auto alpha = static_cast<uint8_t>(opacity * m_color.alpha());
    state.canvas()->setColor(Color(alpha, m_color.red(), m_color.green(), m_color.blue()));
    return true;
}

SVGBlendInfo::SVGBlendInfo(const SVGElement* element)
    : m_clipper(element->clipper()), m_masker(element->masker()), m_opacity(element->opacity())
{}

bool SVGBlendInfo::requiresCompositing(SVGRenderMode mode) const
{
    // This comes before the mode test because a clip that needs masking needs a layer in Clipping
    // mode too, while masks and opacity are ignored there.
    if (m_clipper && m_clipper->requiresMasking())
        return true;
    if (mode == SVGRenderMode::Clipping)
        return false;
    return m_masker || m_opacity < 1.f;
}

bool SVGRenderState::hasCycleReference(const SVGElement* element) const
{
    // The search starts at this state itself, so an element that refers directly to itself is
    // found.
    for (const SVGRenderState* state = this; state; state = state->m_parent) {
        if (state->m_element == element)
            return true;
    }
    return false;
}

void SVGRenderState::beginGroup(const SVGBlendInfo& blendInfo)
{
    if (blendInfo.requiresCompositing(m_mode)) {
        const Rect box = m_currentTransform.mapRect(m_element->paintBoundingBox());
        // The layer never reaches past the canvas it is blended into: an element far larger
        // than the picture must not ask for a surface the size of its own box.
        const Rect extents = m_canvas->extents();
        const Rect area = box.isValid() ? extents.intersected(box) : extents;
        m_canvas = Canvas::create(area.isValid() ? area : Rect::Empty);
        return;
    }
    m_canvas->save();
    if (blendInfo.clipper())
        blendInfo.clipper()->applyClipPath(*this);
}

void SVGRenderState::endGroup(const SVGBlendInfo& blendInfo)
{
    if (m_parent == nullptr || m_canvas == m_parent->m_canvas) {
        m_canvas->restore();
        return;
    }
    const float opacity = m_mode == SVGRenderMode::Clipping ? 1.f : blendInfo.opacity();
    // When a mask or opacity forced the layer, even a clipper that could have been applied as a
    // path works as a mask here. Clip and mask must change the layer before it is blended, as the
    // parent's canvas receives the finished pixels.
    if (blendInfo.clipper())
        blendInfo.clipper()->applyClipMask(*this);
    if (m_mode == SVGRenderMode::Painting && blendInfo.masker())
        blendInfo.masker()->applyMask(*this);
    m_parent->m_canvas->blendCanvas(*m_canvas, BlendMode::SrcOver, opacity);
}

}  // namespace wxlunasvg
