#include "SvgCanvasPixels.h"

#include "UtilsBitmaps.h"
#include "document.h"

#include <wx/graphics.h>

#include <cairo.h>

bool drawRenderedPixels(wxGraphicsContext* gc, const wxlunasvg::Bitmap& pixels, int x, int y)
{
    if (gc == nullptr || pixels.isNull() || pixels.data() == nullptr)
        return false;
    const int width = pixels.width(), height = pixels.height();
    auto* cr = static_cast<cairo_t*>(gc->GetNativeContext());
    if (gc->GetRenderer() == wxGraphicsRenderer::GetCairoRenderer() && cr != nullptr &&
        pixels.stride() == cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width)) {
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, width, height, pixels.stride());
        if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
            cairo_save(cr);
            cairo_set_source_surface(cr, surface, x, y);
            cairo_rectangle(cr, x, y, width, height);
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
    gc->DrawBitmap(converted, x, y, width, height);
    return true;
}
