// The href chain of a gradient as the writers read it: the stored text of each attribute the
// gradient takes from its templates, and the element whose stops it uses. The writers resolve
// the chain so that every written gradient stands on its own and no gradient loses what it
// inherited when its template is not written.
#pragma once

#include "svgpaintelement.h"

#include <string>

namespace wxlunasvg {

class GradientChain {
public:
    // Follows `href` as painting does (the gradients' collectGradientAttributes): through gradients of the same document, ending at a missing target, at
    // an element that is no gradient, or at a cycle.
    explicit GradientChain(const SVGElement& gradient);

    // The stored text of the attribute on the gradient itself or, when it has none, on the
    // nearest template that may pass it on (coordinates only between gradients of the same
    // kind; units, transform and spread method between any two). Null when no element of the
    // chain has it.
    const std::string* find(PropertyID id) const;

    // The element whose stop children the gradient uses: the gradient itself when it has
    // stops, else the nearest template that has some, else the gradient itself.
    const SVGElement& stopSource() const;

private:
    const SVGGradientAttributes& common() const;
    const SVGElement* source(PropertyID id) const;

    const SVGElement& m_gradient;
    SVGLinearGradientAttributes m_linear;
    SVGRadialGradientAttributes m_radial;
};

bool isGradientElement(const SVGElement& element);

}  // namespace wxlunasvg
