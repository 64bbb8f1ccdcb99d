// The update check's wait box and a download's progress window on the display: no close box,
// Cancel and Escape only mark the progress window, close requests are refused by it and end
// the wait box; the bar's values and colours; the waiting picture moves.
#include <gtest/gtest.h>

#include "DialogsProgress.h"
#include "QbControlsAnimatedBitmap.h"
#include "QbControlsProgressBar.h"
#include "UtilsAppearance.h"
#include "image_pixels.h"
#include "interface_mode.h"
#include "modal_run.h"
#include "window_picture.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

namespace {

// A progress window shown modeless, as a download shows it, and destroyed at the end.
class ShownProgress {
public:
    // Waits up to two seconds for the window to be on screen, then lets it settle. The pointer
    // ends 3 pixels inside the top left corner, so each test starts with it in the same known
    // place.
    ShownProgress() : window(new qbProgressDialog("Downloading", "Downloading the update...", 100, nullptr, 3))
    {
        window->Show();
        pumpUntil([&] { return window->IsShownOnScreen(); }, 2000);
        settle(200);
        wxUIActionSimulator().MouseMove(window->GetScreenPosition() + wxPoint(3, 3));
        settle(50);
    }
    // Destroy() is used because this window refuses Close(). wxWidgets may delete a top-level
    // window later than this call, so the pointer must not be used afterwards.
    ~ShownProgress() { window->Destroy(); }
    ShownProgress(const ShownProgress&) = delete;
    ShownProgress& operator=(const ShownProgress&) = delete;

