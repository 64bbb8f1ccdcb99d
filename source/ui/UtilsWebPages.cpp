/*
 * Keeps one shared opener, returned by reference so callers can replace it; an empty one yields
 * false.
 */
#include "UtilsWebPages.h"

#include <wx/utils.h>

WebPageOpener& webPageOpener()
{
    static WebPageOpener opener = [](const wxString& url) { return wxLaunchDefaultBrowser(url); };
    return opener;
}

bool qbOpenWebPage(const wxString& url)
{
    const WebPageOpener& opener = webPageOpener();
    return opener && opener(url);
}
