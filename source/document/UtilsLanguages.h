#pragma once
// The interface languages that can be chosen: English, built in, and every language whose
// message catalogue lies in the resources' "languages" folder.
#include <wx/arrstr.h>
#include <wx/dynarray.h>
#include <wx/string.h>

// Fills the two parallel lists with the descriptions and the toolkit's language identifiers:
// "English (default)" (wxLANGUAGE_ENGLISH), then every sub-folder of `languagesFolder` whose
// name the toolkit knows as a language and that holds `catalogueName` + ".mo". The list is
// sorted by description (plain code-point order, English taking part), equal descriptions in
// reverse order of discovery. An unreadable folder leaves the English entry alone.
void ListInstalledLanguages(const wxString& languagesFolder, const wxString& catalogueName, wxArrayString& names,
                            wxArrayLong& ids);

// Inserts one entry into lists kept sorted that way: before the first description that
// compares greater than or equal to it.
void InsertLanguageSorted(wxArrayString& names, wxArrayLong& ids, const wxString& description, long id);

// ListInstalledLanguages for the "languages" folder of the resources and the catalogue named
// after the application.
void GetInstalledLanguages(wxArrayString& names, wxArrayLong& ids);

// The toolkit's identifier of the language without its region (French for French (Canada));
// wxLANGUAGE_DEFAULT (1) when the toolkit does not know the identifier or its base language,
// which is never an installed language.
int GetBaseLanguage(int language);
