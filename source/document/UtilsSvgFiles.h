#pragma once
// What the editor learns from an SVG file without opening it as a document: the comment on
// its first line (a recovery file's header names the document it holds) and the size its root
// element declares. Neither reports anything to the log; failure is the empty text or (-1, -1).
#include <wx/gdicmn.h>
#include <wx/string.h>

// The text of a comment that begins the file's first line ("<!--", text, "-->", anything
// after), white space around the text removed and cut at the first "-->"; the line is read as
// UTF-8. Empty for a missing file, anything that is not a regular file, or a first line that
// does not begin with a comment (such as the XML declaration the SVG writer puts first).
wxString ReadSvgFirstComment(const wxString& path);

// The whole-unit width and height of the SVG file at `path`: the leading numbers of the root's
// `width` and `height` ("32px" is 32, "50%" is 50), or, when either is missing or not above 0,
// the third and fourth numbers of a `viewBox` written as four plain numbers separated by white
// space. (-1, -1) when the file is no XML with an `svg` root, or when either side is not a
// positive number within the int range.
wxSize GetSvgDimensions(const wxString& path);
