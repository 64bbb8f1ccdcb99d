#pragma once
// The start-up choices of the interface language and appearance, from the options the
// configuration loaded.
#include <wx/string.h>

// Replaces gLocale by a new locale. Unless gApplicationLanguage is English, the language must
// be among the installed ones of `resourcesFolder` ("languages" in it) and the toolkit must set
// it up with the application's catalogue; otherwise gApplicationLanguage becomes English and
// no catalogue is loaded. The toolkit's own catalogue "wxstd" follows the application's.
void ChooseInterfaceLanguage(const wxString& resourcesFolder);

// Deletes gLocale (restoring the locale and translations from before it) and sets it to null.
void ReleaseInterfaceLanguage();

// Sets gInterfaceColorMode from gInterfaceColorModeRequested (a request to follow the system
// takes the system's appearance) and the toolkit's appearance to dark when the mode is dark,
// light otherwise; a toolkit that already draws that appearance is left as it is.
void ChooseInterfaceAppearance();
