#pragma once
// What a key pressed on the canvas does, decided apart from any window: the single-key
// shortcuts, the arrows that nudge the selection, and the keys left to the menus.
// Key codes and modifier masks are the toolkit's (WXK_..., wxMOD_...).
#include "Utils.h"

// The menu command a shortcut key raises, whatever modifiers are held: V, A, P, M, L, K
// choose the six tools, G shows or hides the grid, keypad plus and minus zoom. 0 for any
// other key.
int shortcutCommandForKey(int keyCode);

// The displacement an arrow key (cursor block or keypad) gives the selection: 1.0 with Shift
// or Alt held, else 0.1. False for any other key.
bool nudgeStepForKey(int keyCode, int modifiers, floatPoint& step);

struct KeyDownAction {
    enum class Kind {
        passOn,   // the toolkit goes on with the key (menus, accelerators, the next handler)
        ignore,   // the key ends on the canvas
        command,  // raise `command`
        nudge,    // move the selection by `step`, or with `duplicate` copy it that far
    };
    Kind kind = Kind::passOn;
    int command = 0;
    floatPoint step;
    bool duplicate = false;
};

// The canvas's answer to a key pressed with a document loaded, after its tool has seen it.
// `menuClaims` says whether a menu item or the main window's accelerator table answers to the
// key with these modifiers. Such a key is left to them when Ctrl or Alt is held; a plain
// letter stays the canvas's own, since the toolkit here never fires plain-letter menu
// accelerators.
KeyDownAction decideKeyDown(int keyCode, int modifiers, bool menuClaims, bool hasSelection);
