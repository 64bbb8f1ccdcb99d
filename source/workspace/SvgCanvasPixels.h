#pragma once
// The renderer's pixels drawn into the canvas's graphics context. The renderer writes
// premultiplied 32-bit ARGB, which is the drawing library's own image format on this
// platform: its pixels are drawn as they are, with no conversion to a display bitmap and no
// copy. Contexts of another kind get a converted bitmap.
class wxGraphicsContext;

namespace wxlunasvg {
class Bitmap;
}

// Draws `pixels` unscaled with its top-left corner at (x, y) in the context's coordinates;
// false, and nothing drawn, for a null bitmap or context.
bool drawRenderedPixels(wxGraphicsContext* gc, const wxlunasvg::Bitmap& pixels, int x, int y);
