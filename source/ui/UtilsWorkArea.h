#pragma once
// Top-level windows kept inside the work area of their display (the screen less the desktop's
// panels), frame and all; the placement itself is decided in ScreenPlacement.h.
#include "ScreenPlacement.h"

#include <wx/gdicmn.h>

#include <optional>

class wxTopLevelWindow;
class wxWindow;

// The work area of the display that shows `window` (the first display's when the window is on
// none, or is null).
wxRect workAreaOf(const wxWindow* window);
// The work area of the display that shows the point `point` (the first display's when none does).
wxRect workAreaAt(const wxPoint& point);

// Moves `window` into the work area of its display, shrinking it where it is larger, with the
// frame a window manager gives it: now, and again each time the display shows it (a file
// chooser chooses its own size as it shows; the frame is known only then).
void keepInsideWorkArea(wxTopLevelWindow& window);

// Before `window` is first shown: asks the window manager for the frame it will give the window
// and waits two frames of the screen at most for the answer, so that the toolkit counts the frame
// in the window's size before the display shows it; the window keeps the rectangle, frame
// included, it was given. A manager that answers later, or never though it says it does, does not
// hold the start: the window shows at once and, when the frame comes, takes back the rectangle it
// was given, frame included, unless the user has sized it by then. Nothing without a window
// manager that tells frames, or for a window shown already.
void takeInFrameBeforeShowing(wxTopLevelWindow& window);

// Centres `window` on its parent's top-level window (on the work area when it has none), both
// with the frames a window manager gives them, inside the work area: now, with the frame it
// will likely get (its parent's), and once more when the display first shows it with its own.
void centreOnParent(wxTopLevelWindow& window);

// A top-level window as the display shows it, in the toolkit's pixels: its client area on the
// screen and its window manager's frame around it.
struct ShownWindow {
    wxRect client;
    FrameExtents frame;
    // The rectangle of the frame, client area included.
    wxRect framed() const;
};
// Nothing while the display does not show the window (hidden, or shown but not yet mapped by
// the window manager, which places it first).
std::optional<ShownWindow> shownWindowOf(const wxTopLevelWindow& window);
