// The source-code window of the real main window: F3 opens it and F3 inside it closes it, the
// menu entries show it checked while it is open, commands refill it, and the main window can
// close while it is open.
#include "main_window_support.h"

#include "ControlBarChange.h"
#include "DialogSourceCode.h"
#include "MainCommandIds.h"
#include "SvgCanvas.h"
#include "window_picture.h"

#include <wx/stc/stc.h>

namespace {

class MainWindowSourceCodeTest : public MainWindowTest {
protected:
    SourceCodeDialog* window() { return frame->sourceCode().window(); }
    bool entryChecked()
    {
        wxUpdateUIEvent event(kCmdSourceCode);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        return event.GetSetChecked() && event.GetChecked();
    }
    bool entryEnabled()
    {
        wxUpdateUIEvent event(kCmdSourceCode);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        return !event.GetSetEnabled() || event.GetEnabled();
    }
};

TEST_F(MainWindowSourceCodeTest, F3OpensItAndF3InsideClosesIt)
{
    start(fixturePath("menu-states.svg"));
    SvgCanvas& canvas = MainWindowProbe::canvas(*frame);
    EXPECT_TRUE(entryEnabled());
    EXPECT_FALSE(entryChecked());

    pressAt(&canvas, wxPoint(5, 5));
    release();
    commands.clear();
    pressKey(WXK_F3);
    ASSERT_TRUE(pumpUntil([&] { return window() != nullptr && window()->IsShownOnScreen(); }));
    EXPECT_EQ(std::count(commands.begin(), commands.end(), int(kCmdSourceCode)), 1);
    EXPECT_TRUE(entryChecked());
    EXPECT_TRUE(frame->isSourceCodeWindowOpen());
    settle(200);
    writeTestPicture(grabWindow(window()), "main-window-source-code");

    // A command refills it.
    const wxString before = window()->svgPage->GetText();
    frame->selectFromElements({frame->getDocument()->getLunaDocument()->getElementById("plain")});
    ASSERT_TRUE(applyControlBarChange(FillColorChange{wxColour(0, 0, 255)}, *frame->getDocument(),
                                      MainWindowProbe::history(*frame)));
    EXPECT_NE(window()->svgPage->GetText(), before);
    EXPECT_TRUE(window()->svgPage->GetText().Contains("#0000FF") || window()->svgPage->GetText().Contains("#00F") ||
                window()->svgPage->GetText().Contains("blue"))
        << window()->svgPage->GetText();

    MainWindowProbe::history(*frame).undo();
    EXPECT_EQ(window()->svgPage->GetText(), before);

    // F3 with the pointer and the focus in the window.
    window()->Raise();
    pressAt(window()->svgPage, wxPoint(30, 30));
    release();
    pressKey(WXK_F3);
    ASSERT_TRUE(pumpUntil([&] { return window() == nullptr; }, 1000));
    EXPECT_FALSE(entryChecked());

    // The menu command opens it again; the main window then closes with it open.
    wxCommandEvent open(wxEVT_MENU, kCmdSourceCode);
    frame->ProcessWindowEvent(open);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(entryChecked());
}

}  // namespace
