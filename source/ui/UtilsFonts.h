#pragma once
// Font faces of the interface and the source-code pages, and the width of translated texts.
// The qb and Qb prefixes are the vendor's (Quorbel's) mark on the program's own helpers.
#include <wx/font.h>
#include <wx/string.h>

class wxWindow;

// The interface's bold and normal fonts; the main window makes them, and until then they are
// invalid (users fall back to a window's own font).
extern wxFont gBoldFont;
extern wxFont gNormalFont;

// Gives the font the face `face` where the toolkit knows one of that name; elsewhere the font
// keeps its size, weight and style and only takes the family `fallback`. An invalid font stays
// as it is.
void QbSetFontFaceOrFamily(wxFont& font, const wxString& face, wxFontFamily fallback);
// Gives the font the face "Helvetica". Where that face is not installed the font keeps its
// size, weight and style and only takes the toolkit's default family. An invalid font stays
// as it is.
void QbSetFontFaceName(wxFont& font);
// The light 24-pixel heading of the program's own windows (About, What's New): `base` in the
// interface's face, made once and kept.
const wxFont& QbLightTitleFont(const wxFont& base);
// The same with "Courier", falling back to the fixed-pitch (teletype) family.
void QbSetFontFaceNameMono(wxFont& font);

// A fixed-width font of `size` points for the source-code pages, normal style and weight:
// the face "Consolas" when a face of exactly that name is installed, else "Menlo" likewise,
// else the toolkit's fixed-pitch family. The invalid font for a size below 1.
wxFont CreateFixedFont(int size);

// The width in pixels of the translated text as `window` measures it in `font` (the window's
// own font when `font` is invalid); 0 without a window.
int QbGetTranslatedTextWidth(const wxString& text, const wxWindow* window, const wxFont& font);
