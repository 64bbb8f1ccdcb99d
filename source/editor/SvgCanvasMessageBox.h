#pragma once
// The rounded box in which the canvas writes a short text over the drawing (the size label
// under the selection frame, the tools' cursor messages), without a window. Pixels.
#include <wx/gdicmn.h>

struct MessageBoxGeometry {
    wxRect box;      // the rounded box; its top centre is the anchor
    int radius = 0;  // corner radius
    wxPoint text;    // top-left of the text
};

// The box around a text of the measured size whose top centre is `anchor`.
MessageBoxGeometry messageBoxGeometry(wxPoint anchor, int textWidth, int textHeight);
