#pragma once
// How much of its text a GTK entry (a spin field among them) shows. GTK sizes an entry's text
// area by whole characters of the font's average width and scrolls a longer value inside it,
// cutting one end off; fields that must show every value whole are sized from the extent of
// the widest text they hold instead. Widths are in the window's (logical) pixels.
#include <vector>

class wxString;
class wxWindow;

// The width of `text` in the entry's own font.
int entryTextExtent(wxWindow* entry, const wxString& text);
// The width of the widest of `texts` in the entry's own font, each digit of them written as
// that font's widest digit (numbers: "0000.00" stands for any four digits and two decimals).
int entryWidestNumberExtent(wxWindow* entry, const std::vector<wxString>& texts);
// The width of the text the entry shows now.
int entryShownTextExtent(wxWindow* entry);
// The width of the area the entry draws its text in: its size less its frame, its padding and,
// for a spin field, its buttons. 0 before it has been laid out.
int entryTextAreaWidth(wxWindow* entry);
// Makes the entry ask for a text area at least `width` wide. Its best size follows; the caller
// sizes the window from it.
void reserveEntryTextWidth(wxWindow* entry, int width);
