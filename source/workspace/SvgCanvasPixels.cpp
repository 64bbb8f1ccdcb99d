#include "SvgCanvasPixels.h"

#include "UtilsBitmaps.h"
#include "document.h"

#include <wx/graphics.h>

#include <cairo.h>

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
