/*
 * Defines the product and vendor names that Globals.h declares.
 */
#include "Globals.h"

wxString gsAppName = "Trellisform";
wxString gsVendorName = "Quorbel";
wxString gsFullAppName = "Quorbel Trellisform";
