#include "UtilsDarkIcons.h"

#include "UtilsInterface.h"

void colorizeSvgIconsDarkMode(wxString& svg)
{
    if (!isUIDarkMode())
        return;
    // The long forms go first: "#000" would otherwise turn "#000000" into "#E0E0E0000".
    svg.Replace("#000000", "#E0E0E0");
    svg.Replace("#000", "#E0E0E0");
    svg.Replace("#FCD0F9", "#80508A");
    svg.Replace("#FFFFFF", "none");
    svg.Replace("#FFF", "none");
}
