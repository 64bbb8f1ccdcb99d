#pragma once
// Icon text recoloured for the dark interface before it is rendered.
#include <wx/string.h>

// In the dark interface (isUIDarkMode()), rewrites the SVG text in place, replacing
// every occurrence, case-sensitive, in this order: "#000000" and then "#000" by "#E0E0E0",
// "#FCD0F9" by "#80508A", "#FFFFFF" and then "#FFF" by "none". In the light interface the text
// is left alone. The replacements work on the text, not on colour values, so icon texts use no
// other colour beginning with "#000" or "#FFF" (#0000FF would become #E0E0E00FF); lower-case
// forms such as "#fff" stay. No replacement makes text that another one matches, so a second
// run changes nothing.
void colorizeSvgIconsDarkMode(wxString& svg);
