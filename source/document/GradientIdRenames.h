#pragma once
// Renaming gradient references by a table: every reference to an old id is rewritten to its
// new id in one pass, so that renames such as a -> b and b -> c never chain (the users of a
// end on b, not on c).
#include <wx/string.h>

#include <map>

namespace wxlunasvg {
class Document;
}

// Rewrites, in every element's fill, stroke and style, each reference url(#old), url("#old")
// or url('#old') whose id the table holds into the same form with the new id, and a gradient's
// href "#old" into "#new". The gradients' own ids are left to the caller.
void renameGradientReferences(wxlunasvg::Document& document, const std::map<wxString, wxString>& renames);
