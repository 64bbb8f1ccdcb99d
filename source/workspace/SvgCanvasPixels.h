#pragma once
// The renderer's pixels drawn into the canvas's graphics context. The renderer writes
// premultiplied 32-bit ARGB, which is the drawing library's own image format on this
// platform: its pixels are drawn as they are, with no conversion to a display bitmap and no
// copy. Contexts of another kind get a converted bitmap.
class wxGraphicsContext;
class wxImage;
class wxRect;

namespace wxlunasvg {
class Bitmap;
}

// Draws `pixels` with its top-left corner at (x, y) in the context's coordinates, each of the
// context's pixels covered by deviceScale × deviceScale of them: pixels rendered for a screen
// of that scale land one to one on its device pixels. False, and nothing drawn, for a null
// bitmap or context or a scale below 1.
bool drawRenderedPixels(wxGraphicsContext* gc, const wxlunasvg::Bitmap& pixels, int x, int y, int deviceScale = 1);

// Fills `area` (the context's coordinates) with copies of `tile`, an RGB picture rendered at
// deviceScale times its size, laid from the context's origin; each tile pixel lands on one
// device pixel, so a pattern's edges stay as sharp on a scaled screen as on an ordinary one.
// False, and nothing drawn, for a null context or tile or a scale below 1.
bool fillWithTile(wxGraphicsContext* gc, const wxImage& tile, const wxRect& area, int deviceScale);
