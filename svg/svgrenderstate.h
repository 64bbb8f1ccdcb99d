// The state handed down the render pass (transform into device pixels, render mode, canvas),
// and the compositing group every drawing element brackets its drawing with.
#pragma once

#include "geometry.h"
#include "graphics.h"
#include "svglayoutstate.h"

namespace wxlunasvg {

class SVGElement;
class SVGClipPathElement;
class SVGMaskElement;
class SVGPaintElement;
class SVGRenderState;

// Maps the unit square onto `box`: content in object-bounding-box units into user space.
Transform objectBoundingBoxTransform(const Rect& box);

enum class SVGRenderMode : uint8_t {
    Painting = 0,
    // Drawing clip-path content as coverage: opaque white, no opacity, no masks.
    Clipping = 1
};

// A fill or stroke resolved for one element: a paint element (gradient, pattern) or a plain
// colour, and the opacity it is drawn with.
class SVGPaintServer {
public:
    SVGPaintServer() = default;
    SVGPaintServer(const SVGPaintElement* element, const Color& color, float opacity)
        : m_element(element), m_color(color), m_opacity(opacity)
    {}

    // Something would be drawn: opacity above 0 and a paint element or a visible colour.
    bool isRenderable() const { return m_opacity > 0.f && (m_element || m_color.alpha() > 0); }

    // Sets the canvas paint; false when there is nothing to draw with.
    bool applyPaint(const SVGRenderState& state) const;

    const SVGPaintElement* element() const { return m_element; }
    const Color& color() const { return m_color; }
    float opacity() const { return m_opacity; }

private:
    const SVGPaintElement* m_element{nullptr};
    Color m_color{Color::Transparent};
    float m_opacity{0.f};
};

class SVGBlendInfo {
public:
    explicit SVGBlendInfo(const SVGElement* element);
    SVGBlendInfo(const SVGClipPathElement* clipper, const SVGMaskElement* masker, float opacity)
        : m_clipper(clipper), m_masker(masker), m_opacity(opacity)
    {}

    // Whether the group needs a layer of its own.
    bool requiresCompositing(SVGRenderMode mode) const;

    const SVGClipPathElement* clipper() const { return m_clipper; }
    const SVGMaskElement* masker() const { return m_masker; }
    float opacity() const { return m_opacity; }

private:
    const SVGClipPathElement* m_clipper;
    const SVGMaskElement* m_masker;
    float m_opacity;
};

class SVGRenderState {
public:
    // The top state of a render: no element, no parent.
    SVGRenderState(const Transform& transform, SVGRenderMode mode, CanvasPtr canvas)
        : m_currentTransform(transform), m_mode(mode), m_canvas(std::move(canvas))
    {}
    // A child state: the parent's mode and canvas.
    SVGRenderState(const SVGElement* element, const SVGRenderState& parent, const Transform& transform)
        : m_element(element), m_parent(&parent), m_currentTransform(transform), m_mode(parent.m_mode),
          m_canvas(parent.m_canvas)
    {}
    // A state drawing into a canvas of its own (clip masks, masks, pattern tiles).
    SVGRenderState(const SVGElement* element, const SVGRenderState* parent, const Transform& transform,
                   SVGRenderMode mode, CanvasPtr canvas)
        : m_element(element), m_parent(parent), m_currentTransform(transform), m_mode(mode), m_canvas(std::move(canvas))
    {}

    SVGRenderState(const SVGRenderState&) = delete;
    SVGRenderState& operator=(const SVGRenderState&) = delete;

    const SVGElement* element() const { return m_element; }
    const SVGRenderState* parent() const { return m_parent; }
    const Transform& currentTransform() const { return m_currentTransform; }
    SVGRenderMode mode() const { return m_mode; }
    const CanvasPtr& canvas() const { return m_canvas; }

    // True when this state or one above it is drawing the element.
    bool hasCycleReference(const SVGElement* element) const;

    // Opens the group: a fresh layer over the element's box when compositing is needed,
    // otherwise a saved canvas state (with the clip path applied directly).
    void beginGroup(const SVGBlendInfo& blendInfo);
    // Closes it: restores, or clips, masks and blends the layer into the parent's canvas.
    void endGroup(const SVGBlendInfo& blendInfo);

private:
    const SVGElement* m_element{nullptr};
    const SVGRenderState* m_parent{nullptr};
    Transform m_currentTransform;
    SVGRenderMode m_mode{SVGRenderMode::Painting};
    CanvasPtr m_canvas;
};

}  // namespace wxlunasvg
