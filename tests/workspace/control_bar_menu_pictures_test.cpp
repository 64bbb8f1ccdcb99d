// The style bar's colour menu as the display shows it, opened by a real click with the
// desktop's defaults: the swatches are on screen (GTK hides menu pictures unless asked), the
// white swatch framed in the light interface, a dark one in the dark; a picture of the open
// menu is left in the build folder.
#include <gtest/gtest.h>

#include "ControlBar.h"
#include "Globals.h"
#include "InterfaceColors.h"
#include "interface_mode.h"
#include "style_defaults.h"
#include "workspace_frame.h"

#include <wx/bmpbuttn.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

namespace {

// The largest count of pixels of one colour (within 10 per channel) in any row of `image`.
int widestRunOf(const wxImage& image, const wxColour& colour)
{
    const auto near = [](int a, int b) { return std::abs(a - b) <= 10; };
    int widest = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        int run = 0;
        for (int x = 0; x < image.GetWidth(); ++x) {
            const bool same = near(image.GetRed(x, y), colour.Red()) && near(image.GetGreen(x, y), colour.Green()) &&
                              near(image.GetBlue(x, y), colour.Blue());
            run = same ? run + 1 : 0;
            widest = std::max(widest, run);
        }
    }
    return widest;
}

// Where a swatch of `colour` (within 2 per channel) at least 18 pixels wide starts in `image`:
// its first pixel; wxDefaultPosition when there is none.
wxPoint swatchStart(const wxImage& image, const wxColour& colour)
{
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    for (int y = 0; y < image.GetHeight(); ++y) {
        int run = 0;
        for (int x = 0; x < image.GetWidth(); ++x) {
            const bool same = near(image.GetRed(x, y), colour.Red()) && near(image.GetGreen(x, y), colour.Green()) &&
                              near(image.GetBlue(x, y), colour.Blue());
            run = same ? run + 1 : 0;
            if (run == 18)
                return wxPoint(x - 17, y);
        }
    }
    return wxDefaultPosition;
}

// The menu opened by a real click on the fill button, grabbed while it is open.
wxImage openColourMenu(WorkspaceTestFrame& frame, const std::string& picture)
{
    wxBitmapButton* button = frame.controlBar().fillColorButton();
    // The grab runs while the menu is open (its own event loop), then Escape closes it.
    wxImage grabbed;
    wxTimer grab;
    grab.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxWindow area(&frame, wxID_ANY);  // stands for the screen region under the button
        const wxRect below(button->GetScreenRect().GetBottomLeft(), wxSize(320, 330));
        area.SetSize(frame.ScreenToClient(below.GetPosition()).x, frame.ScreenToClient(below.GetPosition()).y,
                     below.width, below.height);
        area.Hide();
        grabbed = grabFromDisplay(&area, picture);
        wxUIActionSimulator().Char(WXK_ESCAPE);
    });
    grab.StartOnce(800);
    wxUIActionSimulator input;
    const wxRect rect = button->GetScreenRect();
    EXPECT_TRUE(input.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2));
    pumpFor(50);
    EXPECT_TRUE(input.MouseClick());
    pumpFor(1500);
    return grabbed;
}

TEST(ColorMenuPictures, SwatchesShowOnTheDesktopsDefaults)
{
    StyleDefaults defaults;
    auto* frame = new WorkspaceTestFrame(wxSize(1000, 400));
    ASSERT_TRUE(frame->isReady());
    const wxImage grabbed = openColourMenu(*frame, "control-bar-colour-menu-open");
    ASSERT_TRUE(grabbed.IsOk());
    // Black's swatch is a solid run 25 pixels wide (the menu's text is never that wide a run);
    // None's red diagonal shows too.
    EXPECT_GE(widestRunOf(grabbed, *wxBLACK), 20);
    EXPECT_GE(widestRunOf(grabbed, wxColour(128, 128, 128)), 20) << "the white swatch's frame";
    frame->close();
    defaults.restore();
}

// In the dark interface's menu (#333333) a dark recent colour (#292F33) has the grey frame the
// white swatch has in the light one.
TEST(ColorMenuPictures, DarkSwatchesAreFramedInTheDarkMenu)
{
    StyleDefaults defaults;
    InterfaceModeFor dark(InterfaceColorMode::dark);
    setInterfaceColors(InterfaceColorMode::dark);
    const wxColour slate(0x29, 0x2F, 0x33);
    gRecentColors = {slate};
    auto* frame = new WorkspaceTestFrame(wxSize(1000, 400));
    ASSERT_TRUE(frame->isReady());
    const wxImage grabbed = openColourMenu(*frame, "control-bar-colour-menu-open-dark");
    ASSERT_TRUE(grabbed.IsOk());
    const wxPoint swatch = swatchStart(grabbed, slate);
    ASSERT_NE(swatch, wxDefaultPosition) << "no swatch of the recent colour";
    ASSERT_GT(swatch.x, 0);
    const wxColour left(grabbed.GetRed(swatch.x - 1, swatch.y), grabbed.GetGreen(swatch.x - 1, swatch.y),
                        grabbed.GetBlue(swatch.x - 1, swatch.y));
    EXPECT_NEAR(left.Red(), 128, 10) << "left of the swatch: " << left.GetAsString(wxC2S_HTML_SYNTAX);
    EXPECT_NEAR(left.Green(), 128, 10);
    EXPECT_NEAR(left.Blue(), 128, 10);
    gRecentColors.clear();
    frame->close();
    setInterfaceColors(InterfaceColorMode::light);
    defaults.restore();
}

}  // namespace
