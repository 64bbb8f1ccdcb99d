#pragma once
// The label fonts of the toggle buttons and the rounded buttons. Both derive from the caption
// font of the main window's docking art, which only the main window knows: it registers a
// source for it once it exists. Until then the fonts stay empty and the buttons paint with
// their window's own font.
// The qb and Qb prefixes are the vendor's (Quorbel's) mark on the program's own helpers.
#include <functional>

#include <wx/font.h>

class wxWindow;

// The main window passes a function giving its docking art's caption font; an empty function
// takes the source away again (the fonts already made stay).
void QbSetCaptionFontSource(std::function<wxFont()> source);

// The cached fonts: made on the first call after a source gives a valid caption font (the
// interface face, 12 pixels high scaled for the display, weight 500), empty before.
wxFont& GetQbToggleButtonFont();
wxFont& GetQbBitmapButtonFont();

// The font a control paints its label with: `cached` when valid, else the window's own font.
wxFont QbLabelFont(const wxFont& cached, const wxWindow* window);
