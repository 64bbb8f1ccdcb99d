#pragma once
// The selection frame the canvas draws around the selected elements, without a window: the
// frame in device pixels from the document's top-left corner, the eight resize handles (in
// the order of the selection tool's resize anchors 1 to 8: top-left, top, top-right, left,
// right, bottom-left, bottom, bottom-right) and the size label below it.
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <array>

#include "Utils.h"

struct SelectionFrame {
    bool shown = false;  // false when the box is zero pixels wide and high
    wxRect frame;
    std::array<wxPoint, 8> handles;
    wxString label;            // "W x H" in document units with two decimals
    wxPoint labelTop;          // top centre of the label's box
    int labelBottomAbove = 0;  // the label's bottom edge when it has no room below the frame
};

// The frame of `box` (document units) at `zoom`; not shown for a box of no size at the zoom,
// nor for one whose corners are not finite.
SelectionFrame selectionFrame(const floatBox& box, float zoom);

// "16.00 x 16.00" for a 16 by 16 box.
wxString selectionSizeLabel(float width, float height);
