#pragma once
// Application-wide names and options that the non-window code reads. The main window
// and the configuration loader fill them at start-up; tests may set them freely.
#include <wx/string.h>

extern wxString gsAppName;      // product name shown to the user
extern wxString gsVendorName;   // maker's name
extern wxString gsFullAppName;  // vendor, a blank and the product name
