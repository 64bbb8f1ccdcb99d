// The style bar in the main window at the widths a user gives it: one row on a 1,280-pixel
// screen (its view tools and pointer read-out in the status bar), wrapped into rows at 1,100
// pixels and at the window's smallest width, its pane as high as its rows, also
// when a stored layout from an earlier run says otherwise.
#include "main_window_support.h"

#include "AppConfig.h"
#include "ControlBar.h"
#include "MainWindowLayout.h"
#include "UtilsInterface.h"
#include "window_picture.h"

#include <string>

namespace {

// The frame at `width`, the bar showing a box (its position fields shown); the bar as wide as
// the window and as high as its rows, every control whole inside it, the canvas right below.
void checkBarAt(MainFrame& frame, int width, const std::string& picture)
{
    SCOPED_TRACE("width " + std::to_string(width));
    ControlBar& bar = MainWindowProbe::styleBar(frame);
    bar.setPosAndSize(-12.5f, 3.25f, 120, 48);
    bar.UpdateControls();
    frame.SetSize(wxRect(0, 0, width, 700));
    const auto fitted = [&] {
        return bar.GetSize().x >= frame.GetClientSize().x - 2 && bar.GetSize().y == bar.heightFor(bar.GetSize().x);
    };
    ASSERT_TRUE(pumpUntil(fitted)) << bar.GetSize().x << "x" << bar.GetSize().y << " in " << frame.GetClientSize().x
                                   << ", wanted " << bar.heightFor(bar.GetSize().x);
    settle(200);
    EXPECT_EQ(frame.GetSize().x, width);
    for (const wxWindow* child : bar.GetChildren())
        if (child->IsShown())
            EXPECT_TRUE(wxRect(bar.GetClientSize()).Contains(child->GetRect())) << child->GetName();
    // Nothing of the bar under the canvas, and no empty strip between them.
    const int gap = MainWindowProbe::canvas(frame).GetPosition().y - bar.GetRect().GetBottom() - 1;
    EXPECT_GE(gap, 0);
    EXPECT_LE(gap, 8);
    EXPECT_TRUE(grabFromDisplay(&frame, picture).IsOk());
}

// `text` with the number after `key` (the first from `from` on) replaced by `value`.
std::string withNumber(std::string text, const std::string& key, const std::string& value, size_t from = 0)
{
    const size_t at = text.find(key, from);
    if (at == std::string::npos)
        return text;
    const size_t begin = at + key.size();
    const size_t end = text.find_first_of(";|", begin);
    return text.replace(begin, end - begin, value);
}

// The stored layout with the style bar's dock and pane `height` high, as an earlier run with
// another width (or a one-row bar) left them.
void storeBarHeight(int height)
{
    OpenAppConfig();
    wxString text;
    gAppConfig->Read("UI/perspective", &text);
    std::string layout = withNumber(text.utf8_string(), "dock_size(1,1,0)=", std::to_string(height));
    const size_t bar = layout.find("name=ControlBar;");
    layout = withNumber(layout, ";besth=", std::to_string(height), bar);
    layout = withNumber(layout, ";minh=", "-1", bar);
    gAppConfig->Write("UI/perspective", wxString::FromUTF8(layout));
    CloseAppConfig();
}

TEST_F(MainWindowTest, TheStyleBarWrapsIntoRowsThatItsPaneShowsWhole)
{
    start();
    ControlBar& bar = MainWindowProbe::styleBar(*frame);
    std::cout << "style bar: one row from " << bar.fullWidth() << " px, window's smallest width "
              << ScreenScale(kMainWindowMinWidth) << " px\n";
    checkBarAt(*frame, 1280, "main-window-style-bar-1280");
    EXPECT_EQ(bar.GetSize().y, bar.heightFor(bar.fullWidth())) << "more than one row at 1,280 pixels";
    checkBarAt(*frame, frame->GetMinSize().x, "main-window-style-bar-smallest");
    const int oneRow = bar.heightFor(bar.fullWidth());
    checkBarAt(*frame, bar.fullWidth() + 40, "main-window-style-bar-one-row");
    EXPECT_EQ(bar.GetSize().y, oneRow);
    // Back to the screen's width, where the stored layout is one the next start may use.
    checkBarAt(*frame, 1280, "main-window-style-bar-1280-again");
    ASSERT_TRUE(stop());

    // A stored dock far higher than the rows: no empty strip. The run ends in a window narrow
    // enough for two rows.
    storeBarHeight(300);
    start();
    EXPECT_TRUE(MainWindowProbe::savedLayoutApplied(*frame));
    checkBarAt(*frame, 1280, "main-window-style-bar-stored-high");
    checkBarAt(*frame, 1100, "main-window-style-bar-1100");
    ASSERT_TRUE(stop());

    // A layout stored by a run whose bar had one row, opened at 1,100 pixels: the rows show.
    storeBarHeight(oneRow);
    start();
    EXPECT_TRUE(MainWindowProbe::savedLayoutApplied(*frame));
    EXPECT_EQ(frame->GetSize().x, 1100);
    checkBarAt(*frame, 1100, "main-window-style-bar-stored-one-row");
    EXPECT_GT(MainWindowProbe::styleBar(*frame).GetSize().y, oneRow);
    EXPECT_TRUE(stop());
}

}  // namespace
