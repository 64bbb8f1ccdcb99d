#pragma once
// Text splitting: fields cut at a separator, path names cut at their last slash, labels cut
// at their last bar, the test for SVG text on the clipboard, and the test for well-formed
// UTF-8 bytes.
// The qb and Qb prefixes are the vendor's (Quorbel's) mark on the program's own helpers.
#include <wx/string.h>

#include <string_view>
#include <vector>

// Splits at the first `separator`: `left` gets what lies before it, `right` what follows.
// Without a separator `left` gets the whole text and `right` becomes empty.
void SplitString(const wxString& text, wxUniChar separator, wxString& left, wxString& right);

// The pieces between separators, in order. Two adjacent separators hold an empty piece; a
// separator at the end adds none, so the empty text gives no piece at all.
std::vector<wxString> QbSplitString(const wxString& text, wxUniChar separator);

// Field `column` (from 0) of the text cut at every separator, the last field running to the
// end; empty for a negative column or one past the last field ("a;b;c", 2 gives "c").
wxString GetStringAtColumn(const wxString& text, int column, wxUniChar separator);

// Splits a path at its last slash: `folder` gets the part before it, `name` the part after.
// Without a slash `name` gets the whole path and `folder` is left as it was.
void QbSplitPathName(const wxString& path, wxString& folder, wxString& name);
// The folder part of the path as QbSplitPathName gives it; empty without a slash.
wxString QbGetDir(const wxString& path);
// newBase followed by what follows the first oldBase.length() characters of path: the path
// moved from one base folder to another. Whether path really begins with oldBase is not
// checked; an oldBase longer than the path leaves newBase alone.
wxString QbRedirectRelativePathname(const wxString& path, const wxString& oldBase, const wxString& newBase);

// Splits "label|link" at its last bar the way QbSplitPathName splits at the slash.
void QbSplitLabelLink(const wxString& text, wxString& label, wxString& link);

// Whether the text holds "<svg" and "</svg>", letter case ignored: how pasted text is told
// apart from other text before it goes to the sanitiser.
bool containsSVGTags(const wxString& text);

// Well-formed UTF-8 only: no overlong forms, no surrogates, nothing above U+10FFFF, no
// sequence cut at the end.
bool isWellFormedUtf8(std::string_view text);
