// Icon text recoloured for the dark interface.
#include <gtest/gtest.h>

#include "UtilsDarkIcons.h"
#include "interface_mode.h"

namespace {

// Holds long and short forms of black and white, the pink, and a lower-case white that has to
// survive.
const wxString kIcon = "<svg><path fill=\"#000000\" stroke=\"#000\"/><rect fill=\"#FCD0F9\"/>"
                       "<circle stroke=\"#FFFFFF\" fill=\"#FFF\"/><path fill=\"#fff\"/></svg>";

TEST(ColorizeSvgIconsDarkMode, LightInterfaceLeavesTheTextAlone)
{
    // The function receives only the text, so the mode must be set before the call.
    const InterfaceModeFor light(InterfaceColorMode::light);
    wxString svg = kIcon;
    colorizeSvgIconsDarkMode(svg);
    EXPECT_EQ(svg, kIcon);
}

// Order matters because the short forms begin the long ones: replacing #000 first would turn
// #000000 into #E0E0E0000.
TEST(ColorizeSvgIconsDarkMode, DarkInterfaceReplacesTheFiveColourTextsInOrder)
{
    const InterfaceModeFor dark(InterfaceColorMode::dark);
    struct Case {
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"fill=\"#000000\"", "fill=\"#E0E0E0\""},
        {"fill=\"#000\"", "fill=\"#E0E0E0\""},
        {"fill=\"#FCD0F9\"", "fill=\"#80508A\""},
        {"stroke=\"#FFFFFF\"", "stroke=\"none\""},
        {"fill=\"#FFF\"", "fill=\"none\""},
        // Lower-case forms are not the icons' colour texts.
        {"fill=\"#fff\" stroke=\"#fcd0f9\"", "fill=\"#fff\" stroke=\"#fcd0f9\""},
        // The replacement reads text, not colours: the long forms first, then whatever begins
        // with the short ones.
        {"#0000FF #FFF000", "#E0E0E00FF none000"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        wxString svg = c.before;
        colorizeSvgIconsDarkMode(svg);
        EXPECT_EQ(svg, c.after);
        // None of the replacements contains a text that is searched for, so an icon that passes
        // through twice keeps its colours.
        colorizeSvgIconsDarkMode(svg);
        EXPECT_EQ(svg, c.after) << "a second run changes nothing";
    }
}

TEST(ColorizeSvgIconsDarkMode, WholeIconTwice)
{
    const InterfaceModeFor dark(InterfaceColorMode::dark);
    // The function changes its argument in place, hence the copy of the shared constant.
    wxString svg = kIcon;
    colorizeSvgIconsDarkMode(svg);
    const wxString expected = "<svg><path fill=\"#E0E0E0\" stroke=\"#E0E0E0\"/><rect fill=\"#80508A\"/>"
                              "<circle stroke=\"none\" fill=\"none\"/><path fill=\"#fff\"/></svg>";
    EXPECT_EQ(svg, expected);
    colorizeSvgIconsDarkMode(svg);
    EXPECT_EQ(svg, expected);
}

}  // namespace
