// The style bar's colour menu as the display shows it, opened by a real click with the
// desktop's defaults: the swatches are on screen (GTK hides menu pictures unless asked), the
// white swatch framed; a picture of the open menu is left in the build folder.
#include <gtest/gtest.h>

#include "ControlBar.h"
#include "Globals.h"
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

TEST(ColorMenuPictures, SwatchesShowOnTheDesktopsDefaults)
{
    StyleDefaults defaults;
    auto* frame = new WorkspaceTestFrame(wxSize(1000, 400));
    ASSERT_TRUE(frame->isReady());
    wxBitmapButton* button = frame->controlBar().fillColorButton();

    // The grab runs while the menu is open (its own event loop), then Escape closes it.
    wxImage grabbed;
    wxTimer grab;
    grab.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxWindow area(frame, wxID_ANY);  // stands for the screen region under the button
        const wxRect below(button->GetScreenRect().GetBottomLeft(), wxSize(320, 160));
        area.SetSize(frame->ScreenToClient(below.GetPosition()).x, frame->ScreenToClient(below.GetPosition()).y,
                     below.width, below.height);
        area.Hide();
        grabbed = grabFromDisplay(&area, "control-bar-colour-menu-open");
        wxUIActionSimulator().Char(WXK_ESCAPE);
    });
    grab.StartOnce(800);
    wxUIActionSimulator input;
    const wxRect rect = button->GetScreenRect();
    ASSERT_TRUE(input.MouseMove(rect.x + rect.width / 2, rect.y + rect.height / 2));
    pumpFor(50);
    ASSERT_TRUE(input.MouseClick());
    pumpFor(1500);
    ASSERT_TRUE(grabbed.IsOk());
    // Black's swatch is a solid run 25 pixels wide (the menu's text is never that wide a run);
    // None's red diagonal shows too.
    EXPECT_GE(widestRunOf(grabbed, *wxBLACK), 20);
    EXPECT_GE(widestRunOf(grabbed, wxColour(128, 128, 128)), 20) << "the white swatch's frame";
    frame->close();
    defaults.restore();
}

}  // namespace
