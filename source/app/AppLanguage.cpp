#include "AppLanguage.h"

#include "ConfigValues.h"
#include "Globals.h"
#include "UtilsAppearance.h"
#include "UtilsInterface.h"
#include "UtilsLanguages.h"

#include <wx/intl.h>

void ChooseInterfaceLanguage(const wxString& resourcesFolder)
{
    delete gLocale;
    gLocale = new wxLocale();
    if (gApplicationLanguage == wxLANGUAGE_ENGLISH)
        return;
    const wxString languagesFolder = resourcesFolder + "/languages";
    wxArrayString names;
    wxArrayLong ids;
    ListInstalledLanguages(languagesFolder, gsAppName, names, ids);
    if (ids.Index(gApplicationLanguage) == wxNOT_FOUND) {
        gApplicationLanguage = wxLANGUAGE_ENGLISH;
        return;
    }
    if (!gLocale->Init(gApplicationLanguage)) {
        gApplicationLanguage = wxLANGUAGE_ENGLISH;
        return;
    }
    wxLocale::AddCatalogLookupPathPrefix(languagesFolder);
    if (!gLocale->AddCatalog(gsAppName))
        gApplicationLanguage = wxLANGUAGE_ENGLISH;
    gLocale->AddCatalog("wxstd");
}

void ReleaseInterfaceLanguage()
{
    wxLocale* locale = gLocale;
    gLocale = nullptr;
    delete locale;
}

void ChooseInterfaceAppearance()
{
    const bool systemDark = gInterfaceColorModeRequested == InterfaceColorMode::system && qbIsSystemDarkThemeEnabled();
    gInterfaceColorMode = ChooseInterfaceColorMode(gInterfaceColorModeRequested, systemDark);
    // Asking the toolkit for the appearance it already draws reloads the whole theme for nothing
    // (a tenth of the time before the first paint); only a change is asked for.
    const bool dark = isUIDarkMode();
    if (dark != qbApplicationAppearanceIsDark())
        qbSetApplicationAppearance(dark);
}
