#pragma once
// The rounded box in which the canvas writes a short text over the drawing (the size label
// under the selection frame, the tools' cursor messages), without a window. Pixels.
#include <wx/gdicmn.h>

#include <optional>

struct MessageBoxGeometry {
    wxRect box;      // the rounded box; its top centre is the anchor
    int radius = 0;  // corner radius
    wxPoint text;    // top-left of the text
};

// The box around a text of the measured size whose top centre is `anchor`.
MessageBoxGeometry messageBoxGeometry(wxPoint anchor, int textWidth, int textHeight);

// The box for a text of the measured size whose top centre is `anchor`, kept inside `view`
// (the canvas's client area, in the same pixels) so that it can always be read: a box that
// would end below the view goes above the thing it labels instead when `bottomAbove` (the
// bottom edge it then takes) is given, and the box is then moved as little as it takes to lie
// inside the view; a box larger than the view keeps its top or left edge at the view's. An
// empty view leaves the box where it is.
MessageBoxGeometry messageBoxInView(wxPoint anchor, int textWidth, int textHeight, const wxRect& view,
                                    std::optional<int> bottomAbove = std::nullopt);

// The box of the read-out that follows the pointer (a position, a size, an angle) for a text
// of the measured size: beside the pointer, its left edge a little right of `pointer` and
// centred on it in height, kept inside `view`. It never covers `avoid` (the size label under
// the selection; an empty rectangle when there is none): where it would, it goes above the
// label, or else right of it.
MessageBoxGeometry readOutBesidePointer(wxPoint pointer, int textWidth, int textHeight, const wxRect& view,
                                        const wxRect& avoid);
