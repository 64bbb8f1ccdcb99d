#pragma once
// The live state of the modifier keys, read from the keyboard rather than from an event, for
// code that learns of a gesture without a key event at hand (a menu command, a timer).

// Control (the Command key where the toolkit maps it so).
bool IsCtrlDown();
bool IsShiftDown();
// Alt (Option).
bool IsAltDown();
