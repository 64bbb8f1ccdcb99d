/*
 * Builds the About box's texts when called, so each translated part follows the interface language
 * in force at that moment, and picks the product line's colour.
 */
#include "AboutTexts.h"

#include "AppVersion.h"

#include <wx/intl.h>

wxString aboutBoxTitle(const wxString& fullAppName)
{
    return _("About ") + fullAppName;
}

wxString aboutProductLine(const wxString& fullAppName)
{
    return fullAppName + _(" for Linux");
}

wxString aboutVersionLine()
{
    return wxString::Format(_("Version %s"), appVersionText());
}

wxColour aboutProductLineColour(bool dark)
{
    return dark ? wxColour(220, 120, 240) : wxColour(160, 30, 180);
}
