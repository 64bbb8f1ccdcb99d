#pragma once
// Menu items with pictures: colour swatches (UtilsColorBitmaps.h), gradient previews and
// icons. Every item is a normal item with the given id and label and no help text; the
// picture is a bundle for the display scales, set before the item joins the menu (the toolkit
// takes no picture after that on every platform). Each function returns the item, now owned by
// the menu, or null when there is no menu or the position lies beyond its end.
#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <cstddef>

class GradientData;
class wxMenu;
class wxMenuItem;

// The sides of the swatch and gradient pictures in menus.
constexpr int kMenuSwatchWidth = 25;
constexpr int kMenuSwatchHeight = 14;

// An item showing the colour's swatch (CreateColorBitmapBundle at 25 × 14).
wxMenuItem* AppendMenuItemWithPaletteColor(wxMenu* menu, int id, const wxString& text, const wxColour& colour);
// The same item inserted at `position` (0 is the top; the item count appends).
wxMenuItem* InsertMenuItemWithPaletteColor(wxMenu* menu, int id, size_t position, const wxString& text,
                                           const wxColour& colour);

// An item showing the gradient's 25 × 14 preview; the larger images of the bundle are
// enlargements of it.
wxMenuItem* AppendMenuItemWithGradient(wxMenu* menu, int id, const wxString& text, const GradientData& gradient);

// An item showing the picture (the style bar's line-cap and line-join menus).
wxMenuItem* AppendMenuItemWithIcon(wxMenu* menu, int id, const wxString& text, const wxBitmapBundle& bundle);
wxMenuItem* AppendMenuItemWithIcon(wxMenu* menu, int id, const wxString& text, const wxBitmap& bitmap);

// A plain item without picture.
wxMenuItem* AppendMenuItem(wxMenu* menu, int id, const wxString& text);
