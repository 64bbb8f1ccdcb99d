// use and image elements.
#pragma once

#include "document.h"
#include "svgelement.h"

#include <memory>

namespace wxlunasvg {

class SVGUseElement final : public SVGGraphicsElement, public SVGURIReference {
public:
    explicit SVGUseElement(Document* document);

    // The transform with the translation by (x, y) acting first.
    Transform localTransform() const override;
    // Hangs a copy of the referenced element under this one, then builds the children.
    void build() override;
    void render(const SVGRenderState& state) const override;

    // A new copy of the target ready to be hung under this element, or null when the target
    // cannot be used (itself, an ancestor, a kind that does not draw).
    std::unique_ptr<SVGElement> cloneTargetElement(const SVGElement* targetElement) const;

    const SVGLength& x() const { return m_x; }
    const SVGLength& y() const { return m_y; }
    const SVGLength& width() const { return m_width; }
    const SVGLength& height() const { return m_height; }

private:
    SVGLength m_x;
    SVGLength m_y;
    SVGLength m_width;
    SVGLength m_height;
};

class SVGImageElement final : public SVGGraphicsElement, public SVGURIReference {
public:
    explicit SVGImageElement(Document* document);

    // Decodes the image again, then the base layout.
    void layoutElement(const SVGLayoutState& state) override;
    void render(const SVGRenderState& state) const override;
    // Both are the (x, y, width, height) rectangle, image or not.
    Rect fillBoundingBox() const override;
    Rect strokeBoundingBox() const override { return fillBoundingBox(); }

    const Bitmap& image() const { return m_image; }

    const SVGLength& x() const { return m_x; }
    const SVGLength& y() const { return m_y; }
    const SVGLength& width() const { return m_width; }
    const SVGLength& height() const { return m_height; }
    const SVGPreserveAspectRatio& preserveAspectRatio() const { return m_preserveAspectRatio; }

private:
    SVGLength m_x;
    SVGLength m_y;
    SVGLength m_width;
    SVGLength m_height;
    SVGPreserveAspectRatio m_preserveAspectRatio;
    Bitmap m_image;
    // The reference m_image was decoded from: layout runs after every edit, decoding once is enough.
    std::string m_imageReference;
    bool m_imageLoaded = false;
};

} // namespace wxlunasvg
