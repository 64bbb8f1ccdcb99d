#pragma once
// The texts of the About box, from the full application name and the interface language.
#include <wx/colour.h>
#include <wx/string.h>

// "About " and the full application name.
wxString aboutBoxTitle(const wxString& fullAppName);
// The full application name and " for Linux" (the suffix translated).
wxString aboutProductLine(const wxString& fullAppName);
// "Version 1.00" (translated format).
wxString aboutVersionLine();
// The product line's colour: (220,120,240) in the dark interface, (160,30,180) in the light.
wxColour aboutProductLineColour(bool dark);
