#include "UtilsMenuItems.h"

#include "ControlBarColorMenuItems.h"
#include "GradientData.h"
#include "UtilsBitmapBundles.h"
#include "UtilsColorBitmaps.h"
#include "UtilsInterface.h"

#include <wx/image.h>
#include <wx/menu.h>

#include <algorithm>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {

wxMenuItem* newItem(wxMenu* menu, int id, const wxString& text, const wxBitmapBundle& picture)
{
    wxMenuItem* item = new wxMenuItem(menu, id, text, wxEmptyString, wxITEM_NORMAL);
    if (picture.IsOk())
        item->SetBitmap(picture);
    return item;
}

// GTK 3 hides the pictures of menu items unless the desktop asks for them, which it does not by
// default: the swatches would be gone and the colours left as hexadecimal text. The item's own
// picture is shown whatever the desktop says.
wxMenuItem* showPicture(wxMenuItem* item)
{
#ifdef __WXGTK__
    if (item != nullptr && item->GetBitmap().IsOk()) {
        GtkWidget* widget = item->GetMenuItem();
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        if (widget != nullptr && GTK_IS_IMAGE_MENU_ITEM(widget))
            gtk_image_menu_item_set_always_show_image(GTK_IMAGE_MENU_ITEM(widget), TRUE);
        G_GNUC_END_IGNORE_DEPRECATIONS
    }
#endif
    return item;
}

wxMenuItem* appendItem(wxMenu* menu, int id, const wxString& text, const wxBitmapBundle& picture)
{
    if (!menu)
        return nullptr;
    return showPicture(menu->Append(newItem(menu, id, text, picture)));
}

// A grey frame one logical pixel wide round the picture's edge, so that a white swatch shows on
// a white menu and a black one on a dark menu.
wxBitmap framed(const wxBitmap& picture, double pictureScale)
{
    if (!picture.IsOk())
        return picture;
    wxImage image = picture.ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    const int width = image.GetWidth(), height = image.GetHeight();
    const auto edge = [&image](int x, int y) {
        image.SetRGB(x, y, 128, 128, 128);
        image.SetAlpha(x, y, 255);
    };
    const int frame = std::clamp(int(pictureScale), 1, std::min(width, height) / 2 + 1);
    for (int i = 0; i < frame; ++i) {
        for (int x = 0; x < width; ++x) {
            edge(x, i);
            edge(x, height - 1 - i);
        }
        for (int y = 0; y < height; ++y) {
            edge(i, y);
            edge(width - 1 - i, y);
        }
    }
    return wxBitmap(image, 32, picture.GetScaleFactor());
}

// The colour's swatch for a menu, framed when it would not show on the menu of the interface
// in force (white on the light one, black and dark greys on the dark one).
wxBitmapBundle menuSwatch(const wxColour& colour)
{
    if (!swatchNeedsFrame(colour, isUIDarkMode()))
        return CreateColorBitmapBundle(colour, kMenuSwatchWidth, kMenuSwatchHeight);
    return BitmapBundleFromPictures(kMenuSwatchWidth, kMenuSwatchHeight,
                                    [&colour](int width, int height, double scale) {
                                        return framed(CreateColorBitmap(colour, width, height, scale), scale);
                                    });
}

}  // namespace

wxMenuItem* AppendMenuItemWithPaletteColor(wxMenu* menu, int id, const wxString& text, const wxColour& colour)
{
    return appendItem(menu, id, text, menuSwatch(colour));
}

wxMenuItem* InsertMenuItemWithPaletteColor(wxMenu* menu, int id, size_t position, const wxString& text,
                                           const wxColour& colour)
{
    // The toolkit asserts on a position past the end; refused here instead.
    if (!menu || position > menu->GetMenuItemCount())
        return nullptr;
    return showPicture(menu->Insert(position, newItem(menu, id, text, menuSwatch(colour))));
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
