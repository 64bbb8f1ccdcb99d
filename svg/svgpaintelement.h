// Paint servers (gradients, patterns) and gradient stops.
#pragma once

#include "svgelement.h"
#include "svglayoutstate.h"

namespace wxlunasvg {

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

private:
    SVGTransform m_gradientTransform;
    SVGEnumeration<Units> m_gradientUnits;
    SVGEnumeration<SpreadMethod> m_spreadMethod;
};

class SVGLinearGradientElement final : public SVGGradientElement {
public:
    explicit SVGLinearGradientElement(Document* document);

    bool applyPaint(const SVGRenderState& state, float opacity) const override;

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

class SVGPatternElement final : public SVGPaintElement, public SVGURIReference, public SVGFitToViewBox {
public:
    explicit SVGPatternElement(Document* document);

    bool applyPaint(const SVGRenderState& state, float opacity) const override;

    const SVGLength& x() const { return m_x; }
    const SVGLength& y() const { return m_y; }
    const SVGLength& width() const { return m_width; }
    const SVGLength& height() const { return m_height; }
    const SVGTransform& patternTransform() const { return m_patternTransform; }
    const SVGEnumeration<Units>& patternUnits() const { return m_patternUnits; }
    const SVGEnumeration<Units>& patternContentUnits() const { return m_patternContentUnits; }

private:
    SVGLength m_x;
    SVGLength m_y;
    SVGLength m_width;
    SVGLength m_height;
    SVGTransform m_patternTransform;
    SVGEnumeration<Units> m_patternUnits;
    SVGEnumeration<Units> m_patternContentUnits;
};

} // namespace wxlunasvg
