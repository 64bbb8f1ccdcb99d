#pragma once
// The open document drawn into a window's graphics context, which needs a display, as the
// document layer never does. The renderer's bitmaps become display bitmaps in UtilsBitmaps.h.
class qbSvgDocument;
class wxGraphicsContext;
class wxRect;

// Renders the document at its size times `scale` and draws the bitmap at (0, 0). False, and
// nothing drawn, without a document or context, or when the document refuses the size
// (qbSvgDocument::renderForDraw).
bool drawSvgDocument(wxGraphicsContext* gc, const qbSvgDocument& document, float scale);

// Draws only the part `visible` of the document drawn at `scale` (pixels counted from the
// document's top-left corner), at its place in those pixels: the cost follows the size of the
// part, not the zoom. False, and nothing drawn, without a document or context, or when the
// part and the document do not meet.
bool drawSvgDocumentPart(wxGraphicsContext* gc, const qbSvgDocument& document, float scale, const wxRect& visible);
