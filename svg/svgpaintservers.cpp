// Paint servers at render time: gradients and patterns set the canvas paint for the element
// being drawn.
#include "svgpaintelement.h"
#include "svgrenderstate.h"

namespace wxlunasvg {

bool SVGPaintElement::applyPaint(const SVGRenderState&, float) const
{
    return false;
}

} // namespace wxlunasvg
