#pragma once
// The key combinations a window's menus answer to, so that a window that sees keys before
// the menus (the canvas does on this toolkit) can leave those keys to them.
#include "MainMenuTable.h"

#include <wx/accel.h>

#include <vector>

class wxMenuBar;

// Every accelerator written in an item label of the bar (sub-menus included), and Alt with
// the mnemonic letter of each menu title, which opens that menu.
std::vector<wxAcceleratorEntry> menuBarShortcuts(const wxMenuBar& bar);

// Whether one of `shortcuts` is `keyCode` with exactly the Alt, Ctrl and Shift of
// `modifiers` (wxMOD_ masks; other modifiers are not looked at). Letters match in either
// case.
bool matchesShortcut(const std::vector<wxAcceleratorEntry>& shortcuts, int keyCode, int modifiers);

// The toolkit's entries for accelerator rows; a row without a key has none.
std::vector<wxAcceleratorEntry> acceleratorEntriesOf(const std::vector<AcceleratorRow>& rows);
