#include "SvgCanvasPixels.h"

#include "UtilsBitmaps.h"
#include "document.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cairo.h>

#include <cstdint>

bool drawRenderedPixels(wxGraphicsContext* gc, const wxlunasvg::Bitmap& pixels, int x, int y, int deviceScale)
{
    if (gc == nullptr || pixels.isNull() || pixels.data() == nullptr || deviceScale < 1)
        return false;
    const int width = pixels.width(), height = pixels.height();
    auto* cr = static_cast<cairo_t*>(gc->GetNativeContext());
    if (gc->GetRenderer() == wxGraphicsRenderer::GetCairoRenderer() && cr != nullptr &&
        pixels.stride() == cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width)) {
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, width, height, pixels.stride());
        if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
            // The surface then counts its size in the context's units, and cairo lays its
            // pixels straight onto the device's without resampling.
            cairo_surface_set_device_scale(surface, deviceScale, deviceScale);
            cairo_save(cr);
            cairo_set_source_surface(cr, surface, x, y);
            cairo_rectangle(cr, x, y, double(width) / deviceScale, double(height) / deviceScale);
            cairo_fill(cr);
            cairo_restore(cr);
            // Whatever still holds the surface takes its own copy now: the pixels belong to the
            // caller once this returns.
            cairo_surface_finish(surface);
            cairo_surface_destroy(surface);
            return true;
        }
        cairo_surface_destroy(surface);
    }
    const wxBitmap converted = ConvertLunaSVGARGBBitmapToWxBitmap(pixels);
    if (!converted.IsOk())
        return false;
    gc->DrawBitmap(converted, x, y, double(width) / deviceScale, double(height) / deviceScale);
    return true;
}

bool fillWithTile(wxGraphicsContext* gc, const wxImage& tile, const wxRect& area, int deviceScale)
{
    if (gc == nullptr || !tile.IsOk() || deviceScale < 1)
        return false;
    auto* cr = static_cast<cairo_t*>(gc->GetNativeContext());
    if (gc->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer() || cr == nullptr) {
        // Another kind of context lays the tile's pixels as window pixels.
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(wxBitmap(tile)));
        gc->DrawRectangle(area.x, area.y, area.width, area.height);
        return true;
    }
    const int width = tile.GetWidth(), height = tile.GetHeight();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* rgb = tile.GetData();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < width; ++x, rgb += 3)
            row[x] = (uint32_t(rgb[0]) << 16) | (uint32_t(rgb[1]) << 8) | uint32_t(rgb[2]);
    }
    cairo_surface_mark_dirty(surface);
    // The tile then counts its size in the context's units, and each of its pixels covers one
    // of the device's.
    cairo_surface_set_device_scale(surface, deviceScale, deviceScale);
    cairo_save(cr);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
    return true;
}
