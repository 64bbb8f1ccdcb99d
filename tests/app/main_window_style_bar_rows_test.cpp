// The style bar in the main window at the widths a user gives it: wrapped into rows on a
// 1,280-pixel screen and at the window's smallest width, its pane as high as its rows, also
// when a stored layout from an earlier run says otherwise.
#include "main_window_support.h"

#include "AppConfig.h"
#include "ControlBar.h"
#include "MainWindowLayout.h"
#include "UtilsInterface.h"
#include "window_picture.h"

#include <regex>
#include <string>

namespace {

// The frame at `width`, the bar showing a box (its position fields shown); the bar as wide as
// the window and as high as its rows, every control whole inside it, the canvas right below.
void checkBarAt(MainFrame& frame, int width, const std::string& picture)
{
    SCOPED_TRACE("width " + std::to_string(width));
    ControlBar& bar = *frame.getControlBar();
    bar.setPosAndSize(-12.5f, 3.25f, 120, 48);
    bar.UpdateControls();
    frame.SetSize(wxRect(0, 0, width, 700));
    const auto fitted = [&] {
        return bar.GetSize().x == frame.GetClientSize().x && bar.GetSize().y == bar.heightFor(bar.GetSize().x);
    };
    ASSERT_TRUE(pumpUntil(fitted)) << bar.GetSize().x << "x" << bar.GetSize().y << " in " << frame.GetClientSize().x
                                   << ", wanted " << bar.heightFor(bar.GetSize().x);
    pumpFor(200);
    EXPECT_EQ(frame.GetSize().x, width);
    for (const wxWindow* child : bar.GetChildren())
        if (child->IsShown())
            EXPECT_TRUE(wxRect(bar.GetClientSize()).Contains(child->GetRect())) << child->GetName();
    // Nothing of the bar under the canvas, and no empty strip between them.
    const int gap = frame.getSvgCanvas()->GetPosition().y - bar.GetRect().GetBottom() - 1;
    EXPECT_GE(gap, 0);
    EXPECT_LE(gap, 8);
    EXPECT_TRUE(grabFromDisplay(&frame, picture).IsOk());
}

// The stored layout with the style bar's dock and pane `height` high, as an earlier run with
// another width (or a one-row bar) left them.
void storeBarHeight(int height)
{
    OpenAppConfig();
    wxString text;
    gAppConfig->Read("UI/perspective", &text);
    std::string layout = text.utf8_string();
    layout = std::regex_replace(layout, std::regex(R"(dock_size\(1,1,0\)=\d+)"),
                                "dock_size(1,1,0)=" + std::to_string(height));
    layout =
        std::regex_replace(layout, std::regex(R"((name=ControlBar;[^|]*besth=)-?\d+)"), "$1" + std::to_string(height));
    layout = std::regex_replace(layout, std::regex(R"((name=ControlBar;[^|]*minh=)-?\d+)"), "$1-1");
    gAppConfig->Write("UI/perspective", wxString::FromUTF8(layout));
    CloseAppConfig();
}

TEST_F(MainWindowTest, TheStyleBarWrapsIntoRowsThatItsPaneShowsWhole)
{
    start();
    ControlBar& bar = *frame->getControlBar();
    std::cout << "style bar: one row from " << bar.fullWidth() << " px, window's smallest width "
              << ScreenScale(kMainWindowMinWidth) << " px\n";
    checkBarAt(*frame, 1280, "main-window-style-bar-1280");
    checkBarAt(*frame, frame->GetMinSize().x, "main-window-style-bar-smallest");
    const int oneRow = bar.heightFor(bar.fullWidth());
    checkBarAt(*frame, bar.fullWidth() + 40, "main-window-style-bar-one-row");
    EXPECT_EQ(bar.GetSize().y, oneRow);
    ASSERT_TRUE(stop());

    // A stored dock far higher than one row, at a width for one row: no empty strip.
    storeBarHeight(300);
    start();
    EXPECT_TRUE(frame->savedLayoutApplied());
    checkBarAt(*frame, frame->GetSize().x, "main-window-style-bar-stored-high");
    checkBarAt(*frame, 1280, "main-window-style-bar-1280-again");
    ASSERT_TRUE(stop());

    // A layout stored by a run whose bar had one row, opened at 1,280 pixels: the rows show.
    storeBarHeight(oneRow);
    start();
    EXPECT_TRUE(frame->savedLayoutApplied());
    EXPECT_EQ(frame->GetSize().x, 1280);
    checkBarAt(*frame, 1280, "main-window-style-bar-stored-one-row");
    EXPECT_GT(bar.GetSize().y, oneRow);
    EXPECT_TRUE(stop());
}

}  // namespace
