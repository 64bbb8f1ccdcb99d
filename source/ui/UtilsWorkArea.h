#pragma once
// Top-level windows kept inside the work area of their display (the screen less the desktop's
// panels); the placement itself is decided in ScreenPlacement.h.
#include <wx/gdicmn.h>

class wxTopLevelWindow;
class wxWindow;

// The work area of the display that shows `window` (the first display's when the window is on
// none, or is null).
wxRect workAreaOf(const wxWindow* window);

// Moves `window` into the work area of its display, shrinking it where it is larger: now, and
// again each time it is shown, once the toolkit and the desktop have given it its size (a
// file chooser chooses its own size as it shows; a desktop's frame adds to the window's).
void keepInsideWorkArea(wxTopLevelWindow& window);
