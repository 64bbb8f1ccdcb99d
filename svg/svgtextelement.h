// text and tspan elements.
#pragma once

#include "svgelement.h"
#include "svgrenderstate.h"

#include <string>
#include <vector>

namespace wxlunasvg {

class SVGTextPositioningElement : public SVGGraphicsElement {
public:
    SVGTextPositioningElement(Document* document, ElementID id);

    bool isTextPositioningElement() const override { return true; }

    // Font, paints, stroke width and text settings from the computed style.
    void layoutElement(const SVGLayoutState& state) override;

    const Font& font() const { return m_font; }
    const SVGPaintServer& fill() const { return m_fill; }
    const SVGPaintServer& stroke() const { return m_stroke; }
    float strokeWidth() const { return m_strokeWidth; }
    TextAnchor textAnchor() const { return m_textAnchor; }
    WhiteSpace whiteSpace() const { return m_whiteSpace; }
    Direction direction() const { return m_direction; }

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
    Font m_font;
    SVGPaintServer m_fill;
    SVGPaintServer m_stroke;
    float m_strokeWidth{1.f};
    TextAnchor m_textAnchor{TextAnchor::Start};
    WhiteSpace m_whiteSpace{WhiteSpace::Default};
    Direction m_direction{Direction::Ltr};
};

// One run of the laid-out text drawn at one position with one element's style.
struct SVGTextFragment {
    const SVGTextPositioningElement* element{nullptr};
    size_t offset{0};
    size_t length{0};
    float x{0};
    float y{0};
    float angle{0};
    float width{0};
    bool startsNewTextChunk{false};
};

using SVGTextFragmentList = std::vector<SVGTextFragment>;

class SVGTSpanElement final : public SVGTextPositioningElement {
public:
    explicit SVGTSpanElement(Document* document);
};

class SVGTextElement final : public SVGTextPositioningElement {
public:
    explicit SVGTextElement(Document* document);

    // The base layout of the subtree, then the text and its fragments.
    void layout(SVGLayoutState& state) override;
    void render(const SVGRenderState& state) const override;
    Rect fillBoundingBox() const override { return boundingBox(false); }
    Rect strokeBoundingBox() const override { return boundingBox(true); }
    Rect boundingBox(bool includeStroke) const;
    // A box sure to hold every pixel the glyphs fill and stroke (before smoothing): the
    // boxes the font gives its glyphs, set where they are drawn, widened by as far as a
    // stroke's miter joins reach. The layout box above is the font's line box, which marks
    // and descenders can leave.
    Rect inkBoundingBox() const;

    const std::u32string& text() const { return m_text; }
    const SVGTextFragmentList& fragments() const { return m_fragments; }

private:
    SVGTextFragmentList m_fragments;
    std::u32string m_text;
};

}  // namespace wxlunasvg
