/*
 * Reads the release notes and prepares their text for display; reading and preparing are separate
 * steps that the caller joins.
 */
#include "WhatsNewPage.h"

#include "UtilsHtmlLanguage.h"

#include <wx/convauto.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>

wxString whatsNewLanguageCode(const wxString& localeName)
{
    // BeforeFirst keeps a name without an underscore whole, so "de" gives "DE".
    const wxString code = localeName.BeforeFirst('_').Upper();
    return code.empty() ? wxString("EN") : code;
}

wxString prepareWhatsNewPage(const wxString& page, const wxString& localeName, bool dark)
{
    wxString text = page;
    if (dark) {
        text.Replace("background: #fafafb;", "background: #222;");
        text.Replace("color: #444;", "color: #E0E0E0;");
        text.Replace("color: #3F79B3;", "color: #5F99D3;");
    }
    return qbSelectLanguageInHtml(text, whatsNewLanguageCode(localeName));
}

wxString readWhatsNewPage(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return wxString();
    // Silences wxWidgets' own log messages until the function returns, so a failed open or read
    // shows the user nothing.
    wxLogNull quiet;
    wxFFile file(path, "rb");
    wxString text;
    if (!file.IsOpened() || !file.ReadAll(&text, wxConvAuto()))
        return wxString();
    return text;
}
