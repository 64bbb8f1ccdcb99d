// The keys and the close box of the parameter frame on a real modal dialog, typed through the
// display: Return and numpad Enter confirm wherever the focus is, Escape, Close() and Cancel
// cancel, and Tab and the arrow keys keep their usual meaning.
#include <gtest/gtest.h>

#include "modal_run.h"
#include "sample_dialog.h"

#include <wx/button.h>

namespace {

// Drives a real SampleDialog from a callback that runs while the dialog is modal, in two tests.
// The first walks a table: a Target is turned into a window and focused, an Act is performed on
// the dialog, and the code the modal run returns is compared with the row's. The second steps and
// tabs through fields, storing what it sees in locals that are checked after the dialog has
// closed. In both, the callback itself has to end the dialog and wait until it is no longer modal.
enum class Target {
    widthField,
    checkBox,
    cancelButton
};
enum class Act {
    key,
    close,
    clickCancel,
    clickOk
};

// Cancel is looked up by its id, while the field and the check box are members of the dialog. The
// final nullptr is for a value outside the enum.
wxWindow* targetOf(SampleDialog& dialog, Target target)
{
    switch (target) {
    case Target::widthField: return dialog.width;
    case Target::checkBox: return dialog.keep;
    case Target::cancelButton: return dialog.FindWindow(wxID_CANCEL);
    }
    return nullptr;
}

TEST(ParameterDialogKeys, EndsAsTheKeyOrCloseAsks)
{
    struct Case {
        const char* name;
        Target focus;
        Act act;
        int key;
        int result;
    } cases[] = {
        {"Return in a field", Target::widthField, Act::key, WXK_RETURN, wxID_OK},
        {"numpad Enter in a field", Target::widthField, Act::key, WXK_NUMPAD_ENTER, wxID_OK},
        {"Return on the check box", Target::checkBox, Act::key, WXK_RETURN, wxID_OK},
        {"numpad Enter on the check box", Target::checkBox, Act::key, WXK_NUMPAD_ENTER, wxID_OK},
        {"Return on Cancel", Target::cancelButton, Act::key, WXK_RETURN, wxID_OK},
        {"numpad Enter on Cancel", Target::cancelButton, Act::key, WXK_NUMPAD_ENTER, wxID_OK},
        {"Escape in a field", Target::widthField, Act::key, WXK_ESCAPE, wxID_CANCEL},
        {"Escape on the check box", Target::checkBox, Act::key, WXK_ESCAPE, wxID_CANCEL},
        {"Close()", Target::widthField, Act::close, 0, wxID_CANCEL},
        {"the Cancel button", Target::widthField, Act::clickCancel, 0, wxID_CANCEL},
        {"the OK button", Target::widthField, Act::clickOk, 0, wxID_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleDialog dialog;
        bool focused = false;
        const int result = showModalDriven(dialog, [&] {
            wxWindow* target = targetOf(dialog, c.focus);
            target->SetFocus();
            // Focus can arrive later than the SetFocus call, so the key waits for it. Otherwise a
            // row could pass with the key typed at another control.
            focused = pumpUntil([&] { return wxWindow::FindFocus() == target; }, 1000);
            switch (c.act) {
            case Act::key: pressKey(c.key); break;
            case Act::close: dialog.Close(); break;
            case Act::clickCancel: clickOn(dialog.FindWindow(wxID_CANCEL)); break;
            case Act::clickOk: clickOn(dialog.FindWindow(wxID_OK)); break;
            }
            pumpUntil([&] { return !dialog.IsModal(); });
        });
        EXPECT_TRUE(focused);
        EXPECT_EQ(result, c.result);
        // The key went to the dialog, not to the focused control.
        EXPECT_FALSE(dialog.keep->GetValue());
        // The width still holds 64, so no key stepped or replaced it.
        EXPECT_EQ(dialog.width->GetValue(), 64);
    }
}

TEST(ParameterDialogKeys, TabMovesOnAndArrowsStepTheField)
{
    SampleDialog dialog;
    double afterUp = 0, afterDown = 0, factorAfterUp = 0;
    wxWindow* focusAfterTab = nullptr;
    const int result = showModalDriven(dialog, [&] {
        EXPECT_EQ(wxWindow::FindFocus(), dialog.width);  // the first field, at opening
        pressKey(WXK_UP);
        afterUp = dialog.width->GetValue();
        pressKey(WXK_DOWN);
        pressKey(WXK_DOWN);
        afterDown = dialog.width->GetValue();
        pressKey(WXK_TAB);
        focusAfterTab = wxWindow::FindFocus();
        // Tab has left the focus on the height, so the factor field is focused directly.
        dialog.factor->SetFocus();
        pumpUntil([&] { return wxWindow::FindFocus() == dialog.factor; }, 1000);
        pressKey(WXK_UP);
        factorAfterUp = dialog.factor->GetValue();
        pressKey(WXK_ESCAPE);
        pumpUntil([&] { return !dialog.IsModal(); });
    });
    EXPECT_EQ(result, wxID_CANCEL);
    // One Up takes 64 to 65, and two Downs from there give 63.
    EXPECT_EQ(afterUp, 65);
    EXPECT_EQ(afterDown, 63);
    EXPECT_EQ(focusAfterTab, dialog.height);
    // 1.01 has no exact binary form, hence the tolerance.
    EXPECT_NEAR(factorAfterUp, 1.01, 1e-12);
}

}  // namespace
