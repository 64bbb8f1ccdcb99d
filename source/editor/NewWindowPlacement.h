#pragma once
// Where the main window of an instance that another one started (New Window, Open in a New
// Window) opens: as desktops place a second window of a program, one title bar's height right
// of and below the window it was opened from, whole on the work area. Both instances would
// otherwise restore the same saved geometry and the new window would hide the first exactly.
// The starting instance hands its window's place to the new one in the environment, never on the
// command line, whose only word is the file to open.
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <optional>

// The environment variable that carries the place; only the program sets it.
inline constexpr const char* kOpenerWindowVariable = "TRELLISFORM_OPENER_WINDOW";

// The window an instance was opened from: its rectangle with its frame, and the height of its
// title bar (0 where no window manager frames windows).
struct OpenerWindow {
    wxRect framed;
    int titleBar = 0;
};

// The text of the variable: "x,y,width,height,title bar" in whole pixels.
wxString openerWindowText(const OpenerWindow& opener);

// The opener read back from the variable's text; nothing for a text that is not five whole
// numbers with a width and height of at least 1, a title bar from 0 to 1,000 and no number beyond
// a million pixels in size or place.
std::optional<OpenerWindow> readOpenerWindow(const wxString& text);

// The framed rectangle of the new window: the opener's, moved right and down by its title bar's
// height (24 pixels without one) and made no larger than reaches the work area's right and
// bottom edges there, down to `minSize`, then fitted as fitIntoWorkArea fits a window. Where the
// fitting takes it back towards the opener (an opener in the work area's lower right corner), it
// goes up and left of the opener by the same step instead, when that lies farther from it. An
// empty work area leaves it moved alone.
wxRect placeBesideOpener(const OpenerWindow& opener, const wxSize& minSize, const wxRect& workArea);
