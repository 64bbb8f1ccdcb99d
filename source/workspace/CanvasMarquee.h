#pragma once
// The rubber-band rectangle with which the canvas tools select what it touches: the selection
// tool selects elements with it, the path-edition tool anchor points.
#include "Utils.h"

class wxColour;
class wxGraphicsContext;

// The rectangle spanned by the press and the current pointer, corners put in order.
floatBox marqueeBox(floatPoint start, floatPoint current);
// Whether a marquee has anything to draw (some width or some height).
bool isMarqueeDrawn(const floatBox& marquee);
// Draws the marquee (document units) at the zoom as two dotted rectangles in `colour`, the
// second inset by one pixel, so that it shows on light and dark artwork alike.
void drawMarquee(wxGraphicsContext* gc, const floatBox& marquee, float zoom, const wxColour& colour);
