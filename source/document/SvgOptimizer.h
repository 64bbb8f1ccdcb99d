#pragma once
// Cleans SVG text for a smaller file: comments (on request), metadata, empty groups, editor
// attributes, default-valued attributes that change nothing, unreferenced definitions, and
// path data with shortened numbers. Text to text; the document is not involved.
#include <wx/string.h>

// The optimised text, written by the toolkit's XML writer (UTF-8, two-blank indentation,
// with its own XML declaration). Text that is not well-formed XML, nests deeper than the
// object model reads, or whose root is not "svg" comes back unchanged. `reserved` has no
// effect.
wxString optimizeSvgCode(const wxString& svgText, bool removeComments, bool reserved = false);
