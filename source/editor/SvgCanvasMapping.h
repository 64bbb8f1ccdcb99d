#pragma once
// Where the document lies on the canvas: the scrollable area, the mapping between canvas
// pixels and document units, and the scroll position that centres a document point. No
// window: the canvas passes its sizes and scroll state in.
//
// The scrollable area holds the document with `margin` units of border on every side, all
// scaled by `zoom` pixels per unit; "unscrolled" pixels are counted from its top-left corner.
#include <wx/gdicmn.h>

#include "Utils.h"

// The scrollable area's size in pixels for a document of docWidth × docHeight units,
// truncated to whole pixels. Sides that are not finite or not positive give 0, and sides
// beyond kMaxScrollableSide are held there, so that an absurd document or zoom cannot
// overflow the toolkit's whole-number sizes.
constexpr int kMaxScrollableSide = 1 << 28;
wxSize scrollableSize(float docWidth, float docHeight, float margin, float zoom);

// The document point at an unscrolled pixel.
floatPoint unscrolledToDocument(wxPoint unscrolled, float zoom, float margin);
// The unscrolled pixel nearest to a document point.
wxPoint documentToUnscrolled(floatPoint point, float zoom, float margin);

// The document point in the middle of a client area of `client` pixels whose top-left pixel
// lies at `unscrolledOrigin`.
floatPoint viewCentre(wxPoint unscrolledOrigin, wxSize client, float zoom, float margin);

// Where the view starts so that document point `point` lies in the middle of the client area.
// The toolkit starts a view only at whole scroll units; so that the point still lies in the
// exact middle, the document is drawn `lead` pixels (fewer than one unit) further right and
// down in the scrollable area, which grows by as much. Held so that the view never starts
// before the scrollable area nor ends past it: held there, the view starts at the whole unit
// at or before the held pixel, without a lead. A unit size of 0 (or less) gives 0 in that
// direction.
struct CentredViewStart {
    wxPoint units;  // the view start in scroll units of `pixelsPerUnit` pixels
    wxPoint lead;   // pixels between the scrollable area's origin and the margin's corner
};
CentredViewStart centredViewStart(floatPoint point, float zoom, float margin, wxSize client, wxSize scrollable,
                                  wxSize pixelsPerUnit);

// The border kept around a loaded document: three document widths on every side, so that
// even a narrow icon can be scrolled well away from the view's edges.
float loadedDocumentMargin(float docWidth);

// The document point to put in the middle of the view when the canvas has been resized to
// `client` pixels: along each direction the document's middle while the whole document
// (docWidth × docHeight units at `zoom`) fits the client there, else `previousCentre`, the
// point that was in the middle before, so that the view neither keeps a stale margin on one
// side nor jumps away from what the user was looking at.
floatPoint centreAfterResize(floatPoint previousCentre, float docWidth, float docHeight, float zoom, wxSize client);
