/* Surfaces: premultiplied ARGB32 pixel buffers that cairo draws into. */
#include "plutovg-private.h"

#include <stdlib.h>
#include <string.h>

/* Wraps an owned or borrowed pixel buffer in a cairo image surface, so that cairo and direct pixel
   access work on the same memory. Both ways of creating a surface pass the size check and end in
   surface_wrap. Direct access flushes cairo first, and direct writes are followed by marking the
   surface dirty; begin_cairo and end_cairo do the matching work around drawing. The zeroed flag
   spares a fresh surface a pointless transparent clear. The two converters at the end work on
   plain buffers and touch no surface. */
bool plutovg_surface_size_ok(int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    if (width > PLUTOVG_MAX_SURFACE_SIZE || height > PLUTOVG_MAX_SURFACE_SIZE)
        return false;
    /* Widened before multiplying, so the product cannot overflow an int ahead of the comparison. */
    return (int64_t)width * height <= PLUTOVG_MAX_SURFACE_PIXELS;
}

/* On failure `data` is left alone, even with `owns_data` set, so the caller still has to free it. */
static plutovg_surface_t* surface_wrap(unsigned char* data, int width, int height, int stride, bool owns_data)
{
    plutovg_surface_t* surface = malloc(sizeof(plutovg_surface_t));
    if (surface == NULL)
        return NULL;
    /* cairo reports failures as an error object, not NULL: check it. */
    cairo_surface_t* cs = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, stride);
    if (cairo_surface_status(cs) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(cs);
        free(surface);
        return NULL;
    }
    surface->ref_count = 1;
    surface->width = width;
    surface->height = height;
    surface->stride = stride;
    surface->data = data;
    surface->owns_data = owns_data;
    surface->cairo = cs;
    /* The contents of a caller's buffer are unknown; plutovg_surface_create sets the flag itself
       after its calloc. */
    surface->zeroed = false;
    return surface;
}

plutovg_surface_t* plutovg_surface_create(int width, int height)
{
    if (!plutovg_surface_size_ok(width, height))
        return NULL;
    int stride = width * 4;
    unsigned char* data = calloc((size_t)height, (size_t)stride);
    if (data == NULL)
        return NULL;
    plutovg_surface_t* surface = surface_wrap(data, width, height, stride, true);
    if (surface == NULL)
        free(data);
    else
        surface->zeroed = true;
    return surface;
}

plutovg_surface_t* plutovg_surface_create_for_data(unsigned char* data, int width, int height, int stride)
{
    if (data == NULL || !plutovg_surface_size_ok(width, height))
        return NULL;
    /* A row must hold its pixels and start on a 32-bit boundary: a width of 10 needs at least 40
       bytes, and 42 is refused. The surface does not free this buffer, which must outlive it. */
    if (stride < width * 4 || stride % 4 != 0)
        return NULL;
    return surface_wrap(data, width, height, stride, false);
}

plutovg_surface_t* plutovg_surface_reference(plutovg_surface_t* surface)
{
    if (surface)
        ++surface->ref_count;
    return surface;
}

void plutovg_surface_destroy(plutovg_surface_t* surface)
{
    if (surface == NULL || --surface->ref_count > 0)
        return;
    /* Finishing detaches cairo from the pixels even if something else still holds a reference to
       the cairo surface, so it has to come before they are freed. */
    cairo_surface_finish(surface->cairo);
    cairo_surface_destroy(surface->cairo);
    if (surface->owns_data)
        free(surface->data);
    free(surface);
}

int plutovg_surface_get_reference_count(const plutovg_surface_t* surface)
{
    return surface ? surface->ref_count : 0;
}

unsigned char* plutovg_surface_get_data(const plutovg_surface_t* surface)
{
    if (surface == NULL)
        return NULL;
    /* Whatever cairo still holds back must be in memory before the caller reads it. The caller
       may also write through the pointer, so the pixels are no longer known to be zero. */
    cairo_surface_flush(surface->cairo);
    ((plutovg_surface_t*)surface)->zeroed = false;
    return surface->data;
}

int plutovg_surface_get_width(const plutovg_surface_t* surface)
{
    return surface ? surface->width : 0;
}
int plutovg_surface_get_height(const plutovg_surface_t* surface)
{
    return surface ? surface->height : 0;
}
int plutovg_surface_get_stride(const plutovg_surface_t* surface)
{
    return surface ? surface->stride : 0;
}

/* Call before cairo draws, and plutovg_surface_end_cairo afterwards, so that the finished drawing
   is in `data` for direct readers. */
void plutovg_surface_begin_cairo(plutovg_surface_t* surface)
{
    /* Callers may have written pixels directly since the last drawing. */
    cairo_surface_mark_dirty(surface->cairo);
    surface->zeroed = false;
}

void plutovg_surface_end_cairo(plutovg_surface_t* surface)
{
    cairo_surface_flush(surface->cairo);
}

