#pragma once
// The release-notes page as the What's New window shows it: read from its file, reduced to the
// interface language's section and, in the dark interface, with its colours adapted.
#include <wx/string.h>

// "FR" for "fr_FR": the locale's canonical name cut before its first underscore, in upper
// case; "EN" for an empty name.
wxString whatsNewLanguageCode(const wxString& localeName);

// The page text reduced to the common text and the section of the locale's language; in the
// dark interface "background: #fafafb;", "color: #444;" and "color: #3F79B3;" are replaced,
// each exactly as written, by their dark forms.
wxString prepareWhatsNewPage(const wxString& page, const wxString& localeName, bool dark);

// The whole file as text, its encoding detected (a byte-order mark, else UTF-8, else the
// fallback encoding); empty when the file cannot be read. A missing page is no error the user
// needs to hear of: the window then stays blank.
wxString readWhatsNewPage(const wxString& path);
