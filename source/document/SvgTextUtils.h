#pragma once
// Window-free text helpers of the open document: colours of fill and stroke attribute texts,
// colour text typed by the user, small rewrites of SVG text (wrapping the content in a group,
// recolouring and greying icons), re-indenting XML text, and turning the renderer's
// premultiplied bitmaps into toolkit images.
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

// True when the text is "#" followed by exactly 3 or 6 hexadecimal digits (ASCII, either case).
bool ValidateHtmlColor(const wxString& text);

// The same document with everything inside its root `svg` element wrapped in one group whose
// `id` is `groupId` (escaped, so the id reads back as exactly that text whatever it holds).
// White space around the document is dropped. Text without "<svg", without a ">" after it or
// without a "</svg>" after that (a self-closed root) comes back unchanged.
wxString WrapSvgElementsInGroup(const wxString& svg, const wxString& groupId);

// In place: every "#000000", and every other "#000", becomes `colour` (so "#0000FF" becomes the
// colour followed by "0FF"). One pass, so the inserted colour itself is never rewritten.
void colorizeSvgIcons(wxString& svg, const wxString& colour);
// In place: every `opacity="1"` (also the end of `fill-opacity="1"` and `stroke-opacity="1"`)
// becomes `opacity="0.3"`, the greyed variant of an icon.
void disableSvgIcons(wxString& svg);

// The XML re-written with `indentStep` spaces per level (UTF-8 both ways), the step held to
// 0..16 (whatever the option allows); the input unchanged when it does not load as XML.
wxString IndentXmlString(const wxString& xml, int indentStep);

// The renderer's premultiplied ARGB bitmap as a straight-alpha image; an invalid image for a
// bitmap without pixels or with a side below 1.
wxImage ConvertLunaSVGARGBBitmapToWxImage(const wxlunasvg::Bitmap& bitmap);
// Rows `first` .. `first + count - 1` of that conversion written into the pixels (three bytes
// each) and alpha values of an image as large as the bitmap, so that bands of one image can be
// converted side by side. The rows must lie within the bitmap.
void ConvertLunaSVGARGBRows(const wxlunasvg::Bitmap& bitmap, int first, int count, unsigned char* rgb,
                            unsigned char* alpha);
