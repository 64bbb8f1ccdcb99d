// Helpers shared by the plutovg raster tests: owning handles and pixel access.
#pragma once

#include "plutovg.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

// Gives surfaces and canvases unique_ptr owners and reads stored pixels back as channel numbers,
// on which the alpha counts are built.
struct SurfaceDeleter {
    void operator()(plutovg_surface_t* s) const { plutovg_surface_destroy(s); }
};
struct CanvasDeleter {
    void operator()(plutovg_canvas_t* c) const { plutovg_canvas_destroy(c); }
};
using SurfacePtr = std::unique_ptr<plutovg_surface_t, SurfaceDeleter>;
using CanvasPtr = std::unique_ptr<plutovg_canvas_t, CanvasDeleter>;

struct Pixel {
    int a, r, g, b;  // premultiplied, as stored
};

inline Pixel pixelAt(const plutovg_surface_t* s, int x, int y)
{
    const unsigned char* data = plutovg_surface_get_data(s);
    // The stride is in bytes, so the row offset is applied to the byte pointer before x counts
    // 32-bit pixels. The caller must keep x and y inside the surface.
    uint32_t p = reinterpret_cast<const uint32_t*>(data + y * plutovg_surface_get_stride(s))[x];
    // 0x80400000 gives a 128, r 64, g 0, b 0.
    return {int(p >> 24), int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
}

inline int countAlphaAtLeast(const plutovg_surface_t* s, int minAlpha)
{
    int n = 0;
    for (int y = 0; y < plutovg_surface_get_height(s); ++y)
        for (int x = 0; x < plutovg_surface_get_width(s); ++x)
            if (pixelAt(s, x, y).a >= minAlpha)
                ++n;
    return n;
}

inline int countAlphaAbove(const plutovg_surface_t* s, int threshold)
{
    // Alpha is a whole number, so above 0 means at least 1.
    return countAlphaAtLeast(s, threshold + 1);
}

// A surface with its canvas.
struct Drawing {
    // Members are built in this order and destroyed in reverse: the canvas needs the surface to
    // exist first and goes before it.
    SurfacePtr surface;
    CanvasPtr canvas;
    Drawing(int w, int h) : surface(plutovg_surface_create(w, h)), canvas(plutovg_canvas_create(surface.get())) {}
    plutovg_surface_t* s() const { return surface.get(); }
    plutovg_canvas_t* c() const { return canvas.get(); }
};
