#pragma once
// The colour the user types into the style bar's HTML colour dialog, decided without a window:
// the text the dialog starts with and what an entry gives.
#include <wx/colour.h>
#include <wx/string.h>

// The starting text for the current colour `current`: "#RRGGBB"; "#000000" for the none,
// currentColor and gradient markers and for an invalid colour.
wxString htmlColorStartText(const wxColour& current);

// The entry with white space trimmed at both ends and "#" put in front when it has none.
wxString normalizedHtmlColorEntry(const wxString& typed);

// The opaque colour an entry gives: its normalised text must be "#" and 3 or 6 hexadecimal
// digits (ValidateHtmlColor; 3 digits double each). False, with `colour` untouched, for
// anything else: the caller then asks again.
bool colorFromHtmlEntry(const wxString& typed, wxColour& colour);
