#pragma once
// Interface helpers that need no window: scaling of interface sizes, the per-platform value
// picker, the dark-interface test, button-caption spacing, translated texts and the short
// confirmation over the canvas.
// The qb and Qb prefixes are the vendor's (Quorbel's) mark on the program's own helpers.
#include <wx/string.h>

// Interface sizes in logical pixels, scaled by gDisplayScale when it exceeds 1 (it stays 1 in
// this program, so they come back unchanged). Whole numbers are truncated toward zero and
// held within their type's range; a scale that is not a number leaves the value unchanged.
int ScreenScale(int value);
unsigned ScreenScale(unsigned value);
float ScreenScale(float value);
double ScreenScale(double value);

// Sizes are given for three platforms side by side; this one is the second.
int cpValue(int a, int b, int c);

// True exactly when the interface runs dark (gInterfaceColorMode is InterfaceColorMode::dark),
// whatever the system says.
bool isUIDarkMode();

// `count` blanks, the label, `count` blanks: the spacing of the message box's button captions.
// A negative count adds nothing.
wxString QbAddBtnSpaces(const wxString& label, int count);

// The text translated through the loaded catalogues, or the text itself without a translation.
wxString QbGetTranslatedString(const wxString& text);

// Shows a short confirmation ("Copied to Clipboard") in the canvas's information popup,
// through the registered editor host; without one it does nothing.
void setInfoMessage(const wxString& text);

// Kept for windows that call it while debugging; it does nothing.
void DebugLog(const wxString& text);