/* Since r, g and b are clamped to 1 before being scaled by alpha, none can exceed the alpha byte,
   as premultiplied pixels require. Red 1, green 0.5, blue 0 at alpha 0.5 gives 0x80804000. */
static uint32_t premultiply(const plutovg_color_t* color)
{
    float a = plutovg_clamp(color->a, 0.0f, 1.0f);
    uint32_t pa = (uint32_t)lroundf(a * 255.0f);
    uint32_t pr = (uint32_t)lroundf(plutovg_clamp(color->r, 0.0f, 1.0f) * a * 255.0f);
    uint32_t pg = (uint32_t)lroundf(plutovg_clamp(color->g, 0.0f, 1.0f) * a * 255.0f);
    uint32_t pb = (uint32_t)lroundf(plutovg_clamp(color->b, 0.0f, 1.0f) * a * 255.0f);
    return (pa << 24) | (pr << 16) | (pg << 8) | pb;
}

void plutovg_surface_clear(plutovg_surface_t* surface, const plutovg_color_t* color)
{
    if (surface == NULL || color == NULL)
        return;
    uint32_t pixel = premultiply(color);
    /* A new surface is already transparent: at the export size a second pass over it would
       cost a good part of drawing the icon. */
    if (pixel == 0 && surface->zeroed)
        return;
    /* Pending drawing must land before the pixels are overwritten, or it could appear on top of
       the clear. */
    cairo_surface_flush(surface->cairo);
    /* Without padding between rows the pixels form one run, so 100 x 50 is filled as a single row
       of 5000. With padding each row is filled separately and the padding bytes stay untouched. */
    const bool packed = surface->stride == surface->width * 4;
    const int rows = packed ? 1 : surface->height;
    const size_t count = packed ? (size_t)surface->width * surface->height : (size_t)surface->width;
    for (int y = 0; y < rows; ++y) {
        uint32_t* row = (uint32_t*)(surface->data + (size_t)y * surface->stride);
        if (pixel == 0) {
            memset(row, 0, count * sizeof(uint32_t));
        } else {
            for (size_t x = 0; x < count; ++x)
                row[x] = pixel;
        }
    }
    cairo_surface_mark_dirty(surface->cairo);
    surface->zeroed = false;
}

/* Undoes the premultiplication and writes bytes in r, g, b, a order. Both buffers use the same
   stride. Each pixel is read whole before it is written, so `dst` may be `src` itself. */
void plutovg_convert_argb_to_rgba(unsigned char* dst, const unsigned char* src, int width, int height, int stride)
{
    if (dst == NULL || src == NULL || width <= 0 || height <= 0)
        return;
    for (int y = 0; y < height; ++y) {
        const uint32_t* s = (const uint32_t*)(src + (size_t)y * stride);
        unsigned char* d = dst + (size_t)y * stride;
        for (int x = 0; x < width; ++x) {
            uint32_t pixel = s[x];
            uint32_t a = pixel >> 24;
            uint32_t r = 0, g = 0, b = 0;
            /* A fully transparent pixel has no colour to recover; it becomes four zeros and the
               division by zero is avoided. */
            if (a != 0) {
                r = ((pixel >> 16) & 0xff) * 255 / a;
                g = ((pixel >> 8) & 0xff) * 255 / a;
                b = (pixel & 0xff) * 255 / a;
                /* A channel larger than its alpha would go past a byte: 200 at alpha 100 gives
                   510, which the cast would wrap to 254. */
                if (r > 255)
                    r = 255;
                if (g > 255)
                    g = 255;
                if (b > 255)
                    b = 255;
            }
            d[4 * x + 0] = (unsigned char)r;
            d[4 * x + 1] = (unsigned char)g;
            d[4 * x + 2] = (unsigned char)b;
            d[4 * x + 3] = (unsigned char)a;
        }
    }
}

/* The reverse conversion, again usable in place. The round trip loses a little: 200 at alpha 128
   is stored as 100 and comes back as 199. */
void plutovg_convert_rgba_to_argb(unsigned char* dst, const unsigned char* src, int width, int height, int stride)
{
    if (dst == NULL || src == NULL || width <= 0 || height <= 0)
        return;
    for (int y = 0; y < height; ++y) {
        const unsigned char* s = src + (size_t)y * stride;
        uint32_t* d = (uint32_t*)(dst + (size_t)y * stride);
        for (int x = 0; x < width; ++x) {
            uint32_t r = s[4 * x + 0];
            uint32_t g = s[4 * x + 1];
            uint32_t b = s[4 * x + 2];
            uint32_t a = s[4 * x + 3];
            /* Opaque pixels skip the arithmetic, which would leave them unchanged. */
            if (a != 255) {
                /* Rounded division by 255. */
                r = (r * a + 127) / 255;
                g = (g * a + 127) / 255;
                b = (b * a + 127) / 255;
            }
            d[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}
