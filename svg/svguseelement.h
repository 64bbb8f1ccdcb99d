// use and image elements.
#pragma once

#include "document.h"
#include "svgelement.h"

#include <memory>

namespace wxlunasvg {

class SVGUseElement final : public SVGGraphicsElement, public SVGURIReference, public SVGBoxLengths {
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
};

class SVGImageElement final : public SVGGraphicsElement, public SVGURIReference, public SVGBoxLengths {
public:
    explicit SVGImageElement(Document* document);

    // Decodes the image again, then the base layout.
    void layoutElement(const SVGLayoutState& state) override;
    void render(const SVGRenderState& state) const override;
    // Both are the (x, y, width, height) rectangle, image or not.
    Rect fillBoundingBox() const override;
    Rect strokeBoundingBox() const override { return fillBoundingBox(); }

    const Bitmap& image() const { return m_image; }

    const SVGPreserveAspectRatio& preserveAspectRatio() const { return m_preserveAspectRatio; }

private:
    SVGPreserveAspectRatio m_preserveAspectRatio;
    Bitmap m_image;
    // The reference m_image was decoded from: layout runs after every edit, decoding once is enough.
    std::string m_imageReference;
    bool m_imageLoaded = false;
};

}  // namespace wxlunasvg
