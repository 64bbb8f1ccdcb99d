#pragma once
// Where GTK sends the keys, as opposed to the toolkit's record of the focus. The two can part:
// the record names a window as soon as it is asked to take the focus, also when GTK declined to
// move it there, and a panel asked again while its record says it has the focus does nothing.
// The keys then stayed in the control that had them (a style bar field took the Delete and the
// Ctrl+M meant for the canvas).
class wxWindow;

// Whether the keys typed into the window's top-level window go to `window` (or a part of it).
bool holdsKeyboard(const wxWindow& window);

// Gives `window` the keys unless it holds them already, whatever the toolkit's record says.
void takeKeyboard(wxWindow& window);
