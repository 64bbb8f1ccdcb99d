// Paint servers (gradients, patterns) and gradient stops.
#pragma once

#include "svgelement.h"
#include "svglayoutstate.h"

namespace wxlunasvg {

class SVGGradientElement;
class SVGLinearGradientElement;
class SVGRadialGradientElement;
class SVGPatternElement;

// For each attribute a gradient may take from the gradients its href chain names: the element
// whose value is used (not owned; null while not found).
struct SVGGradientAttributes {
    const SVGGradientElement* gradientTransform{nullptr};
    const SVGGradientElement* spreadMethod{nullptr};
    const SVGGradientElement* gradientUnits{nullptr};
    // The element whose stop children give the stops.
    const SVGGradientElement* gradientContentElement{nullptr};
};

struct SVGLinearGradientAttributes : SVGGradientAttributes {
    const SVGLinearGradientElement* x1{nullptr};
    const SVGLinearGradientElement* y1{nullptr};
    const SVGLinearGradientElement* x2{nullptr};
    const SVGLinearGradientElement* y2{nullptr};
};

struct SVGRadialGradientAttributes : SVGGradientAttributes {
    const SVGRadialGradientElement* cx{nullptr};
    const SVGRadialGradientElement* cy{nullptr};
    const SVGRadialGradientElement* r{nullptr};
    // Left null when no gradient of the chain sets them: the focal point is then the centre.
    const SVGRadialGradientElement* fx{nullptr};
    const SVGRadialGradientElement* fy{nullptr};
};

struct SVGPatternAttributes {
    const SVGPatternElement* x{nullptr};
    const SVGPatternElement* y{nullptr};
    const SVGPatternElement* width{nullptr};
    const SVGPatternElement* height{nullptr};
    const SVGPatternElement* patternTransform{nullptr};
    const SVGPatternElement* patternUnits{nullptr};
    const SVGPatternElement* patternContentUnits{nullptr};
    const SVGPatternElement* viewBox{nullptr};
    const SVGPatternElement* preserveAspectRatio{nullptr};
    // The element whose children are drawn into the tile; stays null when no pattern of the
    // chain has any.
    const SVGPatternElement* patternContentElement{nullptr};
};

class SVGPaintElement : public SVGElement {
public:
    SVGPaintElement(Document* document, ElementID id);

    bool isPaintElement() const override { return true; }

    // Sets the canvas paint for the element being drawn in the state; false when nothing
    // would be drawn.
    virtual bool applyPaint(const SVGRenderState& state, float opacity) const;
};

class SVGStopElement final : public SVGElement {
public:
    explicit SVGStopElement(Document* document);

    const SVGNumberPercentage& offset() const { return m_offset; }
    const Color& stopColor() const { return m_stopColor; }
    float stopOpacity() const { return m_stopOpacity; }

    // This stop as the canvas takes it, its opacity multiplied by `opacity`.
    GradientStop gradientStop(float opacity) const;

    // Takes the computed stop colour and opacity, then the base layout.
    void layoutElement(const SVGLayoutState& state) override;

private:
    SVGNumberPercentage m_offset;
    Color m_stopColor{Color::Black};
    float m_stopOpacity{1.f};
};

class SVGGradientElement : public SVGPaintElement, public SVGURIReference {
public:
    SVGGradientElement(Document* document, ElementID id);

    const SVGTransform& gradientTransform() const { return m_gradientTransform; }
    const SVGEnumeration<Units>& gradientUnits() const { return m_gradientUnits; }
    const SVGEnumeration<SpreadMethod>& spreadMethod() const { return m_spreadMethod; }

    // Fills the still empty common slots that this element sets itself.
    void collectGradientAttributes(SVGGradientAttributes& attributes) const;

private:
    SVGTransform m_gradientTransform;
    SVGEnumeration<Units> m_gradientUnits;
    SVGEnumeration<SpreadMethod> m_spreadMethod;
};

class SVGLinearGradientElement final : public SVGGradientElement {
public:
    explicit SVGLinearGradientElement(Document* document);

    bool applyPaint(const SVGRenderState& state, float opacity) const override;

    // Every attribute resolved along the href chain; a slot no element sets names this one.
    SVGLinearGradientAttributes collectGradientAttributes() const;

    const SVGLength& x1() const { return m_x1; }
    const SVGLength& y1() const { return m_y1; }
    const SVGLength& x2() const { return m_x2; }
    const SVGLength& y2() const { return m_y2; }

private:
    SVGLength m_x1;
    SVGLength m_y1;
    SVGLength m_x2;
    SVGLength m_y2;
};

class SVGRadialGradientElement final : public SVGGradientElement {
public:
    explicit SVGRadialGradientElement(Document* document);

    bool applyPaint(const SVGRenderState& state, float opacity) const override;

    // As for linear gradients, except that fx and fy stay null unless set along the chain.
    SVGRadialGradientAttributes collectGradientAttributes() const;

    const SVGLength& cx() const { return m_cx; }
    const SVGLength& cy() const { return m_cy; }
    const SVGLength& r() const { return m_r; }
    const SVGLength& fx() const { return m_fx; }
    const SVGLength& fy() const { return m_fy; }

private:
    SVGLength m_cx;
    SVGLength m_cy;
    SVGLength m_r;
    SVGLength m_fx;
    SVGLength m_fy;
};

class SVGPatternElement final : public SVGPaintElement,
                                public SVGURIReference,
                                public SVGFitToViewBox,
                                public SVGBoxLengths {
public:
    explicit SVGPatternElement(Document* document);

    bool applyPaint(const SVGRenderState& state, float opacity) const override;

    // Every attribute resolved along the href chain (patterns only); a slot no element sets
    // names this one, except the content slot.
    SVGPatternAttributes collectPatternAttributes() const;

    const SVGTransform& patternTransform() const { return m_patternTransform; }
    const SVGEnumeration<Units>& patternUnits() const { return m_patternUnits; }
    const SVGEnumeration<Units>& patternContentUnits() const { return m_patternContentUnits; }

private:
    SVGTransform m_patternTransform;
    SVGEnumeration<Units> m_patternUnits;
    SVGEnumeration<Units> m_patternContentUnits;
};

// The stops of `element`'s stop children in document order, offsets as written (the canvas
// orders them); opacities multiplied by `opacity`.
GradientStops buildGradientStops(const SVGElement* element, float opacity);

}  // namespace wxlunasvg
