#pragma once
// Windows that take single keys and shortcuts but never text: without this, the desktop's input
// method sees the keys the window leaves to the menus, and GTK's own method takes Shift+Ctrl+U
// as the start of a Unicode code and swallows it and the keys after it.
class wxWindow;

void takeKeysWithoutInputMethod(wxWindow& window);
