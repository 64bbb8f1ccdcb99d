#include "UtilsMenuItems.h"

#include "GradientData.h"
#include "UtilsBitmapBundles.h"
#include "UtilsColorBitmaps.h"

#include <wx/menu.h>

namespace {

wxMenuItem* newItem(wxMenu* menu, int id, const wxString& text, const wxBitmapBundle& picture)
{
    wxMenuItem* item = new wxMenuItem(menu, id, text, wxEmptyString, wxITEM_NORMAL);
    if (picture.IsOk())
        item->SetBitmap(picture);
    return item;
}

wxMenuItem* appendItem(wxMenu* menu, int id, const wxString& text, const wxBitmapBundle& picture)
{
    if (!menu)
        return nullptr;
    return menu->Append(newItem(menu, id, text, picture));
}

}  // namespace

wxMenuItem* AppendMenuItemWithPaletteColor(wxMenu* menu, int id, const wxString& text, const wxColour& colour)
{
    return appendItem(menu, id, text, CreateColorBitmapBundle(colour, kMenuSwatchWidth, kMenuSwatchHeight));
}

wxMenuItem* InsertMenuItemWithPaletteColor(wxMenu* menu, int id, size_t position, const wxString& text,
                                           const wxColour& colour)
{
    // The toolkit asserts on a position past the end; refused here instead.
    if (!menu || position > menu->GetMenuItemCount())
        return nullptr;
    const wxBitmapBundle swatch = CreateColorBitmapBundle(colour, kMenuSwatchWidth, kMenuSwatchHeight);
    return menu->Insert(position, newItem(menu, id, text, swatch));
}

wxMenuItem* AppendMenuItemWithGradient(wxMenu* menu, int id, const wxString& text, const GradientData& gradient)
{
    const wxBitmap preview = gradient.MakePreviewBitmap(kMenuSwatchWidth, kMenuSwatchHeight);
    return appendItem(menu, id, text, BitmapBundleFromBitmap(preview, kMenuSwatchWidth, kMenuSwatchHeight));
}

wxMenuItem* AppendMenuItemWithIcon(wxMenu* menu, int id, const wxString& text, const wxBitmapBundle& bundle)
{
    return appendItem(menu, id, text, bundle);
}

wxMenuItem* AppendMenuItemWithIcon(wxMenu* menu, int id, const wxString& text, const wxBitmap& bitmap)
{
    return appendItem(menu, id, text, bitmap.IsOk() ? wxBitmapBundle(bitmap) : wxBitmapBundle());
}

wxMenuItem* AppendMenuItem(wxMenu* menu, int id, const wxString& text)
{
    return appendItem(menu, id, text, wxBitmapBundle());
}
