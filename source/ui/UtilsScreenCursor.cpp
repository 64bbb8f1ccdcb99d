#include "UtilsScreenCursor.h"

#include "document.h"

#include <wx/cursor.h>

#include <gtk/gtk.h>

#include <cstring>

namespace {

// The display's cursor of `pixels` shown at 1 / deviceScale of their size, or null. The pixels
// are copied into a surface of the drawing library's own, which the display may keep.
GdkCursor* displayCursor(const wxlunasvg::Bitmap& pixels, int deviceScale, const wxPoint& hotSpot)
{
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr)
        return nullptr;
    const int width = pixels.width(), height = pixels.height();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    unsigned char* target = cairo_image_surface_get_data(surface);
    const int targetStride = cairo_image_surface_get_stride(surface);
    // Both hold premultiplied 32-bit ARGB in the machine's byte order.
    for (int y = 0; y < height; ++y)
        std::memcpy(target + size_t(y) * size_t(targetStride), pixels.data() + size_t(y) * size_t(pixels.stride()),
                    size_t(width) * 4);
    cairo_surface_mark_dirty(surface);
    cairo_surface_set_device_scale(surface, deviceScale, deviceScale);
    GdkCursor* cursor = gdk_cursor_new_from_surface(display, surface, hotSpot.x, hotSpot.y);
    cairo_surface_destroy(surface);
    return cursor;
}

// The slot of the toolkit's cursor data that holds the display's cursor. This toolkit version
// has no way to make a cursor from a surface (the next one takes a bitmap bundle); its cursor
// data holds the display's cursor as its one member after the shared-data base. The slot is
// used only when it verifiably holds the cursor's own display cursor and nothing else shares
// the data; otherwise null.
GdkCursor** displayCursorSlot(wxCursor& cursor)
{
    wxObjectRefData* data = cursor.GetRefData();
    GdkCursor* current = cursor.GetCursor();
    if (data == nullptr || current == nullptr || data->GetRefCount() != 1)
        return nullptr;
    auto** slot =
        reinterpret_cast<GdkCursor**>(reinterpret_cast<char*>(static_cast<wxGDIRefData*>(data)) + sizeof(wxGDIRefData));
    return *slot == current ? slot : nullptr;
}

}  // namespace

bool useScreenPixelsForCursor(wxCursor& cursor, const wxlunasvg::Bitmap& pixels, int deviceScale,
                              const wxPoint& hotSpot)
{
    if (!cursor.IsOk() || pixels.isNull() || pixels.data() == nullptr || deviceScale < 1)
        return false;
    GdkCursor** slot = displayCursorSlot(cursor);
    if (slot == nullptr)
        return false;
    GdkCursor* sharp = displayCursor(pixels, deviceScale, hotSpot);
    if (sharp == nullptr)
        return false;
    // The cursor data releases whatever its slot holds when it goes.
    g_object_unref(*slot);
    *slot = sharp;
    return true;
}
