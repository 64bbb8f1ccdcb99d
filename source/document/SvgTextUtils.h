#pragma once
// Window-free text helpers of the open document: colours of fill and stroke attribute texts,
// re-indenting XML text, and turning the renderer's premultiplied bitmaps into toolkit images.
#include <wx/colour.h>
#include <wx/image.h>
#include <wx/string.h>

namespace wxlunasvg {
class Bitmap;
}

// Colour of a `fill` text: "none" gives the none marker (0,0,0,0), "currentColor" the
// currentColor marker (1,0,1,0), the empty text opaque black (the SVG default fill). Any other
// text goes through the toolkit's colour reader; unreadable text gives an invalid colour.
// Comparisons are exact and case-sensitive.
wxColour getColorFromTextAttribute(const wxString& text);
// The same for a `stroke` text, except that the empty text means no stroke (the none marker).
wxColour getStrokeColorFromTextAttribute(const wxString& text);

// The XML re-written with `indentStep` spaces per level (UTF-8 both ways); the input unchanged
// when it does not load as XML.
wxString IndentXmlString(const wxString& xml, int indentStep);

// The renderer's premultiplied ARGB bitmap as a straight-alpha image; an invalid image for a
// bitmap without pixels or with a side below 1.
wxImage ConvertLunaSVGARGBBitmapToWxImage(const wxlunasvg::Bitmap& bitmap);
