#pragma once
// The theme colours of the interface. The custom controls and the art providers read them at
// every repaint, so a change of theme shows at the next one. They hold the light values until
// the main window sets them for the interface's appearance.
#include <wx/colour.h>

#include "InterfaceColorMode.h"

extern wxColour gAppBackgroundColor;
extern wxColour gPaneBackgroundColor;
extern wxColour gPaneDarkerBackgroundColor;
extern wxColour gSashColor;
extern wxColour gAppTextColor;
// The text of the docked panes' captions ("Layers").
extern wxColour gPaneCaptionTextColor;

// Sets the theme colours for an interface appearance: system (not yet resolved) or light gives
// the light values, dark the dark ones; a value outside the three leaves every colour as it is
// (a mode the program does not know must not give dark colours to an interface whose icons
// were made for the light one).
void setInterfaceColors(InterfaceColorMode mode);

// The colour of dialog captions and message texts: (210, 210, 210) in the dark interface,
// (20, 20, 20) otherwise; read when the window is built.
wxColour dialogLabelColour();
