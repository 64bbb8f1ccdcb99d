#pragma once
// Which part of the document the canvas has in view, without a window. The document drawn at
// the zoom is counted in pixels from its top-left corner; only the part that meets the client
// area is rendered, so that a deep zoom never renders more pixels than the window holds.
#include <wx/gdicmn.h>

// The document's pixels at `zoom` (whole parts of width × zoom and height × zoom); empty for
// a size or zoom that is not a finite positive number, and held within what an int can count.
wxSize documentPixelSize(float width, float height, float zoom);

// The part of a document of `documentPixels` that shows in a client area of `client` pixels
// when the document's top-left corner is at `documentOrigin` (client coordinates), in the
// document's pixels. Empty when they do not meet.
wxRect visibleDocumentPart(wxSize documentPixels, wxPoint documentOrigin, wxSize client);

class qbSvgDocument;
namespace wxlunasvg {
class Bitmap;
}

// Renders the part `part` of the document drawn at `zoom` (its pixels, counted from the
// document's top-left corner, already met with the document) into `pixels` on a transparent
// background, at the part's size. The bitmap is made anew only when its size changes, so that
// painting after painting reuses its memory. False, with `pixels` left as it was, without a
// loaded document, for a zoom that is not a finite positive number or an empty part, or when
// no bitmap of that size can be made.
bool renderVisibleDocumentPart(const qbSvgDocument& document, float zoom, const wxRect& part,
                               wxlunasvg::Bitmap& pixels);

// Renders the area `area` of the document drawn at `zoom` (its pixels, within `part`) again
// into `pixels`, which holds the rendering of `part`: that area is cleared and drawn afresh,
// the rest left as it is. Each pixel comes out as rendering the whole part would make it, the
// drawing being only shifted by whole pixels. False, with `pixels` left as it was, when
// `pixels` is not the part's rendering, the area is not within the part, or as above.
bool renderDocumentAreaAgain(const qbSvgDocument& document, float zoom, const wxRect& part, const wxRect& area,
                             wxlunasvg::Bitmap& pixels);