    qbProgressDialog* window;
};

// The bar's colour at its left and right ends, on its middle row.
std::pair<Rgba, Rgba> barEnds(qbProgressBar* bar)
{
    // Pending repaints must be through before the pixels are read, or the colours could belong to
    // the previous value.
    settle(50);
    const wxImage pixels = readClientPixels(bar);
    const int y = pixels.GetHeight() / 2;
    // The samples lie one pixel inside each edge: in a bar 200 pixels wide they are columns 1 and
    // 198.
    return {rgbaAt(pixels, 1, y), rgbaAt(pixels, pixels.GetWidth() - 2, y)};
}

TEST(ProgressWindow, CancelAndEscapeOnlyMarkIt)
{
    enum class Act {
        click,
        escape,
        close
    };
    // `cancelled` is the flag expected after the act. Close() is the one act that must leave it
    // false.
    struct Case {
        const char* name;
        Act act;
        bool cancelled;
    } cases[] = {{"Cancel", Act::click, true}, {"Escape", Act::escape, true}, {"Close()", Act::close, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownProgress shown;
        qbProgressDialog& window = *shown.window;
        // The masked value is 0 only when both style bits are missing, so either one alone fails
        // the check.
        EXPECT_EQ(window.GetWindowStyleFlag() & (wxCLOSE_BOX | wxRESIZE_BORDER), 0);
        EXPECT_FALSE(window.cancelled);
        if (c.act == Act::click) {
            clickOn(window.buttonCancel);
        } else if (c.act == Act::escape) {
            // A simulated key goes to whatever has the focus, so a control of this window gets it
            // first and the focus change is given time to take effect.
            window.buttonCancel->SetFocus();
            settle(50);
            pressKey(WXK_ESCAPE);
        } else {
            window.Close();
            settle(50);
        }
        EXPECT_EQ(window.cancelled, c.cancelled);
        // The window stays up after all three acts, so whoever opened it has to read the flag and
        // destroy it.
        EXPECT_TRUE(window.IsShown());
    }
}

TEST(ProgressWindow, UpdateProgressSetsTheBarAndMaybeTheMessage)
{
    ShownProgress shown;
    qbProgressDialog& window = *shown.window;
    // An empty message means "keep the old text": the bar moves to 50 while the constructor's
    // message stays, both in the field and on the label.
    window.UpdateProgress(50, "");
    EXPECT_EQ(window.progressBar->GetValue(), 50);
    EXPECT_EQ(window.message, "Downloading the update...");
    EXPECT_EQ(window.messageText->GetLabel(), "Downloading the update...");
    window.UpdateProgress(60, "Almost there");
    EXPECT_EQ(window.message, "Almost there");
    EXPECT_EQ(window.messageText->GetLabel(), "Almost there");

    const wxColour back(225, 225, 225), fill(180, 70, 200);
    // The range is 100, so -5 must look empty and 150 full, with the same colour at both ends. At
    // 50 the left end is filled and the right end is not.
    struct Case {
        int value;
        wxColour left, right;
    } cases[] = {{-5, back, back}, {150, fill, fill}, {50, fill, back}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        window.UpdateProgress(c.value, "");
        const auto [left, right] = barEnds(window.progressBar);
        EXPECT_TRUE(isNearColour(left, c.left, 0)) << left;
        EXPECT_TRUE(isNearColour(right, c.right, 0)) << right;
    }
}

TEST(ProgressWindow, PicturesInBothInterfaces)
{
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        SCOPED_TRACE(mode == InterfaceColorMode::dark ? "dark" : "light");
        InterfaceModeFor interfaceMode(mode);
        // The appearance is set before the window is built, so the window is created in the
        // interface under test. It is application-wide, hence the reset after the loop.
        qbSetApplicationAppearance(mode == InterfaceColorMode::dark);
        ShownProgress shown;
        qbProgressDialog& window = *shown.window;
        window.UpdateProgress(50, "");
        if (mode == InterfaceColorMode::dark) {
            const auto [left, right] = barEnds(window.progressBar);
            EXPECT_TRUE(isNearColour(left, wxColour(205, 80, 230), 0)) << left;
            EXPECT_TRUE(isNearColour(right, wxColour(50, 50, 50), 0)) << right;
        }
        // A label lower than its best height would cut off its text.
        EXPECT_GE(window.messageText->GetSize().y, window.messageText->GetBestSize().y);
        grabFromDisplay(&window, mode == InterfaceColorMode::dark ? "progress-window-dark" : "progress-window-light");
    }
    qbSetApplicationAppearance(false);
}

TEST(UpdateWaitBox, AnimatesAndCloseHidesThenDestroysIt)
{
    for (const InterfaceColorMode mode : {InterfaceColorMode::light, InterfaceColorMode::dark}) {
        SCOPED_TRACE(mode == InterfaceColorMode::dark ? "dark" : "light");
        InterfaceModeFor interfaceMode(mode);
        qbSetApplicationAppearance(mode == InterfaceColorMode::dark);
        // The weak reference turns null when the box is destroyed, which lets the test watch for
        // the deletion without holding a dangling pointer.
        wxWeakRef<CheckForUpdateProgressDialog> box(showUpdateCheckWaitBox(nullptr));
        EXPECT_EQ(box->GetWindowStyleFlag() & (wxCLOSE_BOX | wxRESIZE_BORDER), 0);
        pumpUntil([&] { return box->IsShownOnScreen(); }, 2000);
        settle(200);
        const wxImage first = readClientPixels(box->animation);
        // The two pictures are taken at least this pause apart, which must be long enough for the
        // animation to show another frame.
        settle(150);
        const wxImage second = readClientPixels(box->animation);
        EXPECT_FALSE(samePixels(first, second));
        grabFromDisplay(box.get(), mode == InterfaceColorMode::dark ? "update-wait-box-dark" : "update-wait-box-light");
        box->Close();
        // Close() hides the box at once but must not delete it yet. This is an ASSERT because the
        // next line dereferences the reference.
        ASSERT_TRUE(box);
        EXPECT_FALSE(box->IsShown());
        pumpUntil(
            [&] {
                // wxWidgets deletes windows waiting for destruction during idle processing, so it
                // is run by hand until the reference turns null or two seconds pass.
                wxTheApp->ProcessIdle();
                return !box;
            },
            2000);
        EXPECT_FALSE(box);
    }
    qbSetApplicationAppearance(false);
}

}  // namespace
