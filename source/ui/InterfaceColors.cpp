/*
 * Keeps two fixed palettes and copies one of them into the global colours the interface paints
 * with. The globals start from the light palette, and setInterfaceColors replaces all six
 * together, so it never leaves a mix of two themes. dialogLabelColour stands apart: it asks
 * isUIDarkMode at each call and does not read the globals.
 */
#include "InterfaceColors.h"

#include "Globals.h"
#include "UtilsInterface.h"

namespace {

// Both themes fill this struct by position, so a field that is added or moved needs its value at
// the same place in lightTheme and darkTheme.
struct ThemeColors {
    wxColour appBackground;
    wxColour paneBackground;
    wxColour paneDarkerBackground;
    wxColour sash;
    wxColour appText;
    wxColour paneCaptionText;
};

const ThemeColors& lightTheme()
{
    // A local static is built on first use, so it is ready when the globals below read it during
    // static initialisation.
    static const ThemeColors theme{wxColour(246, 241, 247), wxColour(241, 236, 242), wxColour(231, 226, 232),
                                   wxColour(197, 195, 198), wxColour(50, 50, 50),    wxColour(70, 65, 72)};
    return theme;
}

const ThemeColors& darkTheme()
{
    // The pane captions stand out from the window's background at least 4.5 to 1.
    static const ThemeColors theme{wxColour(55, 55, 55), wxColour(40, 40, 40),    wxColour(50, 50, 50),
                                   wxColour(90, 90, 90), wxColour(230, 230, 230), wxColour(200, 200, 200)};
    return theme;
}

}  // namespace

wxColour gAppBackgroundColor = lightTheme().appBackground;
wxColour gPaneBackgroundColor = lightTheme().paneBackground;
wxColour gPaneDarkerBackgroundColor = lightTheme().paneDarkerBackground;
wxColour gSashColor = lightTheme().sash;
wxColour gAppTextColor = lightTheme().appText;
wxColour gPaneCaptionTextColor = lightTheme().paneCaptionText;

void setInterfaceColors(InterfaceColorMode mode)
{
    const bool light = mode == InterfaceColorMode::system || mode == InterfaceColorMode::light;
    if (!light && mode != InterfaceColorMode::dark)
        return;
    const ThemeColors& theme = light ? lightTheme() : darkTheme();
    gAppBackgroundColor = theme.appBackground;
    gPaneBackgroundColor = theme.paneBackground;
    gPaneDarkerBackgroundColor = theme.paneDarkerBackground;
    gSashColor = theme.sash;
    gAppTextColor = theme.appText;
    gPaneCaptionTextColor = theme.paneCaptionText;
}

wxColour dialogLabelColour()
{
    return isUIDarkMode() ? wxColour(210, 210, 210) : wxColour(20, 20, 20);
}
