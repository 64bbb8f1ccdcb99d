// The log window shows its text read-only and returns when OK is pressed from the keyboard.
#include <gtest/gtest.h>

#include "UtilsLogWindow.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

namespace {

wxDialog* findLogWindow()
{
    // Only a dialog that is running modally counts, so one that has already ended is not found
    // even if its title matches.
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog != nullptr && dialog->IsModal() && dialog->GetTitle() == kLogWindowTitle)
            return dialog;
    }
    return nullptr;
}

// Looks at direct children only and returns the first text control; one nested in a panel would
// give null.
wxTextCtrl* findTextView(wxWindow* parent)
{
    for (wxWindow* child : parent->GetChildren()) {
        if (auto* text = dynamic_cast<wxTextCtrl*>(child))
            return text;
    }
    return nullptr;
}

TEST(ShowLogs, ShowsTheTextReadOnlyAndReturnsOnOk)
{
    const wxString text =
        wxString::FromUTF8("12:00:01 Error: Cannot open file '/tmp/a.svg'.\n12:00:02 Warning: caf\xC3\xA9");
    bool seen = false;
    bool pressed = false;
    int ticks = 0;
    wxTimer timer;
    // ShowLogs does not return while its dialog is open, so the checks run from timer events
    // handled by the dialog's event loop. The locals captured by reference stay valid, as the
    // timer stops before the test ends.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ++ticks;
        wxDialog* dialog = findLogWindow();
        if (dialog == nullptr) {
            // Never wait for ever: after 5 s the test fails instead of hanging.
            if (ticks > 50)
                timer.Stop();
            return;
        }
        if (!seen) {
            seen = true;
            wxTextCtrl* view = findTextView(dialog);
            EXPECT_NE(view, nullptr);
            if (view != nullptr) {
                EXPECT_EQ(view->GetValue(), text);
                EXPECT_FALSE(view->IsEditable());
                EXPECT_TRUE(view->IsMultiLine());
            }
            EXPECT_NE(dialog->FindWindow(wxID_OK), nullptr);
        }
        // From the 51st tick, about 5.1 s in, the dialog is ended by code, so a lost key press
        // gives a failure and ShowLogs still returns.
        if (ticks > 50) {
            ADD_FAILURE() << "the simulated key did not close the window";
            dialog->EndModal(wxID_CANCEL);
            timer.Stop();
            return;
        }
        if (!pressed) {
            pressed = true;
            wxWindow* ok = dialog->FindWindow(wxID_OK);
            if (ok != nullptr) {
                // Return activates the focused button. The pointer goes over the dialog because
                // without a window manager the keys go to the window under it.
                ok->SetFocus();
                wxUIActionSimulator keyboard;
                keyboard.MouseMove(dialog->GetScreenPosition() + wxPoint(20, 20));
                keyboard.Char(WXK_RETURN);
            }
        }
    });
    timer.Start(100);
    ShowLogs(text, nullptr);
    timer.Stop();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(findLogWindow(), nullptr);
}

}  // namespace
