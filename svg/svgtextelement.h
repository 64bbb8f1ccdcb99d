// text and tspan elements.
#pragma once

#include "svgelement.h"

namespace wxlunasvg {

class SVGTextPositioningElement : public SVGGraphicsElement {
public:
    SVGTextPositioningElement(Document* document, ElementID id);

    bool isTextPositioningElement() const override { return true; }

    const SVGLengthList& x() const { return m_x; }
    const SVGLengthList& y() const { return m_y; }
    const SVGLengthList& dx() const { return m_dx; }
    const SVGLengthList& dy() const { return m_dy; }
    const SVGNumberList& rotate() const { return m_rotate; }

private:
    SVGLengthList m_x;
    SVGLengthList m_y;
    SVGLengthList m_dx;
    SVGLengthList m_dy;
    SVGNumberList m_rotate;
};

class SVGTSpanElement final : public SVGTextPositioningElement {
public:
    explicit SVGTSpanElement(Document* document);
};

class SVGTextElement final : public SVGTextPositioningElement {
public:
    explicit SVGTextElement(Document* document);
};

} // namespace wxlunasvg
