/*
 * Builds the list of selectable interface languages from the catalogue folders on disk, and
 * reduces a regional language to its base. Descriptions and identifiers sit in two parallel
 * arrays, so an index is valid for both only while every insertion goes through the same position
 * in each.
 */
#include "UtilsLanguages.h"

#include "Globals.h"
#include "UserFolders.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>

void InsertLanguageSorted(wxArrayString& names, wxArrayLong& ids, const wxString& description, long id)
{
    size_t index = 0;
    // The comparison is the plain code-point one; a locale's collation would move entries.
    while (index < names.size() && names[index].compare(description) < 0)
        ++index;
    names.Insert(description, index);
    ids.Insert(id, index);
}

void ListInstalledLanguages(const wxString& languagesFolder, const wxString& catalogueName, wxArrayString& names,
                            wxArrayLong& ids)
{
    names.clear();
    ids.clear();
    // English goes in first but is not pinned to the top: a description such as "Danish" is later
    // inserted ahead of it.
    names.push_back("English (default)");
    ids.push_back(wxLANGUAGE_ENGLISH);
    if (!wxDirExists(languagesFolder))
        return;
    wxDir dir(languagesFolder);
    if (!dir.IsOpened())
        return;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name)) {
        const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name);
        if (info == nullptr)
            continue;
        // A folder with a known language name but no catalogue for this program offers no
        // translation, so it is passed over.
        if (!wxFileName::FileExists(languagesFolder + "/" + name + "/" + catalogueName + ".mo"))
            continue;
        InsertLanguageSorted(names, ids, info->Description, info->Language);
    }
}

void GetInstalledLanguages(wxArrayString& names, wxArrayLong& ids)
{
    ListInstalledLanguages(qbResourcesFolder() + "/languages", gsAppName, names, ids);
}

int GetBaseLanguage(int language)
{
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(language);
    if (info == nullptr)
        return wxLANGUAGE_DEFAULT;
    // "fr_CA" gives "fr"; a name without an underscore is kept whole, so a base language maps to
    // itself.
    const wxString base = info->CanonicalName.BeforeFirst('_');
    const wxLanguageInfo* baseInfo = base.empty() ? nullptr : wxLocale::FindLanguageInfo(base);
    return baseInfo != nullptr ? baseInfo->Language : int(wxLANGUAGE_DEFAULT);
}
