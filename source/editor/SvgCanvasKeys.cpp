/*
 * Turns a key code and its modifiers into a single answer, with nothing stored between calls.
 * decideKeyDown sets the order: the Alt key itself, then keys claimed by a menu, then the shortcut
 * table, then the arrows. The first match ends the search, and a key that matches nothing is
 * passed on.
 */
#include "SvgCanvasKeys.h"

#include "MainCommandIds.h"

#include <wx/defs.h>

int shortcutCommandForKey(int keyCode)
{
    // The default 0 is read as false by decideKeyDown, so a command whose id is 0 could not be
    // raised this way.
    switch (keyCode) {
    case 'V':
    case 'v': return kCmdToolSelect;
    case 'A':
    case 'a': return kCmdToolSelectDirect;
    case 'P':
    case 'p': return kCmdToolPen;
    case 'M':
    case 'm': return kCmdToolRectangle;
    case 'L':
    case 'l': return kCmdToolEllipse;
    case 'K':
    case 'k': return kCmdToolLine;
    case 'G':
    case 'g': return kCmdGrid;
    case WXK_NUMPAD_ADD: return kCmdZoomIn;
    case WXK_NUMPAD_SUBTRACT: return kCmdZoomOut;
    default: return 0;
    }
}

bool nudgeStepForKey(int keyCode, int modifiers, floatPoint& step)
{
    const float length = (modifiers & (wxMOD_SHIFT | wxMOD_ALT)) ? 1.0f : 0.1f;
    switch (keyCode) {
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT: step = floatPoint{-length, 0}; return true;
    case WXK_UP:
    case WXK_NUMPAD_UP: step = floatPoint{0, -length}; return true;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT: step = floatPoint{length, 0}; return true;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN: step = floatPoint{0, length}; return true;
    default: return false;
    }
}

KeyDownAction decideKeyDown(int keyCode, int modifiers, bool menuClaims, bool hasSelection)
{
    KeyDownAction action;
    if (keyCode == WXK_ALT) {
        action.kind = KeyDownAction::Kind::ignore;
        return action;
    }
    // Shift is not in the mask: a claimed Shift+arrow can still nudge.
    if (menuClaims && (modifiers & (wxMOD_CONTROL | wxMOD_ALT)))
        return action;
    if (const int command = shortcutCommandForKey(keyCode)) {
        action.kind = KeyDownAction::Kind::command;
        action.command = command;
        return action;
    }
    // `step` is written only for an arrow key. Unclaimed Alt+Right gives {1, 0} with `duplicate`
    // set, plain Right {0.1, 0} without it.
    if (hasSelection && nudgeStepForKey(keyCode, modifiers, action.step)) {
        action.kind = KeyDownAction::Kind::nudge;
        action.duplicate = (modifiers & wxMOD_ALT) != 0;
    }
    return action;
}
