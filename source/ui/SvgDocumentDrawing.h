#pragma once
// The open document drawn into a window's graphics context, and the renderer's bitmaps turned
// into display bitmaps. Both need a display, which the document layer never does.
#include <wx/bitmap.h>

class qbSvgDocument;
class wxGraphicsContext;

namespace wxlunasvg {
class Bitmap;
}

// Renders the document at its size times `scale` and draws the bitmap at (0, 0). False, and
// nothing drawn, without a document or context, or when the document refuses the size
// (qbSvgDocument::renderForDraw).
bool drawSvgDocument(wxGraphicsContext* gc, const qbSvgDocument& document, float scale);

// The renderer's premultiplied bitmap as a display bitmap; the null bitmap for a bitmap
// without pixels.
wxBitmap ConvertLunaSVGARGBBitmapToWxBitmap(const wxlunasvg::Bitmap& bitmap);
