// Clip paths and masks.
#pragma once

#include "svgelement.h"

namespace wxlunasvg {

class SVGClipPathElement final : public SVGGraphicsElement {
public:
    explicit SVGClipPathElement(Document* document);

    // Whether the clip must be drawn as a coverage layer (anything but one plain shape).
    bool requiresMasking() const;
    // Clips the state's canvas by the single shape's path.
    void applyClipPath(SVGRenderState& state) const;
    // Multiplies the state's canvas by the clip coverage.
    void applyClipMask(SVGRenderState& state) const;
    // The area the clip can leave visible, in the clipped element's user space.
    Rect clipBoundingBox(const SVGElement* element) const;

    const SVGEnumeration<Units>& clipPathUnits() const { return m_clipPathUnits; }

private:
    SVGEnumeration<Units> m_clipPathUnits;
};

class SVGMaskElement final : public SVGElement, public SVGBoxLengths {
public:
    explicit SVGMaskElement(Document* document);

    void layoutElement(const SVGLayoutState& state) override;

    // The mask rectangle in the masked element's user space.
    Rect maskRect(const SVGElement* element) const;
    Rect maskBoundingBox(const SVGElement* element) const;
    // Multiplies the state's canvas by the mask.
    void applyMask(SVGRenderState& state) const;

    const SVGEnumeration<Units>& maskUnits() const { return m_maskUnits; }
    const SVGEnumeration<Units>& maskContentUnits() const { return m_maskContentUnits; }

private:
    SVGEnumeration<Units> m_maskUnits;
    SVGEnumeration<Units> m_maskContentUnits;
    // 0 luminance, otherwise alpha; taken from the computed style at layout.
    uint8_t m_maskType{0};
};

}  // namespace wxlunasvg
