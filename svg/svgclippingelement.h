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

class SVGMaskElement final : public SVGElement {
public:
    explicit SVGMaskElement(Document* document);

    void layoutElement(const SVGLayoutState& state) override;

    // The mask rectangle in the masked element's user space.
    Rect maskRect(const SVGElement* element) const;
    Rect maskBoundingBox(const SVGElement* element) const;
    // Multiplies the state's canvas by the mask.
    void applyMask(SVGRenderState& state) const;

    const SVGLength& x() const { return m_x; }
    const SVGLength& y() const { return m_y; }
    const SVGLength& width() const { return m_width; }
    const SVGLength& height() const { return m_height; }
    const SVGEnumeration<Units>& maskUnits() const { return m_maskUnits; }
    const SVGEnumeration<Units>& maskContentUnits() const { return m_maskContentUnits; }

private:
    SVGLength m_x;
    SVGLength m_y;
    SVGLength m_width;
    SVGLength m_height;
    SVGEnumeration<Units> m_maskUnits;
    SVGEnumeration<Units> m_maskContentUnits;
    // 0 luminance, otherwise alpha; taken from the computed style at layout.
    uint8_t m_maskType{0};
};

} // namespace wxlunasvg
