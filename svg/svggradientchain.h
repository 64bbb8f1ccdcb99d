// The href chain of a gradient: the templates a gradient takes its unset attributes and
// its stops from. The writers resolve the chain so that every written gradient stands on
// its own and no gradient loses what it inherited when its template is not written.
#pragma once

#include "svgelement.h"

#include <string>
#include <vector>

namespace wxlunasvg {

class GradientChain {
public:
    // Follows `href` from the gradient through other gradients of the same document; the
    // chain ends at a missing target, at an element that is no gradient, or at a cycle.
    explicit GradientChain(const SVGElement& gradient);

    // The stored text of the attribute on the gradient itself or, when it has none, on
    // the nearest template that may pass it on (coordinates only between gradients of
    // the same kind; units, transform and spread method between any two). Null when no
    // element of the chain has it.
    const std::string* find(PropertyID id) const;

    // The element whose stop children the gradient uses: the gradient itself when it has
    // stops, else the nearest template that has some, else the gradient itself.
    const SVGElement& stopSource() const;

    const std::vector<const SVGElement*>& elements() const { return m_chain; }

private:
    std::vector<const SVGElement*> m_chain;
};

bool isGradientElement(const SVGElement& element);

} // namespace wxlunasvg
