#pragma once
// Pages that carry one block per interface language, each between "<!-- START:code -->" and
// "<!-- END:code -->".
// The qb and Qb prefixes are the vendor's (Quorbel's) mark on the program's own helpers.
#include <wx/string.h>

// The page with text outside any block kept, the blocks of `language` kept without their
// comments and every other block dropped with its comments. The tag of a block is the text
// after "START:" up to "-->", blanks at its end ignored; it must equal `language` exactly.
// From an opening comment whose "-->" or closing comment is missing, the rest of the page is
// kept as it stands.
wxString qbSelectLanguageInHtml(const wxString& page, const wxString& language);
