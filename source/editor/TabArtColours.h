#pragma once
// The colours of the program's page-book tabs in the light and the dark interface.
#include <wx/colour.h>

struct TabArtColours {
    wxColour border;  // the thin line round the page area
    wxColour normal;  // the tab row and unselected tabs
    wxColour active;  // the selected tab
};

TabArtColours tabArtColours(bool dark);
