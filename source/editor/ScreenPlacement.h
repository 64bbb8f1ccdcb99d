#pragma once
// Where a window goes on the screen, decided without a window: every window the program opens
// lies inside the work area (the screen less the desktop's panels), however large it asked to
// be and wherever it was last left.
#include <wx/gdicmn.h>

// `window` (its outer rectangle, frame included) moved and, when larger than `workArea`,
// shrunk so that it lies inside the work area: a side longer than the area's becomes as long
// as the area's; the rectangle then moves the least that brings it inside. An empty work area
// (the screen is not known) leaves the window as it is.
wxRect fitIntoWorkArea(const wxRect& window, const wxRect& workArea);

// What a window manager's frame adds to a window's client area on each side (title bar,
// borders); all zero where no window manager frames windows.
struct FrameExtents {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The client area `client` moved and shrunk so that it lies inside the work area together with
// its frame `frame`, as fitIntoWorkArea fits the framed rectangle: a title bar or a bottom edge
// never hangs off the screen. An empty work area leaves the window as it is.
wxRect fitFramedIntoWorkArea(const wxRect& client, const FrameExtents& frame, const wxRect& workArea);

// The client area of `client`'s size placed so that, with its frame `frame`, the window's
// centre is the centre of `owner` (the framed rectangle of the window it belongs to, as the
// display shows it), then fitted into the work area as fitFramedIntoWorkArea fits it. A dialog
// centred by its client area alone sits lower than the middle by half its title bar. An owner
// of no size (none, or not shown) centres the window in the work area.
wxRect centreFramedOn(const wxSize& client, const FrameExtents& frame, const wxRect& owner, const wxRect& workArea);
