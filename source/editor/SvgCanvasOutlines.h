#pragma once
// The outlines the canvas draws over the selected shapes, without a window: each shape's own
// path stroked thinly in the selection's colour, at the zoom, over the part of the document in
// view. The shapes are drawn with the outline's paint for the time of their drawing and left
// exactly as they were.
#include "svgelement.h"

#include <wx/gdicmn.h>

#include <array>
#include <string>
#include <vector>

class qbSvgDocument;
namespace wxlunasvg {
class Bitmap;
class Element;
}

// The shapes that get outlines and anchor points: the basic shapes and paths.
bool isOutlinedKind(wxlunasvg::ElementID id);

// The paint of an outline: the colour (a colour text) and the width of its stroke in the
// shape's own units (written with four decimals, as an attribute holds it).
struct OutlinePaint {
    std::string colour;
    float width = 1.0f;
};

// Draws the outlines of the shapes among `elements` into `pixels`, which holds the part `part`
// of the document drawn at `zoom` (its pixels, counted from the document's top-left corner).
// A shape whose outline cannot reach the part is passed over without being touched. Afterwards
// every drawn shape is laid out again as a whole layout would lay it out, so that the document
// shows and measures what it did before (its count of layouts does not change). The number of
// outlines drawn.
int drawShapeOutlines(const qbSvgDocument& document, const std::vector<wxlunasvg::Element>& elements, float zoom,
                      const wxRect& part, const OutlinePaint& paint, wxlunasvg::Bitmap& pixels);
